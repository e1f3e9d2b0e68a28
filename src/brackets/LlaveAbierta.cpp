/*
 * Keeps the open-board flag in one file-local variable behind two functions.
 */
#include "brackets/LlaveAbierta.h"

namespace zeplar {

namespace {

bool abierta = false;

} // namespace

bool LlaveAbierta()
{
    return abierta;
}

void PonerLlaveAbierta(bool valor)
{
    abierta = valor;
}

} // namespace zeplar
