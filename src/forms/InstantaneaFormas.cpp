/*
 * Copies the forms state into the snapshot the public display reads, turning votes and scores into
 * text. relojActivo is left at its default. While a banner with a saved round shows, the round and
 * tie-breaks come from that verdict rather than the board.
 */
#include "forms/InstantaneaFormas.h"

#include "forms/EstadoFormas.h"
#include "forms/RecuentoFormas.h"

namespace zeplar {

InstantaneaFormas InstantaneaDe(const EstadoFormas& e)
{
    InstantaneaFormas i;
    CopiaTableroFormas& t = i.tablero;
    t.enCurso = e.Start;
    t.maxjueces = e.Maxjueces;
    t.sistema = e.reglas.sistema;
    t.directo = e.reglas.falloDirecto == 1;
    t.resultado = e.Resultado;
    t.txtroj = e.palabras.txtroj;
    t.txtazu = e.palabras.txtazu;
    t.txtgan = e.palabras.txtgan;
    t.forma = e.Forma;
    t.nivel = e.NivelTexto;
    t.nivelVisible = e.MarcoNivelVisible;
    t.votosRojo = QString::number(e.ScoreRk);
    t.votosAzul = QString::number(e.ScoreAk);
    // The loop stops at kJuecesPantalla or the size of puntajes, whichever is smaller. Each row is
    // red then blue for rounds 1, 2 and 3.
    for (int j = 0; j < kJuecesPantalla && j < int(e.puntajes.size()); ++j) {
        const PuntajesJuez& p = e.puntajes[size_t(j)];
        t.jueces[size_t(j)] = {FormatoPuntaje(p.rojo1), FormatoPuntaje(p.azul1), FormatoPuntaje(p.rojo2),
                               FormatoPuntaje(p.azul2), FormatoPuntaje(p.rojo3), FormatoPuntaje(p.azul3)};
    }
    t.falloVisible = e.FalloVisible;
    t.fallo = e.FalloTexto;
    i.area = e.Area;
    // Under a saved verdict, the round it decided; else the board's.
    const bool decidida = e.FalloVisible && e.RondaFallo > 0;
    i.ronda = decidida ? e.RondaFallo : e.Ronda;
    i.rondas = e.Rondas;
    i.hayempate = decidida ? e.DesempatesFallo : e.Hayempate;
    i.competidorRojo = e.CompetidorRojo;
    i.competidorAzul = e.CompetidorAzul;
    i.reloj = e.Reloj;
    i.colorReloj = e.ColorReloj;
    i.turno = e.TurnoEquipo;
    i.parpadeo = e.reglas.parpadeo == 1;
    return i;
}

} // namespace zeplar
