/*
 * Links a judge's button press to the journal. EstadoBoton gathers from the state what the button
 * rule needs for one judge. AplicarBotonFormas turns the rule's answer into one journal entry.
 * ReiniciarColorFormas rewrites one colour for every judge of the area. An entry that Anotar
 * accepts is followed by Seguir.
 */
#include "forms/TableroFormas.h"

namespace zeplar {

EstadoBotonFormas TableroFormas::EstadoBoton(int juez) const
{
    EstadoBotonFormas b;
    b.nivel = e_.NivelA;
    b.directo = e_.reglas.falloDirecto == 1;
    b.sistemaPuntuacion = e_.reglas.puntuacion;
    b.maxjueces = e_.Maxjueces;
    b.pmf = e_.reglas.pmf;
    b.ptf = e_.reglas.ptf;
    // Outside levels 1 to 3 these stay at their defaults. Level 2 reads descuentos[1], topes[1]
    // and DescontadoNivel[2], where column 1 is red and 2 is blue.
    if (b.nivel >= 1 && b.nivel <= 3) {
        b.paso = e_.reglas.descuentos[size_t(b.nivel - 1)];
        b.tope = e_.reglas.topes[size_t(b.nivel - 1)];
        b.descontadoRojo = e_.DescontadoNivel[size_t(b.nivel)][1];
        b.descontadoAzul = e_.DescontadoNivel[size_t(b.nivel)][2];
    }
    if (juez >= 0 && juez < kJuecesFormas) {
        const PuntajesJuez& p = e_.puntajes[size_t(juez)];
        // Any round other than 1 reads the second-round scores.
        b.rojo = e_.Ronda == 1 ? p.rojo1 : p.rojo2;
        b.azul = e_.Ronda == 1 ? p.azul1 : p.azul2;
    }
    return b;
}

void TableroFormas::AplicarBotonFormas(int juez, const RespuestaBotonFormas& respuesta)
{
    if (juez < 0 || juez > e_.Maxjueces || respuesta.Nada())
        return;
    const QString& id = e_.IdJue[size_t(juez)];
    AsientoDiario pulsacion{e_.Area, {}, {}};
    // Deletion and row go into one entry, so Anotar takes both or neither.
    if (respuesta.borrado)
        pulsacion.borrados << BorradoJuez{id, respuesta.borrado->color,
                                          respuesta.borrado->todasLasRondas ? qint16(0) : e_.Ronda};
    if (respuesta.fila)
        pulsacion.filas << FilaFallo{respuesta.fila->operacion, id,    e_.Area, e_.Ronda, respuesta.fila->color,
                                     PuntosDiario(respuesta.fila->puntos)};
    if (Anotar(pulsacion))
        Seguir();
}

void TableroFormas::ReiniciarColorFormas(qint16 color)
{
    if (!e_.Start || (color != 1 && color != 2) || e_.NivelA < 1 || e_.NivelA > 3)
        return;
    AsientoDiario reinicio{e_.Area, {}, {}};
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        const QString& id = e_.IdJue[size_t(j)];
        reinicio.borrados << BorradoJuez{id, color, e_.Ronda};
        // After the colour's round is cleared, each judge gets a row of minus topes[0] at the
        // current level.
        reinicio.filas << FilaFallo{operacion_formas::Nivel(e_.NivelA), id, e_.Area, e_.Ronda, color,
                                    PuntosDiario(-double(e_.reglas.topes[0]))};
    }
    if (Anotar(reinicio))
        Seguir();
}

} // namespace zeplar
