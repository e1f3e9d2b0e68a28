#pragma once

#include "scoreboard/GrabacionMarcador.h"

namespace zeplar {

class TableroLucha;
struct EstadoLucha;

// The screen recording of the sparring scoreboard's rounds: a tie-break round
// is named by its count.
class GrabacionLucha : public GrabacionMarcador {
public:
    GrabacionLucha(Grabacion& grabacion, TableroLucha& tablero);

protected:
    RondaGrabada Ronda() const override;

private:
    const EstadoLucha& e_;
};

} // namespace zeplar
