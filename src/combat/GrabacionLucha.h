#pragma once

#include "combat/Grabador.h"

namespace zeplar {

class Grabacion;
struct EstadoLucha;
struct RondaGrabada;

// The screen recording of the sparring scoreboard's rounds: the scoreboard's
// recorder calls reach the program's recording with the bout and round the
// scoreboard is at, and the bout's video path follows the recording.
class GrabacionLucha : public Grabador {
public:
    GrabacionLucha(Grabacion& grabacion, EstadoLucha& estado) : grabacion_(grabacion), e_(estado) {}

    bool Disponible() const override { return true; }
    void DiferirFin() override;
    void IniciarRound() override;
    // A round is being filmed.
    bool Grabando() const override;
    void Pausar() override;
    void Reanudar() override;

private:
    RondaGrabada Ronda() const;

    Grabacion& grabacion_;
    EstadoLucha& e_;
};

} // namespace zeplar
