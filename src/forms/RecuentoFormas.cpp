/*
 * Tallies forms bouts from journal rows. CalcularPuntajesFormas starts each judge at ptf, folds in
 * level deductions or takes a phone's running total, and fills the current round's figures and the
 * totals. ContarVotosFormas and ColorMarcoJuez compare each judge's totals after RedondearPuntaje,
 * so the comparisons match what the board shows. DefinirGanadorFormas turns the two vote counts
 * into the verdict.
 */
#include "forms/RecuentoFormas.h"

#include "common/Conversiones.h"

#include <QtCore/QLocale>

namespace zeplar {

QString operacion_formas::Nivel(qint16 nivel)
{
    return QStringLiteral("nivel%1").arg(nivel);
}

double RedondearPuntaje(double valor)
{
    return RedondearDecimales(valor, 1);
}

QString FormatoPuntaje(double valor)
{
    const double redondo = RedondearPuntaje(valor);
    // A small negative such as -0.04 rounds to -0.0; it compares equal to 0, so 0.0 is formatted
    // and the board never shows "-0.0".
    return QLocale().toString(redondo == 0 ? 0.0 : redondo, 'f', 1);
}

double PuntosDiario(double puntos)
{
    // float(-0.2) is -0.200000003; printing it with 7 significant digits gives "-0.2", which
    // parses back to the double nearest -0.2.
    return QString::number(double(float(puntos)), 'g', 7).toDouble();
}

namespace {

// The judge of a row: the highest index whose id equals it exactly; -1 for none.
int Juez(const QString& juez, const DatosRecuento& datos)
{
    int encontrado = -1;
    for (int j = 0; j <= datos.maxjueces; ++j)
        if (datos.ids[j] == juez)
            encontrado = j;
    return encontrado;
}

} // namespace

ResultadoRecuento CalcularPuntajesFormas(const QList<FilaFallo>& filas, const DatosRecuento& datos,
                                         const PuntajesJueces& anteriores)
{
    ResultadoRecuento r;
    std::array<double, kJuecesFormas> rojo{}, azul{};
    for (int j = 0; j <= datos.maxjueces; ++j) {
        rojo[j] = azul[j] = datos.ptf;
        // Round-1 figures carry over from anteriores so that round 2 can total them; a round-1
        // tally overwrites them at the end.
        r.puntajes[j].rojo1 = anteriores[j].rojo1;
        r.puntajes[j].azul1 = anteriores[j].azul1;
    }
    // Rows are still folded when the round is neither 1 nor 2, but the final loop then only
    // recomputes the totals.
    const bool rondaValida = datos.ronda == 1 || datos.ronda == 2;
    for (const FilaFallo& fila : filas) {
        if (fila.operacion == operacion::mensaje)
            continue;
        const QString id = ConvertirATexto(fila.juez);
        const int j = Juez(id, datos);
        if (j < 0) {
            ++r.sinContar;
            if (!r.juecesDesconocidos.contains(id))
                r.juecesDesconocidos << id;
            continue;
        }
        double p = ConvertirOCero(ConvertirASimple, fila.puntos);
        p = PuntosDiario(p);
        if (datos.sistema == sistema_formas::kSuma)
            p = -p;
        const qint16 c = ConvertirOCero(ConvertirAEntero, fila.color);
        // A call row only records the judge, even if it carries points or a colour.
        if (fila.operacion == operacion::aviso) {
            r.avisos << j;
            continue;
        }
        double* total = c == 1 ? &rojo[j] : c == 2 ? &azul[j] : nullptr;
        // A level is exactly "nivel1" to "nivel3"; "nivel4" or "nivel10" counts in sinContar.
        const bool nivel = fila.operacion.size() == 6 && fila.operacion.startsWith(QLatin1String("nivel")) &&
                           fila.operacion.at(5) >= QLatin1Char('1') && fila.operacion.at(5) <= QLatin1Char('3');
        if (!total || (!nivel && fila.operacion != operacion_formas::total)) {
            ++r.sinContar;
            continue;
        }
        // Folded all the same, but into no round's figures: the board shows it nowhere.
        if (!rondaValida)
            ++r.sinContar;
        if (nivel) {
            // Two nivel1 rows of -0.3 starting from ptf 10 leave a total of 9.4 and add 0.6 to
            // descontadoNivel[1][c].
            r.descontadoNivel[fila.operacion.at(5).digitValue()][c] -= p;
            *total += p;
        } else {
            *total = p;
        }
    }
    for (int j = 0; j <= datos.maxjueces; ++j) {
        PuntajesJuez& s = r.puntajes[j];
        if (datos.ronda == 1) {
            s.rojo1 = RedondearPuntaje(rojo[j]);
            s.azul1 = RedondearPuntaje(azul[j]);
        } else if (datos.ronda == 2) {
            s.rojo2 = RedondearPuntaje(rojo[j]);
            s.azul2 = RedondearPuntaje(azul[j]);
        }
        s.rojo3 = RedondearPuntaje(s.rojo1 + s.rojo2);
        s.azul3 = RedondearPuntaje(s.azul1 + s.azul2);
    }
    return r;
}

Votos ContarVotosFormas(const PuntajesJueces& puntajes, qint16 maxjueces)
{
    Votos v;
    // The second bound keeps an out-of-range maxjueces inside the array.
    for (int j = 0; j <= maxjueces && j < kJuecesFormas; ++j) {
        const double r = RedondearPuntaje(puntajes[j].rojo3);
        const double a = RedondearPuntaje(puntajes[j].azul3);
        // Equal shown totals give no vote to either colour.
        if (r < a)
            ++v.azul;
        else if (a < r)
            ++v.rojo;
    }
    return v;
}

ColorBgr ColorMarcoJuez(const PuntajesJuez& puntajes)
{
    const double r = RedondearPuntaje(puntajes.rojo3);
    const double a = RedondearPuntaje(puntajes.azul3);
    return r == a ? kColorMarcoNeutro : a < r ? kColorRojo : kColorAzul;
}

DecisionFormas DefinirGanadorFormas(qint16 rojos, qint16 azules, const QString& txtgan, const QString& txtroj,
                                    const QString& txtazu, const QString& txtemp)
{
    // A verdict needs a strict majority and at least two votes: 1 to 0 with the other judges even
    // is a tie, and so is 2 to 2.
    if (rojos > azules && rojos >= 2)
        return {txtgan + QLatin1Char(' ') + txtroj, 1, kColorRojo};
    if (azules > rojos && azules >= 2)
        return {txtgan + QLatin1Char(' ') + txtazu, 2, kColorAzul};
    // A tie carries resultado 3 and colour 0.
    return {txtemp, 3, 0};
}

} // namespace zeplar
