#include "forms/RegistroFormas.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "forms/frmsorteoformas.h"
#include "ui/ContextoVentanas.h"

namespace zeplar {

void RegistrarVentanasFormas()
{
    // The main window's "Sorteo de Formas" (its side-bar button runs the same entry).
    RegistrarAbridor(QStringLiteral("msdl"), [](const EntornoVentanas& entorno) {
        frmsorteoformas::Abrir(entorno, SorteoDelTableroAbierto(entorno.contexto));
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmsorteoformas"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmsorteoformas(entorno, {});
    });
}

} // namespace zeplar
