#pragma once

#include "ui/Traduccion.h"

#include <functional>

namespace zeplar {

class ContextoVentanas;
class Mensajero;
class Programa;

// What the main window and the server settings window need of the program
// around them. The program gives its own parts; a test gives stand-ins.
struct EntornoVentanas {
    ContextoVentanas& contexto;
    Mensajero& mensajero;
    // Shows the login window again, not modal; its start-up runs anew.
    std::function<void()> mostrarLogin;
    // Stores texts found on a window as its Spanish texts (the text harvest);
    // none: the harvest does nothing.
    CosechaTextos cosecha;
};

EntornoVentanas EntornoDe(Programa& programa);

} // namespace zeplar
