#include "VentanasPrograma.h"

#include "devices/RegistroAjustes.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasAjustes();
}

} // namespace zeplar
