#pragma once

#include "ui/Traduccion.h"

#include <functional>

namespace zeplar {

class ContextoVentanas;
class Mensajero;
class Programa;
class TextosIdioma;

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
    // The whole program, for the windows built from it (the login window); none
    // where a test gives stand-ins.
    Programa* programa = nullptr;
};

EntornoVentanas EntornoDe(Programa& programa);

// Stores each text found on a window as that window's Spanish text; a text that
// cannot be stored is passed over by the harvest.
CosechaTextos CosechaEspanol(TextosIdioma& textos);

} // namespace zeplar
