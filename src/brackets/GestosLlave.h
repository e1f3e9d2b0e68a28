#pragma once

#include "brackets/LugaresDibujados.h"

namespace zeplar {

// The place a bracket board's operator last pressed, which every edit reads:
// its column (1 to 5, 6 the winner's place), its index in that column and its
// caption.
struct EleccionLlave {
    qint16 instancia = 0;
    qint16 lugar = 0;
    QString nombre;
    // The chosen place as a position (the winner's place has index 0).
    PosicionLlave Posicion() const { return {instancia, instancia == kColumnaGanador ? qint16(0) : lugar}; }
};

enum class BotonLugar { Izquierdo, Derecho, Otro };

enum class RespuestaPresion {
    Nada,
    Arrastrar, // start dragging the place
    Menu,      // open the place menu at the pointer
    Pitido
};

// A press on a place with its caption: the left button on a filled place
// chooses it and starts a drag; the right button chooses the column and caption
// and opens the place menu, but beeps on an empty place of a combat board (modo
// "C") and then leaves the index as it was. A press on the winner's place keeps
// the index of a left press and sets 0 for a right one.
RespuestaPresion PresionarLugar(EleccionLlave& eleccion, PosicionLlave lugar, const QString& leyenda,
                                BotonLugar boton, const QString& modo);

// The podium's first and second place as the board shows them.
struct PodioLlave {
    QString primero;
    QString segundo;
    bool operator==(const PodioLlave&) const = default;
};

// "1º Puesto" (primero) or "2º Puesto" for a caption: a filled place is
// cleared; an empty one takes the caption, which leaves the other place.
void ElegirPuesto(PodioLlave& podio, const QString& nombre, bool primero);

} // namespace zeplar
