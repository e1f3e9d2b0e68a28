/*
 * Registers the openers of both gamepad testers and the catalogue entries for both tester classes.
 * It also registers the same four settings and phone-code windows that RegistrarVentanasAjustes
 * registers. Every opener and factory calls RecursosProbadorPrograma when it runs, not at
 * registration.
 */
#include "devices/RegistroDispositivos.h"

#include "app/AbridoresVentanas.h"
#include "devices/QrJueces.h"
#include "devices/frmJoystick.h"
#include "devices/frmajustesformas.h"
#include "devices/frmajusteslucha.h"
#include "devices/frmgamepad.h"
#include "devices/frmjuesel.h"

namespace zeplar {

void RegistrarVentanasDispositivos()
{
    RegistrarAbridor(QStringLiteral("btn0005"), [](const EntornoVentanas& entorno) {
        frmgamepad::Mostrar(entorno, RecursosProbadorPrograma());
    });
    // One opener value serves both the menu entry and the popup entry, so both open frmJoystick
    // the same way.
    const AbridorVentana probador = [](const EntornoVentanas& entorno) {
        frmJoystick::Abrir(entorno, RecursosProbadorPrograma());
    };
    RegistrarAbridor(QStringLiteral("mcgp"), probador);
    RegistrarAbridor(QStringLiteral("zpopDisJoy"), probador);
    // Unlike the openers, which go through Mostrar and Abrir, a catalogue factory only constructs
    // the window.
    RegistrarVentanaCatalogada(QStringLiteral("frmgamepad"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmgamepad(entorno, RecursosProbadorPrograma());
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmJoystick"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmJoystick(entorno, RecursosProbadorPrograma());
    });
    // No main-window entry: the scoreboards open the area settings and the
    // phone codes, and the terminals list has no opener.
    RegistrarVentanaCatalogada(QStringLiteral("frmajusteslucha"),
                               [](const EntornoVentanas& entorno) { return new frmajusteslucha(entorno); });
    RegistrarVentanaCatalogada(QStringLiteral("frmajustesformas"),
                               [](const EntornoVentanas& entorno) { return new frmajustesformas(entorno); });
    RegistrarVentanaCatalogada(QStringLiteral("QrJueces"),
                               [](const EntornoVentanas& entorno) { return new QrJueces(entorno, ModoQr::Lucha); });
    RegistrarVentanaCatalogada(QStringLiteral("frmjuesel"),
                               [](const EntornoVentanas& entorno) { return new frmjuesel(entorno); });
}

} // namespace zeplar
