/*
 * Keeps the number of a station queue's last written input in one movtemp row, found by a key made
 * from the queue's identity and bound to the station. Leer finds that row and remembers its key,
 * making the row at 0 when none is found. Escribir updates the remembered row or makes it anew.
 */
#include "scoreboard/ContadorEntradas.h"

#include "common/BaseDatos.h"

#include <QtSql/QSqlQuery>

#include <algorithm>

namespace zeplar {

void ContadorEntradas::PonerIdentidad(const QUuid& identidad)
{
    identidad_ = identidad;
    // The remembered key belongs to the earlier identity's row, so it is forgotten.
    registro_ = QVariant();
}

QString ContadorEntradas::Clave() const
{
    return QStringLiteral("Entradas ") + identidad_.toString(QUuid::WithoutBraces);
}

std::optional<qint64> ContadorEntradas::Leer()
{
    QSqlQuery consulta = base_.Ejecutar(
        QStringLiteral("select tmpreg, tmpdet from movtemp where tmpkey = ? and tmpusr = ? order by tmpreg"),
        {Clave(), estacion_});
    qint64 numero = 0;
    bool hay = false;
    while (consulta.next()) {
        // With several rows under one key, the lowest tmpreg is kept as the row to update, while
        // the highest number is answered: rows holding 3 and 5 give 5.
        if (!hay)
            registro_ = consulta.value(0);
        hay = true;
        numero = std::max(numero, consulta.value(1).toLongLong());
    }
    consulta.finish();
    if (hay)
        return numero;
    Crear(0);
    return std::nullopt;
}

void ContadorEntradas::Escribir(qint64 numero)
{
    qint64 cambiadas = 0;
    if (registro_.isValid())
        cambiadas = base_
                        .EjecutarEscritura(QStringLiteral("update movtemp set tmpdet = ? where tmpreg = ?"),
                                           {QString::number(numero), registro_})
                        .filas;
    // No known row, or an update that matched none (the row went), makes the row afresh with this
    // number.
    if (cambiadas < 1)
        Crear(numero);
}

void ContadorEntradas::Crear(qint64 numero)
{
    registro_ = base_
                    .EjecutarEscritura(QStringLiteral("insert into movtemp (tmpkey, tmpdet, tmpusr) values (?, ?, ?)"),
                                       {Clave(), QString::number(numero), estacion_})
                    .clave;
}

} // namespace zeplar
