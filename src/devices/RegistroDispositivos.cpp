#include "devices/RegistroDispositivos.h"

#include "app/AbridoresVentanas.h"
#include "devices/frmJoystick.h"
#include "devices/frmgamepad.h"

namespace zeplar {

void RegistrarVentanasDispositivos()
{
    RegistrarAbridor(QStringLiteral("btn0005"), [](const EntornoVentanas& entorno) {
        frmgamepad::Mostrar(entorno, RecursosProbadorPrograma());
    });
    const AbridorVentana probador = [](const EntornoVentanas& entorno) {
        frmJoystick::Abrir(entorno, RecursosProbadorPrograma());
    };
    RegistrarAbridor(QStringLiteral("mcgp"), probador);
    RegistrarAbridor(QStringLiteral("zpopDisJoy"), probador);
    RegistrarVentanaCatalogada(QStringLiteral("frmgamepad"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmgamepad(entorno, RecursosProbadorPrograma());
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmJoystick"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmJoystick(entorno, RecursosProbadorPrograma());
    });
}

} // namespace zeplar
