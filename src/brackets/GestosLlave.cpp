/*
 * Turns a press on a bracket place into the board's response, and records the choice in the
 * EleccionLlave that later edits read. ElegirPuesto toggles the podium's first or second place and
 * keeps one name from holding both places.
 */
#include "brackets/GestosLlave.h"

namespace zeplar {

RespuestaPresion PresionarLugar(EleccionLlave& eleccion, PosicionLlave lugar, const QString& leyenda,
                                BotonLugar boton, const QString& modo)
{
    const bool ganador = lugar.columna == kColumnaGanador;
    if (boton == BotonLugar::Izquierdo) {
        if (leyenda.isEmpty())
            return RespuestaPresion::Nada;
        eleccion.instancia = lugar.columna;
        eleccion.nombre = leyenda;
        if (!ganador)
            eleccion.lugar = lugar.indice;
        return RespuestaPresion::Arrastrar;
    }
    if (boton != BotonLugar::Derecho)
        return RespuestaPresion::Nada;
    eleccion.instancia = lugar.columna;
    eleccion.nombre = leyenda;
    // Unlike the left press, the caption is trimmed here. A caption of only blanks opens the menu
    // on a forms board but beeps on a combat board.
    if (leyenda.trimmed().isEmpty() && modo == QLatin1String("C"))
        return RespuestaPresion::Pitido;
    eleccion.lugar = ganador ? qint16(0) : lugar.indice;
    return RespuestaPresion::Menu;
}

void ElegirPuesto(PodioLlave& podio, const QString& nombre, bool primero)
{
    QString& elegido = primero ? podio.primero : podio.segundo;
    QString& otro = primero ? podio.segundo : podio.primero;
    if (!elegido.isEmpty()) {
        elegido.clear();
        return;
    }
    elegido = nombre;
    if (otro == nombre)
        otro.clear();
}

} // namespace zeplar
