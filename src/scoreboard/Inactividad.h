#pragma once

#include "scoreboard/EstadoMotor.h"

namespace zeplar {

// The idle rule of both scoreboards: every beat counts a second unless the
// operator worked on the scoreboard (a mouse move, a press, the wheel or a key
// anywhere in it, in a bracket board or dialog it opened: ActividadMarcador)
// or a judge's input came in; after the station's idle minutes the window
// closes itself. A running bout is never closed by the idle time: it counts as
// activity, so the minutes start again when it ends.
namespace inactividad {

// Something happened: the count starts again.
inline void Actividad(EstadoMotor& e)
{
    e.Kto = 0;
}

// The station's idle minutes were saved: a new value counts from now; the
// same value changes nothing.
inline void CambiarMinutos(EstadoMotor& e, qint16 minutos)
{
    if (minutos == e.TimeOff)
        return;
    e.TimeOff = minutos;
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
