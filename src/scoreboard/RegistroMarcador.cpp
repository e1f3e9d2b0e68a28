/*
 * Puts the next-bouts window in the window catalogue as "frmproximos", with a new one made for
 * each environment asked, and passes PantallaProximos to RegistrarProximosCombates.
 */
#include "scoreboard/RegistroMarcador.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "scoreboard/frmproximos.h"

namespace zeplar {

void RegistrarVentanasMarcador()
{
    RegistrarVentanaCatalogada(QStringLiteral("frmproximos"),
                               [](const EntornoVentanas& entorno) -> QWidget* { return new frmproximos(entorno); });
    RegistrarProximosCombates(&PantallaProximos);
}

} // namespace zeplar
