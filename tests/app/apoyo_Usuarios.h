/*
 * Reads the maeusu rows ordered by usureg and renders each as one line, "key name user-key
 * privilege", so a test can compare the users' table as a plain string list.
 */
#pragma once

#include "common/BaseDatos.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

namespace zeplar::pruebas {

// The rows of maeusu in key order: "key name user-key privilege".
inline QStringList FilasMaeusu(BaseDatos& base)
{
    QStringList filas;
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("select usureg, usunom, usukey, usupri from maeusu order by usureg"));
    // An empty table gives an empty list; a null number prints as 0 and a null name as nothing.
    while (consulta.next())
        filas << QStringLiteral("%1 %2 %3 %4")
                     .arg(consulta.value(0).toInt())
                     .arg(consulta.value(1).toString())
                     .arg(consulta.value(2).toLongLong())
                     .arg(consulta.value(3).toInt());
    return filas;
}

} // namespace zeplar::pruebas
