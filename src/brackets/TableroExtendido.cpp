/*
 * Holds the registered opener in a function-local static; AbrirTableroExtendido calls it with the
 * board only when one was registered and otherwise returns nullptr.
 */
#include "brackets/TableroExtendido.h"

namespace zeplar {

namespace {
std::function<QWidget*(frmllave&)>& Abridor()
{
    static std::function<QWidget*(frmllave&)> abridor;
    return abridor;
}
} // namespace

void RegistrarTableroExtendido(std::function<QWidget*(frmllave&)> abrir)
{
    Abridor() = std::move(abrir);
}

QWidget* AbrirTableroExtendido(frmllave& tablero)
{
    return Abridor() ? Abridor()(tablero) : nullptr;
}

} // namespace zeplar
