/*
 * Writes a ranking send into the forms scoreboard's new bout: the pair, stage 1, Final unticked,
 * bracket and category text.
 */
#include "brackets/EntregaPromedios.h"

#include "brackets/Marcador.h"

namespace zeplar {

void EntregarPromedios(CombateNuevo& formas, const EnvioPromedios& envio, qint16 llave, const QString& categoria)
{
    formas.PonerCompetidorRojo(envio.rojo);
    formas.PonerCompetidorAzul(envio.azul);
    formas.PonerInstancia(1);
    formas.PonerFinal(false);
    formas.PonerLlave(llave);
    formas.PonerTxtCat(categoria);
}

} // namespace zeplar
