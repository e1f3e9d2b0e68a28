#include "forms/CifrasJuezPantalla.h"

#include <QtCore/QtMath>

#include <algorithm>

namespace zeplar {

namespace {

// The frame's design, twips.
constexpr double kAncho = 3200;
constexpr double kAlto = 3630;
constexpr double kTiraArriba = 30, kTiraAlto = 375, kTiraMargen = 30;
constexpr double kCifrasIzquierda = 120, kCifrasDerecha = 140, kCifrasEntre = 60, kCifraAncho = 1440;
constexpr std::array<double, 3> kFilas = {330, 1410, 2505};
constexpr double kFilaAlto = 945;
constexpr double kLinea = 2460, kLineaMargen = 60, kLineaAlto = 15;
// The design's space between the two columns is about the space between two
// digits of a figure, so that a figure that fills its box would read as one
// number with its neighbour: the columns stand at least this part of a
// figure's width apart.
constexpr double kParteEntre = 1.0 / 6;

} // namespace

CajasJuezPantalla CajasJuez(const QSize& marco, int hueco)
{
    const double fx = marco.width() / kAncho;
    const double fy = marco.height() / kAlto;
    const auto x = [fx](double twips) { return qRound(twips * fx); };
    const auto y = [fy](double twips) { return qRound(twips * fy); };
    const int ancho = marco.width();
    CajasJuezPantalla c;

    // The strips meet in the middle of the frame.
    const int mitad = ancho / 2;
    c.tiraAzul = QRect(x(kTiraMargen), y(kTiraArriba), mitad - x(kTiraMargen), std::max(1, y(kTiraAlto)));
    c.tiraRoja = QRect(mitad, c.tiraAzul.y(), ancho - x(kTiraMargen) - mitad, c.tiraAzul.height());

    // Two columns of one width, apart from each other and from the frame's sides.
    const int izquierda = std::max(hueco, x(kCifrasIzquierda));
    const int derecha = std::max(hueco, x(kCifrasDerecha));
    const int entre = std::max({hueco, x(kCifrasEntre), x(kCifraAncho * kParteEntre)});
    const int columna = std::max(1, (ancho - izquierda - derecha - entre) / 2);
    // The rows where the design puts them, the first under the strips, each
    // ending the gap above the next one, the last inside the frame.
    std::array<int, 3> arriba{};
    for (size_t f = 0; f < kFilas.size(); ++f)
        arriba[f] = y(kFilas[f]);
    arriba[0] = std::max(arriba[0], c.tiraAzul.bottom() + 1);
    for (size_t f = 0; f < kFilas.size(); ++f) {
        const int tope = f + 1 < kFilas.size() ? arriba[f + 1] - hueco : marco.height();
        const int abajo = std::min(y(kFilas[f] + kFilaAlto), tope);
        const int alto = std::max(1, abajo - arriba[f]);
        c.azul[f] = QRect(izquierda, arriba[f], columna, alto);
        c.rojo[f] = QRect(izquierda + columna + entre, arriba[f], columna, alto);
    }

    // The line where the design puts it, kept in the space above the totals.
    const int grueso = std::max(1, y(kLineaAlto));
    const int linea = std::max(c.azul[1].bottom() + 1, std::min(y(kLinea), arriba[2] - grueso));
    c.linea = QRect(x(kLineaMargen), linea, ancho - 2 * x(kLineaMargen), grueso);
    return c;
}

} // namespace zeplar
