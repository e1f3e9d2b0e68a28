#pragma once

#include "brackets/ListaPromedios.h"

namespace zeplar {

class CombateNuevo;

// What the ranking's send writes into the forms scoreboard, through the writer
// its gate handed out: the pair called, the first stage, no final, the bracket
// and its category's text as the scoreboard shows it.
void EntregarPromedios(CombateNuevo& formas, const EnvioPromedios& envio, qint16 llave, const QString& categoria);

} // namespace zeplar
