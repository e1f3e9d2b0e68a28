/*
 * Registers by name the forms module's entry actions and window factories. The m0402 and msdl
 * entries run actions that open the scoreboard or the draw. The catalogued names build each window
 * on demand.
 */
#include "forms/RegistroFormas.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "common/Sesion.h"
#include "forms/ActaFormas.h"
#include "forms/frmforcom.h"
#include "forms/frmforcom2.h"
#include "forms/frmforpun.h"
#include "forms/frmniveles.h"
#include "forms/frmsorteoformas.h"
#include "ui/ContextoVentanas.h"
#include "ui/Sonidos.h"

namespace zeplar {

void RegistrarVentanasFormas()
{
    RegistrarAbridor(QStringLiteral("m0402"), [](const EntornoVentanas& entorno) {
        // The session's competition type is set to forms before the scoreboard is shown.
        entorno.contexto.sesion.TipoCompetencia = ActaFormas::kTipoFormas;
        frmforcom::Mostrar(entorno);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmforcom"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmforcom(entorno, CrearSonidos());
    });
    // The main window's "Sorteo de Formas" (its side-bar button runs the same entry).
    RegistrarAbridor(QStringLiteral("msdl"), [](const EntornoVentanas& entorno) {
        // The draw opens with whatever SorteoDelTableroAbierto returns for the current context.
        frmsorteoformas::Abrir(entorno, SorteoDelTableroAbierto(entorno.contexto));
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmsorteoformas"), [](const EntornoVentanas& entorno) -> QWidget* {
        // Catalogued windows are built on their own, with {} where a scoreboard would pass its
        // link.
        return new frmsorteoformas(entorno, {});
    });
    // Opened by the forms scoreboard.
    RegistrarVentanaCatalogada(QStringLiteral("frmniveles"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmniveles(entorno, {});
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmforpun"), [](const EntornoVentanas& entorno) -> QWidget* {
        // frmforpun also takes 1 as its third argument here.
        return new frmforpun(entorno, {}, 1);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmforcom2"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmforcom2(entorno, {});
    });
}

} // namespace zeplar
