#include "VentanasPrograma.h"

#include "brackets/RegistroLlaves.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasLlaves();
}

} // namespace zeplar
