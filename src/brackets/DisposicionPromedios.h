#pragma once

#include <QtCore/QRectF>

#include <array>

namespace zeplar {

// The ranking list's window, in twips: a top pane with the list's fields at
// their design places on the left and two rows of four buttons aligned to its
// right edge, and the grid below it, which takes the rest of the window. A
// window narrower than the pane needs draws the whole pane (places, sizes and
// texts) smaller in proportion, so that every field and button stays in sight
// and whole; the pane is never drawn larger than designed.
struct DisposicionPromedios {
    static constexpr double kAltoPanel = 1710;
    static constexpr double kAnchoBoton = 1200;
    static constexpr double kAltoBoton = 495;
    static constexpr double kSeparacion = 60;     // between two buttons of a row
    static constexpr double kMargenDerecho = 300; // right of the last button
    static constexpr double kHolgura = 120;       // between the fields and the buttons
    static constexpr double kArribaFila1 = 240;
    static constexpr double kArribaFila2 = 900;
    static constexpr int kBotonesFila = 4;

    // Of everything in the pane, texts included: 1 at design size.
    double escala = 1;
    QRectF panel;
    QRectF grilla;
    // Right to left: the top row (Salir, Importar, Imprimir, Agregar) and the
    // second row (Competir, Resultados, Reset, Eliminar).
    std::array<QRectF, kBotonesFila> fila1;
    std::array<QRectF, kBotonesFila> fila2;
};

// The layout for the window's inside; finCampos is where the pane's fields end
// at design size.
DisposicionPromedios DisponerPromedios(double anchoInterior, double altoInterior, double finCampos);

// A place of the pane at design size as drawn at the scale.
QRectF EnEscala(const QRectF& diseno, double escala);

} // namespace zeplar
