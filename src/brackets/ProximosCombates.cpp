/*
 * Keeps the registered display factory in a function-local static and calls it on each request
 * only when one is set.
 */
#include "brackets/ProximosCombates.h"

namespace zeplar {

namespace {
std::function<ProximosCombates*()>& Fabrica()
{
    static std::function<ProximosCombates*()> fabrica;
    return fabrica;
}
} // namespace

void RegistrarProximosCombates(std::function<ProximosCombates*()> fabrica)
{
    Fabrica() = std::move(fabrica);
}

ProximosCombates* ProximosCombatesPantalla()
{
    return Fabrica() ? Fabrica()() : nullptr;
}

} // namespace zeplar
