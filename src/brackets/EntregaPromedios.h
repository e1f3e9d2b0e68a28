#pragma once

#include "brackets/ListaPromedios.h"

namespace zeplar {

class Marcador;

// What the ranking's send writes into the forms scoreboard: the pair called,
// the first stage, no final, the bracket and its category's text as the
// scoreboard shows it, then Cancelar cleared (the pair is chosen).
void EntregarPromedios(Marcador& formas, const EnvioPromedios& envio, qint16 llave, const QString& categoria);

} // namespace zeplar
