#include "VentanasPrograma.h"

#include "brackets/RegistroLlaves.h"
#include "catalogues/RegistroCatalogos.h"
#include "combat/RegistroCombate.h"
#include "devices/RegistroDispositivos.h"
#include "forms/RegistroFormas.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasDispositivos();
    RegistrarVentanasLlaves();
    RegistrarVentanasCatalogos();
    RegistrarVentanasCombate();
    RegistrarVentanasFormas();
}

} // namespace zeplar
