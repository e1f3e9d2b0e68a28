#pragma once

#include "app/EstructuraTabla.h"
#include "common/BaseDatos.h"

#include <QtCore/QDateTime>

namespace zeplar::pruebas {

// A small table with a column of each kind the table browser tells apart, and
// two rows.
inline void CrearTablaPrueba(BaseDatos& base)
{
    const Dialecto& dialecto = base.dialecto();
    base.Ejecutar(dialecto.AdaptarCreacion(
        QStringLiteral("create table maepru (prucod int not null %1 PRIMARY KEY, PruNom varchar(60), prupes float, "
                       "prufec datetime, pruobs text, prucan smallint not null, pruniv tinyint)")
            .arg(dialecto.TraerAutoincremento())));
    const QString alta = QStringLiteral(
        "insert into maepru (prunom, prupes, prufec, pruobs, prucan, pruniv) values (?, ?, ?, ?, ?, ?)");
    base.Ejecutar(alta, {QStringLiteral("Dojang Peñarol"), 72.5, QDateTime(QDate(2024, 3, 9), QTime(10, 30)),
                         QStringLiteral("sin cuota"), 3, 2});
    base.Ejecutar(alta, {QStringLiteral("O'Neill"), 80, QDateTime(QDate(2023, 1, 2), QTime(0, 0)), QString(), 4, 0});
}

// Its structure, the same on every engine: the auto-number key alone does not
// take nulls by the browser's rule.
inline const QStringList kEstructuraPrueba{
    QStringLiteral("prucod|int|4|No|Long"),     QStringLiteral("prunom|varchar|60|Si|String"),
    QStringLiteral("prupes|float|8|Si|Double"), QStringLiteral("prufec|datetime|8|Si|Date"),
    QStringLiteral("pruobs|ntext|0|Si|String"), QStringLiteral("prucan|smallInt|2|Si|Integer"),
    QStringLiteral("pruniv|tinyInt|1|Si|Byte")};

inline QStringList Filas(const QList<ColumnaEstructura>& columnas)
{
    QStringList filas;
    for (const ColumnaEstructura& c : columnas)
        filas << QStringList{c.nombre, c.tipoDato, c.longitud, c.permiteNulos, c.tipoVariable}.join(QLatin1Char('|'));
    return filas;
}

} // namespace zeplar::pruebas
