#include "VentanasPrograma.h"

#include "brackets/RegistroLlaves.h"
#include "catalogues/RegistroCatalogos.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasLlaves();
    RegistrarVentanasCatalogos();
}

} // namespace zeplar
