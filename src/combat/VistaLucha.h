#pragma once

#include "scoreboard/VistaMarcador.h"

#include <QtCore/QString>

namespace zeplar {

// What the combat scoreboard's rules ask of the window that shows them, beyond
// what the engine asks of any scoreboard's window (showing the state, the idle
// close, the beep).
class VistaLucha : public VistaMarcador {
public:
    // Brings the scoreboard to the front.
    virtual void TraerAlFrente() = 0;
    // Which competitor: shows the colour dialog for an action ("medico",
    // "descalificacion" or "abandono" in lower case) and answers the lower-cased
    // word of red, blue or both; empty when nothing was chosen.
    virtual QString PreguntarCompetidor(const QString& accion) = 0;
};

} // namespace zeplar
