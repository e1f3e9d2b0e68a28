#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlError>

class QSqlDatabase;

namespace zeplar {

// Statements that write (no rows to read), prepared once on the server and
// then run with their values bound in a single round trip. The Qt driver asks
// the server to reset a prepared statement before each run, a second round
// trip that a slow link makes the window wait for twice. Kept for one opening
// of one connection.
class EscriturasDirectas {
public:
    virtual ~EscriturasDirectas() = default;
    // Whether they were made on the connection's present opening.
    virtual bool De(const QSqlDatabase& db) const = 0;
    // Runs the statement, each "?" taking the next value, and tells the rows
    // it changed and the key it gave a new row; false, with the error, when it
    // failed (a failed statement is prepared anew at its next run).
    virtual bool Ejecutar(const QString& sql, const QVariantList& valores, qint64& filas, QVariant& clave,
                          QSqlError& error) = 0;
};

} // namespace zeplar
