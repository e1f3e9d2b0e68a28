#pragma once

#include "common/SondaServidor.h"

#include <QtCore/QString>

#include <chrono>

namespace zeplar {

class BaseDatos;

// The one way a connection lost while the program runs is opened again, for
// everything that uses it (the settings routines, the scoreboards' heartbeat
// and commands): never inside a transaction, which the reopening would lose,
// and to a server only once a probe (SondaServidor, on a thread of its own)
// has heard from it: opening over a network gone silent would hold the caller
// for the client's whole connect timeout. A try waits for the probe a moment
// from the probe's start (a server that answers does so at once, also on a
// busy machine), unless a statement was just cut for waiting too long (the
// network is silent); past that moment, later tries do not wait at all. A
// server that answered on the connection's own question session since the
// cut is reachable (the link was slow): it is opened at once. A probe tells
// only of the loss it was started for: a new loss forgets it, so a silence
// healed long ago never refuses the opening after a server's restart. The
// connection holds it (BaseDatos::Reapertura), so whoever finds the
// connection lost tells every other user of it.
class ReaperturaBase {
public:
    enum class Resultado {
        Abierta,   // the connection may be used: it was not lost, or it is open again
        Pendiente, // the server's answer is still awaited: nothing was tried
        Fallida,   // tried: the server did not answer, or the opening failed
    };

    // How long tries wait for a probe, counted from its start.
    static constexpr std::chrono::milliseconds kEsperaSonda{150};

    explicit ReaperturaBase(BaseDatos& base) : base_(base) {}
    ReaperturaBase(const ReaperturaBase&) = delete;
    ReaperturaBase& operator=(const ReaperturaBase&) = delete;

    // A statement found the connection lost.
    void Perdida();
    // Found lost, and not opened again since.
    bool EnPerdida() const { return perdida_; }
    // Opens the lost connection again now, if it can.
    Resultado Intentar();

private:
    SondaServidor::Resultado Sondear(const QString& anfitrion, int puerto);

    BaseDatos& base_;
    bool perdida_ = false;
    std::chrono::steady_clock::time_point inicioSonda_{}; // of the probe under way
    int cortadasVistas_ = 0; // the connection's cut statements at the last probe
    bool trasCorte_ = false; // lost as a statement was cut
    // Asked without waiting: the wait is Sondear's, which knows whether the
    // probe is a new one.
    SondaServidor sonda_{std::chrono::milliseconds(500), std::chrono::milliseconds(0)};
};

} // namespace zeplar
