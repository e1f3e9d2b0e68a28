#include "forms/RegistroFormas.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "common/Sesion.h"
#include "forms/ActaFormas.h"
#include "forms/frmforcom.h"
#include "ui/ContextoVentanas.h"
#include "ui/Sonidos.h"

namespace zeplar {

void RegistrarVentanasFormas()
{
    RegistrarAbridor(QStringLiteral("m0402"), [](const EntornoVentanas& entorno) {
        entorno.contexto.sesion.TipoCompetencia = ActaFormas::kTipoFormas;
        frmforcom::Mostrar(entorno);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmforcom"), [](const EntornoVentanas& entorno) -> QWidget* {
        return new frmforcom(entorno, CrearSonidos());
    });
}

} // namespace zeplar
