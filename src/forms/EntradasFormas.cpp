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
    if (b.nivel >= 1 && b.nivel <= 3) {
        b.paso = e_.reglas.descuentos[size_t(b.nivel - 1)];
        b.tope = e_.reglas.topes[size_t(b.nivel - 1)];
        b.descontadoRojo = e_.DescontadoNivel[size_t(b.nivel)][1];
        b.descontadoAzul = e_.DescontadoNivel[size_t(b.nivel)][2];
    }
    if (juez >= 0 && juez < kJuecesFormas) {
        const PuntajesJuez& p = e_.puntajes[size_t(juez)];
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
    if (respuesta.borrado)
        diario_.BorrarJuezColor(e_.Area, id, respuesta.borrado->color,
                                respuesta.borrado->todasLasRondas ? qint16(0) : e_.Ronda);
    if (respuesta.fila)
        InsertarFalloFormas(respuesta.fila->operacion, id, e_.Ronda, respuesta.fila->color, respuesta.fila->puntos);
}

void TableroFormas::ReiniciarColorFormas(qint16 color)
{
    if (!e_.Start || (color != 1 && color != 2) || e_.NivelA < 1 || e_.NivelA > 3)
        return;
    for (int j = 0; j <= e_.Maxjueces; ++j)
        diario_.BorrarJuezColor(e_.Area, e_.IdJue[size_t(j)], color, e_.Ronda);
    for (int j = 0; j <= e_.Maxjueces; ++j)
        InsertarFalloFormas(operacion_formas::Nivel(e_.NivelA), e_.IdJue[size_t(j)], e_.Ronda, color,
                            -double(e_.reglas.topes[0]));
}

} // namespace zeplar
