/*
 * Keeps, per thread, the list of open scoreboards in the order they entered, as pointers it does
 * not own. The lookups walk that list and skip the board that asks.
 */
#include "scoreboard/MarcadoresEstacion.h"

#include "scoreboard/MotorMarcador.h"

#include <algorithm>
#include <vector>

namespace zeplar::marcadores_estacion {

namespace {

std::vector<MotorMarcador*>& Abiertos()
{
    thread_local std::vector<MotorMarcador*> abiertos;
    return abiertos;
}

} // namespace

void Entrar(MotorMarcador& motor)
{
    std::vector<MotorMarcador*>& abiertos = Abiertos();
    // Entering twice still keeps one entry.
    if (std::find(abiertos.begin(), abiertos.end(), &motor) == abiertos.end())
        abiertos.push_back(&motor);
}

void Salir(MotorMarcador& motor)
{
    std::vector<MotorMarcador*>& abiertos = Abiertos();
    // Removing a board that is not listed changes nothing, so leaving twice is harmless.
    abiertos.erase(std::remove(abiertos.begin(), abiertos.end(), &motor), abiertos.end());
}

MotorMarcador* OtroConCombate(const MotorMarcador& propio, qint16 area)
{
    for (MotorMarcador* otro : Abiertos())
        if (otro != &propio && otro->CombateEnCurso() && (area == 0 || otro->Comun().Area == area))
            return otro;
    return nullptr;
}

std::vector<MotorMarcador*> Otros(const MotorMarcador& propio)
{
    std::vector<MotorMarcador*> otros;
    for (MotorMarcador* otro : Abiertos())
        if (otro != &propio)
            otros.push_back(otro);
    return otros;
}

} // namespace zeplar::marcadores_estacion
