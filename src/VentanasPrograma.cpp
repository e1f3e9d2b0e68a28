#include "VentanasPrograma.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
}

} // namespace zeplar
