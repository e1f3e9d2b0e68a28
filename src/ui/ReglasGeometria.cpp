/*
 * Pure geometry for placing windows. It centres a window in twips, either beside the main window's
 * side bar or on any area, and it tests whether a pixel rectangle still overlaps some area enough
 * to be grabbed.
 */
#include "ui/ReglasGeometria.h"

#include <algorithm>

namespace zeplar {

namespace {

// Border allowances of the main window, in twips.
constexpr float kMargenConBarra = 90;
constexpr float kMargenSinBarra = 60;

} // namespace

PuntoTwips CentroEnPrincipal(float ancho, float alto, float anchoPrincipal, float altoClientePrincipal,
                             bool barraVisible, float anchoBarra)
{
    // With the bar visible, the bar's width and the larger margin come off before halving. For
    // example, main 12000, bar 2000 and child 6000 give (12000-2000-6000-90)/2 = 1955.
    const float izquierda = barraVisible ? (anchoPrincipal - anchoBarra - ancho - kMargenConBarra) / 2
                                         : (anchoPrincipal - (ancho + kMargenSinBarra)) / 2;
    return {izquierda, (altoClientePrincipal - alto) / 2};
}

PuntoTwips CentroEnZona(float ancho, float alto, float izquierdaZona, float arribaZona, float anchoZona,
                        float altoZona)
{
    return {izquierdaZona + (anchoZona - ancho) / 2, arribaZona + (altoZona - alto) / 2};
}

bool GeometriaAlAlcance(const QRect& ventana, const QList<QRect>& zonas)
{
    if (ventana.isEmpty())
        return false;
    // A window smaller than the grip only needs to overlap by its own size.
    const int anchoAgarre = std::min(kAgarreVentana, ventana.width());
    const int altoAgarre = std::min(kAgarreVentana, ventana.height());
    return std::any_of(zonas.begin(), zonas.end(), [&](const QRect& zona) {
        const QRect comun = ventana.intersected(zona);
        return comun.width() >= anchoAgarre && comun.height() >= altoAgarre;
    });
}

} // namespace zeplar
