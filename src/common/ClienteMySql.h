#pragma once

#include "common/EscriturasDirectas.h"

#include <QtSql/QSqlDatabase>

#include <memory>

namespace zeplar {

// What the MySQL or MariaDB client library offers beyond the Qt driver, on the
// driver's own handle.

// The socket of a MySQL connection; -1 when the connection is no open MySQL
// connection.
int SocketCliente(const QSqlDatabase& db);
// The server's thread number of a MySQL connection; 0 when it is none.
qint64 SesionCliente(const QSqlDatabase& db);

// Whether the client library of a MySQL or MariaDB connection sends a file of
// this computer when a statement asks for one (LOAD DATA LOCAL INFILE). Off on
// every connection the program opens: a server could otherwise ask for any
// file the program may read. Only a bulk load of the program's own data file
// turns it on, for that statement alone. False when the connection is no
// MySQL connection or the library refused.
bool PermitirCargaLocal(const QSqlDatabase& db, bool permitir);

// Local files allowed on the connection while the object lives.
class CargaLocalPermitida {
public:
    explicit CargaLocalPermitida(const QSqlDatabase& db) : db_(db), permitida_(PermitirCargaLocal(db_, true)) {}
    ~CargaLocalPermitida() { PermitirCargaLocal(db_, false); }
    CargaLocalPermitida(const CargaLocalPermitida&) = delete;
    CargaLocalPermitida& operator=(const CargaLocalPermitida&) = delete;

    bool permitida() const { return permitida_; }

private:
    QSqlDatabase db_;
    bool permitida_;
};

// Writes run on the client library's own prepared statements, kept for the
// connection's opening they were made on; null when the connection is no
// open MySQL connection.
std::unique_ptr<EscriturasDirectas> EscriturasCliente(const QSqlDatabase& db);

} // namespace zeplar
