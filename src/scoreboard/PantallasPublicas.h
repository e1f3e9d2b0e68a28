#pragma once

#include <QtCore/QtGlobal>

namespace zeplar {

// The public display windows of a scoreboard. This base stands for a station
// without them: every call does nothing and their buttons stay disabled; the
// program's displays derive from it.
class PantallasPublicas {
public:
    virtual ~PantallasPublicas() = default;

    virtual bool Disponible() const { return false; }
    // 0 closes the displays, -1 refreshes them with the bout's names and round.
    virtual void Refrescar(qint16 modo) { Q_UNUSED(modo); }
    // Colours the scoreboard's display buttons by whether the displays are in use.
    virtual void ColorearBotones() {}
    // A round starts: the next-bouts board gives way to the extended scoreboard.
    virtual void IniciarRound() {}
    // Another pair is on the board: an open extended scoreboard copies the
    // names, the round and both scores again, as its activation does; a closed
    // one stays closed.
    virtual void OtraPareja() {}
};

} // namespace zeplar
