#pragma once

#include <QtCore/QString>

namespace zeplar {

// What the combat scoreboard's rules ask of the window that shows them.
class VistaLucha {
public:
    virtual ~VistaLucha() = default;

    // Shows the state as it stands now (before a question, so the operator sees
    // what is asked about).
    virtual void Refrescar() = 0;
    // Brings the scoreboard to the front.
    virtual void TraerAlFrente() = 0;
    // Which competitor: shows the colour dialog for an action ("medico",
    // "descalificacion" or "abandono" in lower case) and answers the lower-cased
    // word of red, blue or both; empty when nothing was chosen.
    virtual QString PreguntarCompetidor(const QString& accion) = 0;
    virtual void Pitar() = 0;
};

} // namespace zeplar
