#pragma once

#include "scoreboard/GrabacionMarcador.h"

namespace zeplar {

struct EstadoLucha;

// The screen recording of the sparring scoreboard's rounds: a tie-break round
// is named by its count.
class GrabacionLucha : public GrabacionMarcador {
public:
    GrabacionLucha(Grabacion& grabacion, EstadoLucha& estado);

protected:
    RondaGrabada Ronda() const override;

private:
    const EstadoLucha& e_;
};

} // namespace zeplar
