#pragma once

#include "common/ErrorBase.h"
#include "scoreboard/RelojMarcha.h"

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// What a scoreboard does when its database fails during a bout: no message box,
// a lasting notice on the board instead, the step tried again at the next beat,
// and a lost connection opened again by itself, with a growing pause between
// the heartbeat's tries, the program's one way (ReaperturaBase: once its server
// answers again). A file another station keeps locked while it writes is
// waited for at the beats. The notice goes with the first step that goes
// through.
class VigiaBase {
public:
    // Pauses between tries to reopen a lost connection, in milliseconds: the
    // first try at once, then these, the last one repeated.
    static constexpr qint64 kPausas[] = {1000, 2000, 4000, 5000};

    VigiaBase(BaseDatos& base, const FuenteTextos& textos, const FuenteTiempo& tiempo);

    // A step failed on the database; a lost connection is reopened by Disponible.
    void Fallo(const ErrorBase& error);
    // A step failed otherwise: the notice shows what it said.
    void Fallo(const QString& descripcion);
    // A step went through.
    void Exito();
    // Whether the database may be used now. After a loss it tries to reopen the
    // connection when the pause is over, or at once (ahora: a command waits).
    bool Disponible(bool ahora = false);

    // The connection is lost (whoever found it so) and not open again yet.
    bool Caida() const;
    // The last step failed because another station holds the database file's
    // lock (it writes), and none has gone through since.
    bool Ocupada() const { return !descripcion_.isEmpty() && deLaBase_ && clase_ == ClaseFallo::Ocupada; }
    // The lasting notice, empty when all is well; rows waiting at the station
    // are counted in it. A database without room is told as a full disk, a
    // file another station is writing as a busy one, a connection lost on a
    // slow link as a server that answers slowly (so is one cut for waiting
    // too long until the server, asked since, answers or fails to).
    QString Aviso(int pendientes) const;
    // Tries to reopen since the connection was lost.
    int Intentos() const { return intentos_; }
    // Steps that have failed since the start.
    qint64 Fallos() const { return fallos_; }

private:
    QString Generico(const QString& clave) const;
    // The inputs waiting at the station, counted for the notice's end.
    QString Espera(int pendientes) const;

    BaseDatos& base_;
    const FuenteTextos& textos_;
    const FuenteTiempo& tiempo_;
    QString descripcion_; // the last failure, empty when none
    bool deLaBase_ = false; // the last failure was the database's
    ClaseFallo clase_ = ClaseFallo::Otro; // ... and of that kind
    int intentos_ = 0;
    qint64 proximoIntento_ = 0; // 0: the first try after a loss is at once
    qint64 fallos_ = 0;
};

} // namespace zeplar
