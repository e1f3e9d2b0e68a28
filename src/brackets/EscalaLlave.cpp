/*
 * Scales a bracket board's layout parameters and searches for the scale at which the laid-out
 * board fits its pane. Escalados scales the place measures for any factor, but the podium, labels,
 * offsets and margins only when shrinking. CabeEnPanel lays the scaled parameters out with
 * Disponer and checks the right and bottom edges against the pane. FactorQueCabe and
 * TableroExtendidoMinimo bisect with Frontera between a scale that fits and one that does not.
 */
#include "brackets/EscalaLlave.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

// The value nearest to no at which the bracket still fits, between si (where
// it fits) and no (where it does not): halving the step until it is small.
template <class Prueba>
double Frontera(double si, double no, const Prueba& cabe)
{
    // At most 20 halvings, stopping once the gap is within 0.001; for example, si 1 and no 2
    // narrow to under 0.001 after 10 steps.
    for (int paso = 0; paso < 20 && std::abs(no - si) > 0.001; ++paso) {
        const double medio = (si + no) / 2;
        (cabe(medio) ? si : no) = medio;
    }
    return si;
}

} // namespace

MedidasLugar Escaladas(const MedidasLugar& medidas, double factor)
{
    return {medidas.alto * factor, medidas.ancho * factor, medidas.fuente * factor, medidas.multiplicador};
}

ParametrosDisposicion Escalados(const ParametrosDisposicion& p, double factor)
{
    ParametrosDisposicion escalados = p;
    escalados.medidas = Escaladas(p.medidas, factor);
    // Above 1 only the place measures grow; the podium, labels, offsets and margins keep their
    // given sizes.
    if (factor < 1) {
        for (double& arriba : escalados.arribasPodio)
            arriba *= factor;
        for (double& arriba : escalados.arribasEtiquetas)
            arriba *= factor;
        for (double* medida : {&escalados.anchoPodio, &escalados.altoPodio, &escalados.anchoEtiqueta,
                               &escalados.altoEtiqueta, &escalados.izquierdaCol1, &escalados.arribaCol1,
                               &escalados.separacion, &escalados.margenDerecho, &escalados.margenInferior})
            *medida *= factor;
    }
    return escalados;
}

bool CabeEnPanel(const ParametrosDisposicion& p)
{
    const DisposicionTablero d = Disponer(p);
    // The first place of Col1 may stand above the pane: the board moves everything down by as much.
    const double bajar = std::max(0.0, -d.columnas[0].first().top());
    double derecha = d.colFin.right();
    for (const QRectF& lugar : d.podio)
        derecha = std::max(derecha, lugar.right());
    return derecha + p.margenDerecho <= d.panel.width() && d.fondo + bajar + p.margenInferior <= d.panel.height();
}

double FactorQueCabe(const ParametrosDisposicion& p, bool reducir)
{
    const auto cabe = [&p](double factor) { return CabeEnPanel(Escalados(p, factor)); };
    double bajo = 1;
    // An unscaled board that does not fit shrinks only when asked, and never below
    // kReduccionMinima, which is returned even if it still overflows.
    if (!cabe(bajo)) {
        if (!reducir)
            return 1;
        bajo = kReduccionMinima;
        if (!cabe(bajo))
            return bajo;
    }
    if (cabe(kAmpliacionMaxima))
        return kAmpliacionMaxima;
    return Frontera(bajo, kAmpliacionMaxima, cabe);
}

QSizeF TableroExtendidoMinimo(const MedidasLugar& medidas, double altoLugar, const QSizeF& diseno, double finCampos)
{
    // The places shrink to altoLugar's share of their height, but not below kReduccionMinima.
    const double reduccion = std::max(kReduccionMinima, altoLugar / medidas.alto);
    const auto cabe = [&](double escala) {
        ParametrosDisposicion p = ParametrosTableroExtendido(escala, finCampos * escala);
        p.medidas = medidas;
        p.anchoVentana = p.anchoInterior = diseno.width() * escala;
        p.altoInterior = diseno.height() * escala;
        return CabeEnPanel(Escalados(p, reduccion));
    };
    // Searching from 1 toward 0 yields the smallest design scale that still fits; a design that
    // does not fit at full size comes back unchanged.
    if (!cabe(1))
        return diseno;
    return diseno * Frontera(1, 0, cabe);
}

} // namespace zeplar
