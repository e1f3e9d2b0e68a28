#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>

namespace zeplar {

// A window's top-left corner in twips.
struct PuntoTwips {
    float izquierda = 0;
    float arriba = 0;
};

// A child of the main window, w x h twips, centred in the main window's client
// area beside its side bar. The main window's width is its outer width.
PuntoTwips CentroEnPrincipal(float ancho, float alto, float anchoPrincipal, float altoClientePrincipal,
                             bool barraVisible, float anchoBarra);
// A window of w x h twips centred on an area (a screen, a reference window).
PuntoTwips CentroEnZona(float ancho, float alto, float izquierdaZona, float arribaZona, float anchoZona,
                        float altoZona);

// Pixels of a window that must lie on one area for the window to be reachable.
constexpr int kAgarreVentana = 32;

// True when the window shares at least a grip (kAgarreVentana square, or the whole
// window when it is smaller) with one of the areas. An empty window never does.
bool GeometriaAlAlcance(const QRect& ventana, const QList<QRect>& zonas);

} // namespace zeplar
