/*
 * Turns the judges' joystick presses into journal rows on the combat scoreboard. EntradaDeAccion
 * maps an action and the judge's current points to at most one entry. Sondear asks the button
 * reader for one judge's presses and hands each entry to the scoreboard's RegistrarFalloLucha. The
 * scoreboard tallies each entry before the next press reads the counters. Buttons are read only
 * while a round runs or monitoring is on; AlternarMonitoreo switches monitoring only between
 * bouts.
 */
#include "combat/JoysticksLucha.h"

#include "combat/TableroLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "devices/ModuloJoystick.h"

#include <algorithm>

namespace zeplar {

std::optional<EntradaJoystick> EntradaDeAccion(AccionJoystick accion, qint32 puntosRojo, qint32 puntosAzul)
{
    // Without points on that side nothing is taken back. Otherwise the points go in as a negative
    // figure: a clear with 3 red points gives restar, colour 1 and -3.
    const auto retirar = [](qint16 color, qint32 actuales, qint32 puntos) -> std::optional<EntradaJoystick> {
        if (actuales <= 0)
            return std::nullopt;
        return EntradaJoystick{operacion::restar, color, EnteroOCero(-puntos)};
    };
    switch (accion) {
    case AccionJoystick::RojoSumarSuperior:
    case AccionJoystick::RojoSumarInferior: return EntradaJoystick{operacion::sumar, 1, 1};
    case AccionJoystick::RojoRestar: return retirar(1, puntosRojo, 1);
    case AccionJoystick::RojoBorrar: return retirar(1, puntosRojo, puntosRojo);
    case AccionJoystick::AzulSumarSuperior:
    case AccionJoystick::AzulSumarInferior: return EntradaJoystick{operacion::sumar, 2, 1};
    case AccionJoystick::AzulRestar: return retirar(2, puntosAzul, 1);
    // Falls through to the final return, which also serves any value that no case lists.
    case AccionJoystick::AzulBorrar: break;
    }
    return retirar(2, puntosAzul, puntosAzul);
}

bool CombateEnCurso(const EstadoLucha& e)
{
    return e.RoundEnCurso();
}

JoysticksLucha::JoysticksLucha(TableroLucha& tablero, ModuloJoystick& modulo)
    : tablero_(tablero), modulo_(modulo), botones_(modulo)
{
}

std::array<bool, kJuecesLucha> JoysticksLucha::Detectar()
{
    const std::array<bool, BotonesJueces::kJueces> presentes =
        botones_.DetectarAvisando(tablero_.base(), tablero_.estado().Maxjueces);
    std::array<bool, kJuecesLucha> jueces{};
    // The reader can report more ids than the combat scoreboard has judges; only the first
    // kJuecesLucha are kept.
    std::copy_n(presentes.begin(), kJuecesLucha, jueces.begin());
    return jueces;
}

bool JoysticksLucha::Leyendo() const
{
    const EstadoLucha& e = tablero_.estado();
    return CombateEnCurso(e) || e.Monitoreo;
}

int JoysticksLucha::Sondear(int juez)
{
    int filas = 0;
    // With Maxjueces 2, judges 0 to 2 belong to the area. Judge 3 is still polled, but with false.
    const bool juezDelArea = juez >= 0 && juez <= tablero_.estado().Maxjueces;
    for (const PulsacionJuez& pulsacion : botones_.Sondear(juez, Leyendo() && juezDelArea)) {
        // A press of a button that has no mapped action writes nothing.
        if (!pulsacion.accion)
            continue;
        // Each press reads the counters as the previous press left them.
        const EstadoLucha& e = tablero_.estado();
        const ContadoresJuez& puntos = e.contadores.jueces[size_t(juez)];
        // R1p and A1p are this judge's present red and blue points, which bound a take-back or a
        // clear.
        const std::optional<EntradaJoystick> entrada = EntradaDeAccion(*pulsacion.accion, puntos.R1p, puntos.A1p);
        if (!entrada)
            continue;
        // The row goes in first; a failure of the decision after it is told
        // and the poll goes on with its next press.
        ConBase(tablero_.base(), [&] {
            tablero_.RegistrarFalloLucha(entrada->operacion, e.IdJue[size_t(juez)], e.Area, e.Ronda, entrada->color,
                                         entrada->puntos);
        });
        // Counted only for presses that gave an entry and once ConBase has returned.
        ++filas;
    }
    return filas;
}

bool JoysticksLucha::AlternarMonitoreo()
{
    EstadoLucha& e = tablero_.estado();
    // A running bout keeps monitoring as it is, so the reading of its polls does not change
    // mid-bout.
    if (CombateEnCurso(e))
        return false;
    e.Monitoreo = !e.Monitoreo;
    // The timer runs exactly while monitoring is on.
    e.Timer4Activo = e.Monitoreo;
    return true;
}

} // namespace zeplar
