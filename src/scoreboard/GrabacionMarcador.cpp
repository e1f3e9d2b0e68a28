#include "scoreboard/GrabacionMarcador.h"

#include "devices/Grabacion.h"

namespace zeplar {

void GrabacionMarcador::DiferirFin()
{
    grabacion_.ProgramarFin(Ronda());
}

void GrabacionMarcador::IniciarRound()
{
    grabacion_.IniciarRonda(Ronda());
    // The bout has no video while a round is filmed, nor a new bout before its first.
    if (Grabando() || CombateNuevo())
        video_.clear();
}

bool GrabacionMarcador::Grabando() const
{
    return grabacion_.Estado() == EstadoGrabadora::Grabando;
}

void GrabacionMarcador::Pausar()
{
    grabacion_.Pausar();
}

void GrabacionMarcador::Reanudar()
{
    grabacion_.Reanudar();
}

} // namespace zeplar
