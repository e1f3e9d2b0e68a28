#include "VentanasPrograma.h"

#include "catalogues/RegistroCatalogos.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasCatalogos();
}

} // namespace zeplar
