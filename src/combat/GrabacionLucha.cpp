#include "combat/GrabacionLucha.h"

#include "combat/EstadoLucha.h"
#include "devices/Grabacion.h"

namespace zeplar {

GrabacionLucha::GrabacionLucha(Grabacion& grabacion, EstadoLucha& estado)
    : GrabacionMarcador(grabacion, estado.Video), e_(estado)
{
}

RondaGrabada GrabacionLucha::Ronda() const
{
    return {e_.Area, e_.Control, e_.Ronda, e_.KontEmpate};
}

} // namespace zeplar
