#include "VentanasPrograma.h"

#include "brackets/RegistroLlaves.h"
#include "catalogues/RegistroCatalogos.h"
#include "combat/RegistroCombate.h"
#include "devices/RegistroDispositivos.h"
#include "forms/RegistroFormas.h"
#include "scoreboard/RegistroMarcador.h"

namespace zeplar {

void RegistrarVentanasPrograma()
{
    // One call per library above the main window's, lowest first.
    RegistrarVentanasDispositivos();
    RegistrarVentanasLlaves();
    RegistrarVentanasCatalogos();
    RegistrarVentanasMarcador();
    RegistrarVentanasCombate();
    RegistrarVentanasFormas();
}

} // namespace zeplar
