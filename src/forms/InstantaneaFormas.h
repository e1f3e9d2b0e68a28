#pragma once

#include "forms/CopiaPantallaFormas.h"

namespace zeplar {

struct EstadoFormas;

// What the forms public display reads of the scoreboard at one moment.
struct InstantaneaFormas {
    CopiaTableroFormas tablero;
    qint16 area = 1;
    qint16 ronda = 1;        // the round shown: under a saved verdict, the round it decided
    qint16 rondas = 1;
    qint16 hayempate = 0;    // tie-break rounds added to the bout (to the decided one under its verdict)
    QString competidorRojo, competidorAzul;
    QString reloj;           // the pre-arranged bout's clock
    ColorBgr colorReloj = 0;
    bool relojActivo = false; // the scoreboard's one-second clock runs: its heartbeat beats and no dialog holds it
    qint16 turno = 0;        // who performs in the team systems: 1 red, 2 blue, 0 neither
    bool parpadeo = false;   // the verdict banner blinks (the area's areblk 1)
};

// The scoreboard's state as the display sees it.
InstantaneaFormas InstantaneaDe(const EstadoFormas& e);

// The forms scoreboard as its public display sees it, held by the display
// through a link that answers none once the scoreboard has closed.
class FuentePantallaFormas {
public:
    virtual ~FuentePantallaFormas() = default;
    virtual InstantaneaFormas Instantanea() const = 0;
    // The Extended button on (green) or off.
    virtual void ColorearExtendida(bool encendida) = 0;
};

} // namespace zeplar
