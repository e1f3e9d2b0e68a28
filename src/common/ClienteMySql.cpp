#include "common/ClienteMySql.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QVariant>
#include <QtSql/QSqlDriver>

#include <mysql.h>

namespace zeplar {

namespace {

// The driver's handle, named as the client library declares its type; null
// when the connection is no open MySQL connection.
MYSQL* Manejo(const QSqlDatabase& db)
{
    const QSqlDriver* controlador = db.driver();
    if (!controlador || !db.isOpen())
        return nullptr;
    const QVariant manejo = controlador->handle();
    const QByteArrayView tipo(manejo.typeName());
    if (tipo != "MYSQL*" && tipo != "st_mysql*")
        return nullptr;
    return *static_cast<MYSQL* const*>(manejo.constData());
}

} // namespace

int SocketCliente(const QSqlDatabase& db)
{
    MYSQL* mysql = Manejo(db);
    if (!mysql)
        return -1;
    const int socket = int(mysql_get_socket(mysql));
    return socket < 0 ? -1 : socket;
}

qint64 SesionCliente(const QSqlDatabase& db)
{
    MYSQL* mysql = Manejo(db);
    return mysql ? qint64(mysql_thread_id(mysql)) : 0;
}

bool PermitirCargaLocal(const QSqlDatabase& db, bool permitir)
{
    MYSQL* mysql = Manejo(db);
    unsigned int valor = permitir ? 1 : 0;
    return mysql && mysql_optionsv(mysql, MYSQL_OPT_LOCAL_INFILE, &valor) == 0;
}

} // namespace zeplar
