#include "forms/GrabacionFormas.h"

#include "devices/Grabacion.h"
#include "forms/TableroFormas.h"

namespace zeplar {

GrabacionFormas::GrabacionFormas(Grabacion& grabacion, TableroFormas& tablero)
    : GrabacionMarcador(grabacion, tablero.VideoDelCombate()), e_(tablero.estado())
{
}

RondaGrabada GrabacionFormas::Ronda() const
{
    return {e_.Area, e_.Control, e_.Ronda, 0};
}

bool GrabacionFormas::CombateNuevo() const
{
    // A first round or a tie-break takes a new bout number; a resumed bout keeps its record.
    return !e_.CombateReanudado && (e_.Ronda == 1 || e_.Hayempate > 0);
}

} // namespace zeplar
