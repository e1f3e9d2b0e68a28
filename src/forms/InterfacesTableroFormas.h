#pragma once

#include "devices/EnlaceVentana.h"

#include <QtCore/QString>

namespace zeplar {

class ContextoVentanas;

// What the windows of the forms scoreboard's dialogs need of the scoreboard. The
// scoreboard window implements these; a dialog holds it through EnlaceVentana,
// so a scoreboard closed meanwhile is simply no longer asked.

// Read and told by the form draw.
class SorteoDelTablero {
public:
    virtual ~SorteoDelTablero() = default;
    // The scoreboard is on screen (open and visible).
    virtual bool TableroEnPantalla() const = 0;
    // Its round field and its rounds list, as numbers (0 for what is no number).
    virtual qint16 RondaTablero() const = 0;
    virtual qint16 RondasTablero() const = 0;
    // A form was accepted while it is on screen: its form button shows the name.
    virtual void PonerFormaSorteada(const QString& nombre) = 0;
};

// Read by the manual score and the level dialogs.
class PuntajesDelTablero {
public:
    virtual ~PuntajesDelTablero() = default;
    // The area of its area list and the round of its round field.
    virtual qint16 AreaTablero() const = 0;
    virtual qint16 RondaTablero() const = 0;
    // The area's lowest and highest score (areini, arefin).
    virtual double Pmf() const = 0;
    virtual double Ptf() const = 0;
    // The forms system, 1 to 5 (3 sums the judges' scores).
    virtual qint16 SistemadeFormas() const = 0;
    // The last judge's index: 2 with three judges, 4 with five.
    virtual qint16 Maxjueces() const = 0;
    // Judge j's id as the scoreboard shows it.
    virtual QString IdJuez(int juez) const = 0;
    // Judge j's score of the colour (1 red, 2 blue) shown for the current round.
    virtual double PuntajeRonda(int juez, qint16 color) const = 0;
    // The title of level 1 to 3.
    virtual QString TituloNivel(int nivel) const = 0;
};

// The open forms scoreboard, as the form draw sees it; none when no scoreboard is open.
EnlaceVentana<SorteoDelTablero> SorteoDelTableroAbierto(ContextoVentanas& contexto);

} // namespace zeplar
