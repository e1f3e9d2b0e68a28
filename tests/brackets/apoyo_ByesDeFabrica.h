#pragma once

#include "../schema/apoyo_CreacionEnTexto.h"
#include "schema/TablaByes.h"

#include <QtCore/QMap>

namespace zeplar::pruebas {

// The bye table's default rows as the program ships them: for each number of
// competitors, the column of each draw position in order.
inline QMap<int, QList<qint16>> ByesDeFabrica()
{
    CreacionEnTexto creacion(QStringLiteral("Access"));
    CrearTablaMaebra(creacion, true);
    QMap<int, QList<qint16>> byes;
    for (const QVariantList& fila : std::as_const(creacion.valores))
        if (fila.size() == 3)
            byes[fila.at(0).toInt()].append(qint16(fila.at(2).toInt()));
    return byes;
}

} // namespace zeplar::pruebas
