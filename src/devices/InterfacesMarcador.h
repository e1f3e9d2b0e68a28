#pragma once

namespace zeplar {

// What the windows of this library need of the scoreboard that opens them. A
// scoreboard window implements these and passes itself to the opener; the
// window holds it through EnlaceVentana, so a scoreboard closed meanwhile is
// simply no longer asked.

// Read by the phone codes window: how many judges the scoreboard's area has.
class JuecesDelMarcador {
public:
    virtual ~JuecesDelMarcador() = default;
    // The area's judges (the index of its last judge plus one).
    virtual int CantidadJueces() const = 0;
};

// Told by the area settings windows when they close, accepted or cancelled:
// the scoreboard reloads the station's row and its area's row, so that the
// area chosen and the rules stored take effect at once.
class AreaDelMarcador {
public:
    virtual ~AreaDelMarcador() = default;
    virtual void RecargarArea() = 0;
};

} // namespace zeplar
