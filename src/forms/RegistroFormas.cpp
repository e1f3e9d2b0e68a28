#include "forms/RegistroFormas.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "forms/frmforpun.h"
#include "forms/frmniveles.h"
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
    // Opened by the forms scoreboard.
    RegistrarVentanaCatalogada(QStringLiteral("frmniveles"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmniveles(entorno, {});
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmforpun"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmforpun(entorno, {}, 1);
    });
}

} // namespace zeplar
