#pragma once

#include "scoreboard/GrabacionMarcador.h"

namespace zeplar {

struct EstadoFormas;

// The screen recording of the forms scoreboard's rounds, named by area, bout
// and round (a tie-break is a bout of its own number).
class GrabacionFormas : public GrabacionMarcador {
public:
    GrabacionFormas(Grabacion& grabacion, EstadoFormas& estado);

protected:
    RondaGrabada Ronda() const override;
    bool CombateNuevo() const override;

private:
    const EstadoFormas& e_;
};

} // namespace zeplar
