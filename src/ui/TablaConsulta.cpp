/*
 * Runs a statement through the database and copies each result row into memory. The column
 * descriptions are read first and fix how many values each row keeps, so every row lines up with
 * the types.
 */
#include "ui/TablaConsulta.h"

#include "common/BaseDatos.h"

#include <QtSql/QSqlRecord>

namespace zeplar {

TablaConsulta LeerTabla(BaseDatos& base, const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = base.Ejecutar(sql, valores);
    TablaConsulta tabla;
    tabla.campos = TiposDeConsulta(consulta, base.dialecto());
    const int columnas = tabla.campos.size();
    while (consulta.next()) {
        QVariantList fila;
        fila.reserve(columnas);
        for (int i = 0; i < columnas; ++i)
            fila.append(consulta.value(i));
        tabla.filas.append(fila);
    }
    return tabla;
}

} // namespace zeplar
