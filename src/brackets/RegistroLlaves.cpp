#include "brackets/RegistroLlaves.h"

#include "app/AbridoresVentanas.h"
#include "brackets/frmbralst.h"

namespace zeplar {

void RegistrarVentanasLlaves()
{
    RegistrarAbridor(QStringLiteral("mbra"), [](const EntornoVentanas& entorno) { frmbralst::Mostrar(entorno); });
    RegistrarVentanaCatalogada(QStringLiteral("frmbralst"),
                               [](const EntornoVentanas& entorno) { return new frmbralst(entorno); });
}

} // namespace zeplar
