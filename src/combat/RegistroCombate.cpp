/*
 * Registers the combat scoreboard's opener and its windows by name. The "m0401" opener first marks
 * the session's competition as combat and then shows the board, so the board sees that type from
 * its start. Each catalogued name builds its window from the environment and, where the window
 * needs them, a new sound player or empty data.
 */
#include "combat/RegistroCombate.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "combat/frmcolorselect.h"
#include "combat/frmcomcom.h"
#include "combat/frmcomcom2.h"
#include "combat/frmcomcom3.h"
#include "combat/frmcompun.h"
#include "combat/frmcronometro.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Sonidos.h"

namespace zeplar {

namespace {

// The combat competition type.
constexpr qint16 kTipoLucha = 2;

} // namespace

void RegistrarVentanasCombate()
{
    RegistrarAbridor(QStringLiteral("m0401"), [](const EntornoVentanas& entorno) {
        // This is set before Mostrar, so everything the board reads while opening already sees the
        // combat type.
        entorno.contexto.sesion.TipoCompetencia = kTipoLucha;
        frmcomcom::Mostrar(entorno);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcomcom"), [](const EntornoVentanas& entorno) -> QWidget* {
        // Each board gets a sound player of its own from CrearSonidos.
        return new frmcomcom(entorno, CrearSonidos());
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcompun"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmcompun(entorno.contexto);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcolorselect"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmcolorselect(entorno);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcomcom2"), [](const EntornoVentanas& entorno) -> QWidget* {
        // Built with empty data; frmcomcom3 and frmcronometro below are given empty data the same
        // way.
        return new frmcomcom2(entorno, {});
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcomcom3"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmcomcom3(entorno, {});
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcronometro"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmcronometro(entorno, CrearSonidos(), DatosEspera{});
    });
}

} // namespace zeplar
