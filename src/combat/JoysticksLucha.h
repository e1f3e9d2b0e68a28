#pragma once

#include "combat/RecuentoLucha.h"
#include "devices/BotonesJueces.h"

#include <QtCore/QString>

#include <array>
#include <optional>

namespace zeplar {

class ModuloJoystick;
class TableroLucha;
struct EstadoLucha;

// The journal input one judge's action gives.
struct EntradaJoystick {
    QString operacion;
    qint16 color = 0;
    qint16 puntos = 0;
};

// The input of an action given the judge's present points for red and blue:
// an add is one point; a take-back is one point back and a clear all of them,
// each only when the judge has points on that side (else none).
std::optional<EntradaJoystick> EntradaDeAccion(AccionJoystick accion, qint32 puntosRojo, qint32 puntosAzul);

// A bout runs: its rounds, rests and tie-breaks, up to its verdict.
bool CombateEnCurso(const EstadoLucha& e);

// The judges' joysticks on the combat scoreboard, without a window: judge i
// scores with the device at id i. A poll turns each new press of a mapped
// button into at most one journal row, through the scoreboard's own input
// (which tallies and decides before the next press is looked at). Buttons are
// read only while a bout runs or monitoring is on; a button held since before
// then acts at the first poll that reads it.
class JoysticksLucha {
public:
    JoysticksLucha(TableroLucha& tablero, ModuloJoystick& modulo);
    JoysticksLucha(const JoysticksLucha&) = delete;
    JoysticksLucha& operator=(const JoysticksLucha&) = delete;

    // Arms the judges' buttons, finds which ids hold a device and loads the
    // maps of the judges' devices. Which judges have a device. A map that
    // cannot be read is told to the operator; the devices still show.
    std::array<bool, kJuecesLucha> Detectar();
    // Whether the judges' buttons are read now.
    bool Leyendo() const;
    // One poll of the judge's device; how many rows it wrote. The device of a
    // judge the area does not have is read and never scores.
    int Sondear(int juez);

    // The monitoring button: between bouts it switches monitoring, in which the
    // heartbeat tallies and shows every judge's inputs. A bout that runs keeps
    // its polls: the press does nothing then. False when nothing changed.
    bool AlternarMonitoreo();

    BotonesJueces& botones() { return botones_; }

private:
    TableroLucha& tablero_;
    ModuloJoystick& modulo_;
    BotonesJueces botones_;
};

} // namespace zeplar
