#pragma once

#include "common/Textos.h"

#include <QtCore/QHash>

namespace zeplar::pruebas {

// Texts of section "Generic" given by the test; any other label is its own text,
// as when the language tables have none.
class TextosFijos : public FuenteTextos {
public:
    QHash<QString, QString> genericos;

    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        if (seccion == QLatin1String("Generic"))
            return genericos.value(etiqueta, etiqueta);
        return etiqueta;
    }
};

} // namespace zeplar::pruebas
