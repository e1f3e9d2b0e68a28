#include "forms/JoysticksTableroFormas.h"

#include "forms/TableroFormas.h"

namespace zeplar {

JoysticksTableroFormas::JoysticksTableroFormas(TableroFormas& tablero, ModuloJoystick& modulo)
    : tablero_(tablero), botones_(modulo)
{
}

std::array<bool, kJuecesFormas> JoysticksTableroFormas::Detectar()
{
    return botones_.DetectarAvisando(tablero_.base(), tablero_.estado().Maxjueces);
}

bool JoysticksTableroFormas::Leyendo() const
{
    const EstadoFormas& e = tablero_.estado();
    return (e.Start || e.Monitoreo) && e.NivelA >= 1 && e.NivelA <= 3;
}

int JoysticksTableroFormas::Sondear(int juez)
{
    int actuadas = 0;
    const bool juezDelArea = juez >= 0 && juez <= tablero_.estado().Maxjueces;
    for (const PulsacionJuez& pulsacion : botones_.Sondear(juez, Leyendo() && juezDelArea)) {
        // Each press reads the scores as the previous press left them.
        const RespuestaBotonFormas respuesta =
            AccionBotonFormas(pulsacion.boton + 1, botones_.Mapa(juez), juez, tablero_.EstadoBoton(juez));
        if (respuesta.Nada())
            continue;
        // A press the database cannot take now waits at the station, in order.
        tablero_.AplicarBotonFormas(juez, respuesta);
        ++actuadas;
    }
    return actuadas;
}

} // namespace zeplar
