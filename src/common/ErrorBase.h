#pragma once

#include <QtSql/QSqlError>
#include <stdexcept>

namespace zeplar {

// How a failure of the database is answered.
enum class ClaseFallo {
    General,        // cannot reach or open the database, server gone
    AccesoDenegado, // the engine refused the user or the password
    SoloLectura,    // the database can be read but not written (a read-only file or server)
    SinEspacio,     // the disk that holds the database, or the database itself, is full
    Ocupada,        // another connection holds the database file's lock (another station writing) past the wait
    Otro
};

// A failure that passes by itself: the database away, or busy with another
// station's writing. A running board tells it in its lasting notice, never in
// a box, and tries again.
inline bool FalloPasajero(ClaseFallo clase)
{
    return clase == ClaseFallo::General || clase == ClaseFallo::Ocupada;
}

// A statement or a connection step failed; carries the driver's error.
class ErrorBase : public std::runtime_error {
public:
    ErrorBase(const QSqlError& error, ClaseFallo clase)
        : std::runtime_error(error.text().toStdString()), error_(error), clase_(clase) {}
    const QSqlError& error() const { return error_; }
    ClaseFallo clase() const { return clase_; }
    QString descripcion() const { return error_.text(); }

private:
    QSqlError error_;
    ClaseFallo clase_;
};

} // namespace zeplar
