#pragma once

#include "scoreboard/EstadoMotor.h"

namespace zeplar {

// The idle rule of both scoreboards: every beat counts a second unless the
// operator moved the mouse over the bare window or a judge's input came in;
// after the station's idle minutes the window closes itself. A running bout is
// never closed by the idle time: it counts as activity, so the minutes start
// again when it ends.
namespace inactividad {

// Something happened: the count starts again.
inline void Actividad(EstadoMotor& e)
{
    e.Kto = 0;
}

// One second more; true when the window is to close now.
inline bool Latir(EstadoMotor& e, bool combateEnCurso)
{
    if (combateEnCurso || e.TimeOff <= 0) {
        e.Kto = 0;
        return false;
    }
    ++e.Kto;
    return e.Kto >= qint32(e.TimeOff) * 60;
}

} // namespace inactividad

} // namespace zeplar
