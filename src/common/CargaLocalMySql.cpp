/*
 * Sets the MySQL client library's LOAD DATA LOCAL INFILE option directly on the Qt driver's
 * handle. It returns false when the connection is closed, belongs to another driver, or the
 * library rejects the option.
 */
#include "common/CargaLocalMySql.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QVariant>
#include <QtSql/QSqlDriver>

#include <mysql.h>

namespace zeplar {

bool PermitirCargaLocal(const QSqlDatabase& db, bool permitir)
{
    const QSqlDriver* controlador = db.driver();
    if (!controlador || !db.isOpen())
        return false;
    // The driver's handle, named as the client library declares its type.
    const QVariant manejo = controlador->handle();
    const QByteArrayView tipo(manejo.typeName());
    if (tipo != "MYSQL*" && tipo != "st_mysql*")
        return false;
    // The variant stores the MYSQL pointer itself, so constData is read as a pointer to that
    // pointer.
    MYSQL* mysql = *static_cast<MYSQL* const*>(manejo.constData());
    unsigned int valor = permitir ? 1 : 0;
    return mysql && mysql_optionsv(mysql, MYSQL_OPT_LOCAL_INFILE, &valor) == 0;
}

} // namespace zeplar
