#include "brackets/RegistroLlaves.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "brackets/frmbralst.h"
#include "brackets/frmcompetidor.h"
#include "brackets/frmllabus.h"

namespace zeplar {

void RegistrarVentanasLlaves()
{
    RegistrarAbridor(QStringLiteral("mbra"), [](const EntornoVentanas& entorno) { frmbralst::Mostrar(entorno); });
    RegistrarVentanaCatalogada(QStringLiteral("frmbralst"),
                               [](const EntornoVentanas& entorno) { return new frmbralst(entorno); });
    // The scoreboards open these on themselves.
    for (const DiferenciasBusqueda* busqueda : {&kBusquedaLucha, &kBusquedaFormas})
        RegistrarVentanaCatalogada(QLatin1String(busqueda->ventana), [busqueda](const EntornoVentanas& entorno) {
            return new frmllabus(entorno, *busqueda, nullptr);
        });
    RegistrarVentanaCatalogada(QStringLiteral("frmcompetidor"), [](const EntornoVentanas& entorno) {
        return new frmcompetidor(entorno.contexto, nullptr, 0, QString());
    });
}

} // namespace zeplar
