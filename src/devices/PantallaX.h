#pragma once

#include <QtCore/QString>

#include <optional>

namespace zeplar {

// The X display the program is shown on, as the X server reports it.
struct PantallaX {
    QString nombre; // ":0", as the display's clients name it
    int ancho = 0;  // of its default screen, in pixels
    int alto = 0;
};

// None when the program is not shown on X (offscreen, Wayland).
std::optional<PantallaX> PantallaDelPrograma();

} // namespace zeplar
