/*
 * Registers four window classes in the window catalogue under their class names. Each factory
 * builds its window from the environment alone.
 */
#include "devices/RegistroAjustes.h"

#include "app/AbridoresVentanas.h"
#include "devices/QrJueces.h"
#include "devices/frmajustesformas.h"
#include "devices/frmajusteslucha.h"
#include "devices/frmjuesel.h"

namespace zeplar {

void RegistrarVentanasAjustes()
{
    RegistrarVentanaCatalogada(QStringLiteral("frmajusteslucha"),
                               [](const EntornoVentanas& entorno) { return new frmajusteslucha(entorno); });
    RegistrarVentanaCatalogada(QStringLiteral("frmajustesformas"),
                               [](const EntornoVentanas& entorno) { return new frmajustesformas(entorno); });
    // Built with ModoQr::Lucha and the default link, so the window starts its layout at four
    // judges.
    RegistrarVentanaCatalogada(QStringLiteral("QrJueces"),
                               [](const EntornoVentanas& entorno) { return new QrJueces(entorno, ModoQr::Lucha); });
    RegistrarVentanaCatalogada(QStringLiteral("frmjuesel"),
                               [](const EntornoVentanas& entorno) { return new frmjuesel(entorno); });
}

} // namespace zeplar
