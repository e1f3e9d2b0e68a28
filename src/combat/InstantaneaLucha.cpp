/*
 * Turns the combat scoreboard's state into the texts and flags a public display copies, and reads
 * displayed figures back as numbers. InstantaneaDe copies values field by field and formats the
 * counters as numbers in text. ValorMostrado and EnteroMostrado undo that formatting for a display
 * that compares figures. One countdown record is shared by the whole program: the countdown window
 * writes it and each snapshot copies it.
 */
#include "combat/InstantaneaLucha.h"

#include "combat/EstadoLucha.h"

#include <cmath>

namespace zeplar {

InstantaneaLucha InstantaneaDe(const EstadoLucha& e, const QString& textoDescalificado)
{
    InstantaneaLucha i;
    const ContadoresLucha& c = e.contadores;
    i.Area = e.Area;
    i.ScoreRk = QString::number(e.ScoreRk);
    i.ScoreAk = QString::number(e.ScoreAk);
    i.SumAdvRoj = QString::number(c.SumAdvRoj);
    i.SumPtoRoj = QString::number(c.SumPtoRoj);
    i.SumAdvAzu = QString::number(c.SumAdvAzu);
    i.SumPtoAzu = QString::number(c.SumPtoAzu);
    i.Reloj = e.Reloj;
    i.ffalloVisible = e.ffalloVisible;
    i.ffallo = e.ffallo;
    i.RojaL0Visible = e.RojaL0Visible;
    i.RojaL1Visible = e.RojaL1Visible;
    // An empty caption means nothing was set, so the design text is shown instead of a blank
    // notice.
    i.RojaL0 = e.RojaL0.isEmpty() ? textoDescalificado : e.RojaL0;
    i.RojaL1 = e.RojaL1.isEmpty() ? textoDescalificado : e.RojaL1;
    for (int k = 0; k < kJuecesLucha; ++k) {
        i.Rtp[k] = QString::number(c.jueces[k].Rtp);
        i.Atp[k] = QString::number(c.jueces[k].Atp);
    }
    i.Maxjueces = e.Maxjueces;
    i.CompetidorRojo = e.CompetidorRojo;
    i.CompetidorAzul = e.CompetidorAzul;
    i.Ronda = e.Ronda;
    i.KontEmpate = e.KontEmpate;
    i.RondasDesempate = e.RondasDesempate;
    i.Puntodeoro = e.Puntodeoro;
    i.Start = e.Start;
    i.TcronActivo = e.TcronActivo;
    i.FalloDirecto = e.FalloDirecto;
    i.Resultado = e.Resultado;
    i.Parpadeo = e.Parpadeo;
    i.txtdct = e.palabras.txtdct;
    i.txtadv = e.palabras.txtadv;
    i.txtgan = e.palabras.txtgan;
    i.txtroj = e.palabras.txtroj;
    i.txtazu = e.palabras.txtazu;
    // Copied by value from the shared record, so a snapshot does not change when the countdown
    // moves on.
    i.cuenta = CuentaEnPantalla();
    i.TopeLe = e.TopeLe;
    return i;
}

double ValorMostrado(const QString& texto)
{
    bool ok = false;
    // A decimal comma is read as a point ("3,5" gives 3.5); text that is not a number, infinity
    // and NaN give 0.
    const double valor = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0.0;
}

qint64 EnteroMostrado(const QString& texto)
{
    // In the default rounding mode halves go to the even neighbour: "2,5" gives 2 and "3,5" gives
    // 4.
    return qint64(std::nearbyint(ValorMostrado(texto)));
}

CuentaPublica& CuentaEnPantalla()
{
    // A function-local static, built on the first call; every caller gets the same object.
    static CuentaPublica cuenta;
    return cuenta;
}

} // namespace zeplar
