#include "combat/GrabacionLucha.h"

#include "combat/EstadoLucha.h"
#include "devices/Grabacion.h"

namespace zeplar {

RondaGrabada GrabacionLucha::Ronda() const
{
    return {e_.Area, e_.Control, e_.Ronda, e_.KontEmpate};
}

void GrabacionLucha::DiferirFin()
{
    grabacion_.ProgramarFin(Ronda());
}

void GrabacionLucha::IniciarRound()
{
    grabacion_.IniciarRonda(Ronda());
    // The bout has no video while a round is filmed.
    if (Grabando())
        e_.Video.clear();
}

bool GrabacionLucha::Grabando() const
{
    return grabacion_.Estado() == EstadoGrabadora::Grabando;
}

void GrabacionLucha::Pausar()
{
    grabacion_.Pausar();
}

void GrabacionLucha::Reanudar()
{
    grabacion_.Reanudar();
}

} // namespace zeplar
