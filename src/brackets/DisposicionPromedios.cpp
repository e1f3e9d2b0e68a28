/*
 * Works out the ranking window's layout from its inner size. The top pane shrinks by one scale
 * when the window is narrower than the fields and buttons need. Both button rows are placed
 * right-aligned at design coordinates and then scaled, and the grid takes the height left below
 * the pane.
 */
#include "brackets/DisposicionPromedios.h"

#include <algorithm>

namespace zeplar {

DisposicionPromedios DisponerPromedios(double anchoInterior, double altoInterior, double finCampos)
{
    using D = DisposicionPromedios;
    D d;
    const double paso = D::kAnchoBoton + D::kSeparacion;
    // Each button takes 1260 with its gap, and the last gap is not needed, so necesario is
    // finCampos + 5400. With finCampos 4600 that is 10000, and an inner width of 8000 gives escala
    // 0.8.
    const double necesario = finCampos + D::kHolgura + D::kBotonesFila * paso - D::kSeparacion + D::kMargenDerecho;
    // A width of zero or less, or one already wide enough, keeps escala 1, so the pane is never
    // enlarged.
    if (anchoInterior > 0 && anchoInterior < necesario)
        d.escala = anchoInterior / necesario;
    // The buttons stand right-aligned in the pane as wide as the window at design size.
    const double anchoDiseno = std::max(anchoInterior, 0.0) / d.escala;
    for (int i = 0; i < D::kBotonesFila; ++i) {
        // Index 0 is the rightmost button, and each next index moves one step left.
        const double izquierda = anchoDiseno - D::kMargenDerecho - D::kAnchoBoton - i * paso;
        d.fila1[i] = EnEscala(QRectF(izquierda, D::kArribaFila1, D::kAnchoBoton, D::kAltoBoton), d.escala);
        d.fila2[i] = EnEscala(QRectF(izquierda, D::kArribaFila2, D::kAnchoBoton, D::kAltoBoton), d.escala);
    }
    d.panel = QRectF(0, 0, std::max(anchoInterior, 0.0), D::kAltoPanel * d.escala);
    // A window shorter than the scaled pane gives a grid of zero height rather than a negative
    // one.
    d.grilla = QRectF(0, d.panel.bottom(), d.panel.width(), std::max(0.0, altoInterior - d.panel.height()));
    return d;
}

QRectF EnEscala(const QRectF& diseno, double escala)
{
    return QRectF(diseno.topLeft() * escala, diseno.size() * escala);
}

} // namespace zeplar
