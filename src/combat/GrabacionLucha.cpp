/*
 * Labels each recorded round from the scoreboard's live state: its area, bout number, round and
 * tie-break count, read at every call.
 */
#include "combat/GrabacionLucha.h"

#include "combat/TableroLucha.h"
#include "devices/Grabacion.h"

namespace zeplar {

GrabacionLucha::GrabacionLucha(Grabacion& grabacion, TableroLucha& tablero)
    : GrabacionMarcador(grabacion, tablero.EstadoEditable().Video), e_(tablero.estado())
{
}

RondaGrabada GrabacionLucha::Ronda() const
{
    return {e_.Area, e_.Control, e_.Ronda, e_.KontEmpate};
}

} // namespace zeplar
