#include "VentanasPrograma.h"

#include "combat/RegistroCombate.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasCombate();
}

} // namespace zeplar
