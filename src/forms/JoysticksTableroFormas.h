#pragma once

#include "devices/BotonesJueces.h"
#include "forms/ReglasFormas.h"

#include <array>

namespace zeplar {

class ModuloJoystick;
class TableroFormas;

// The judges' joysticks on the forms scoreboard, without a window: judge i
// scores with the device at id i. A poll turns each new press of a judge's
// button into what the button rule answers (a row, a deletion, both or
// nothing), applied before the next press is looked at. Buttons are read only
// while a round runs or monitoring is on, at a level 1 to 3; a press is used
// up whether or not it writes anything.
class JoysticksTableroFormas {
public:
    JoysticksTableroFormas(TableroFormas& tablero, ModuloJoystick& modulo);
    JoysticksTableroFormas(const JoysticksTableroFormas&) = delete;
    JoysticksTableroFormas& operator=(const JoysticksTableroFormas&) = delete;

    // Arms the judges' buttons, finds which ids hold a device and loads the
    // maps of the area's judges. Which of the ids 0 to 4 hold a device.
    std::array<bool, kJuecesFormas> Detectar();
    // Whether the judges' buttons are read now.
    bool Leyendo() const;
    // One poll of the judge's device; how many presses acted.
    int Sondear(int juez);

    BotonesJueces& botones() { return botones_; }

private:
    TableroFormas& tablero_;
    BotonesJueces botones_;
};

} // namespace zeplar
