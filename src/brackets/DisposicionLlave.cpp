#include "brackets/DisposicionLlave.h"

#include "ui/Unidades.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

constexpr double kMargenPodio = 1000; // podium places from the right edge
constexpr double kMargenBotones = 300;
constexpr double kEntreBotones = 60;
constexpr double kAnchoBoton = 975, kAltoBoton = 465;
constexpr double kArribaBotones = 60, kArribaExtended = 570;

// Halves go to the even neighbour.
double RedondearPar(double valor)
{
    return std::nearbyint(valor);
}

// The first column in play of a smaller bracket stands at this fraction of
// the window width.
double DivisorPrimeraColumna(qint16 sbase)
{
    switch (sbase) {
    case 16: return 8;
    case 8: return 5;
    case 4: return 4;
    case 2: return 3;
    default: return 0;
    }
}

} // namespace

MedidasLugar MedidasUsables(double alto, double ancho, double fuente, double multiplicador)
{
    const MedidasLugar porDefecto;
    return {alto > 0 ? alto : porDefecto.alto, ancho > 0 ? ancho : porDefecto.ancho,
            fuente > 0 ? fuente : porDefecto.fuente, multiplicador > 0 ? multiplicador : porDefecto.multiplicador};
}

ParametrosDisposicion ParametrosTableroExtendido(double escala, double finCampos)
{
    const double e = std::min(escala, 1.0);
    ParametrosDisposicion p;
    p.arribaTitulos = std::max(540 * e, finCampos + 30 * e);
    p.altoTitulos *= e;
    p.altoEncabezado = std::max(1110 * e, p.arribaTitulos + p.altoTitulos + 120 * e);
    p.arribaCol1 = 60;
    p.arribasPodio = {480, 1290, 2130, 3000};
    p.arribasEtiquetas = {181, 1051, 1891, 2761};
    p.botones = false;
    return p;
}

bool SeDispone(bool redimensionActiva, qint32 competidores)
{
    return redimensionActiva && competidores <= kMaximoDispuesto;
}

DisposicionTablero Disponer(const ParametrosDisposicion& p)
{
    DisposicionTablero d;
    const double h = p.medidas.alto;
    const double w = p.medidas.ancho;
    const double fs = p.medidas.fuente;
    const int primera = PrimeraColumnaEnJuego(p.sbase);

    d.encabezado = QRectF(0, 0, p.anchoInterior, p.altoEncabezado);
    d.panel = QRectF(0, p.altoEncabezado, p.anchoInterior, std::max(0.0, p.altoInterior - p.altoEncabezado));

    // Column by column: the top of the first place, the step between places and the left.
    std::array<double, kColumnasLlave> arriba{}, paso{}, izquierda{};
    arriba[0] = RedondearPar(p.arribaCol1);
    paso[0] = h;
    izquierda[0] = p.izquierdaCol1;
    arriba[1] = arriba[0] + RedondearPar(h / 2);
    paso[1] = 2 * h;
    for (int c = 2; c < kColumnasLlave; ++c) {
        arriba[c] = arriba[c - 1] + paso[c - 1] / 2;
        paso[c] = 2 * paso[c - 1];
    }
    for (int c = 1; c < kColumnasLlave; ++c)
        izquierda[c] = c == primera ? p.anchoVentana / DivisorPrimeraColumna(p.sbase) : izquierda[c - 1] + w + p.separacion;

    // Places of the columns in play and the winner's grow by the multiplier
    // (downwards: their tops stay); Col1 and the podium never do.
    const double factor = primera > 0 ? p.medidas.multiplicador : 1.0;
    for (int c = 0; c < kColumnasLlave; ++c) {
        const bool agrandada = c > 0 && c >= primera;
        const double alto = agrandada ? h * factor : h;
        d.fuenteColumna[c] = agrandada ? fs * factor : fs;
        for (int k = 0; k < kLugaresColumna[c]; ++k)
            d.columnas[c].append(QRectF(izquierda[c], arriba[c] + k * paso[c], w, alto));
        d.titulos[c] = QRectF(izquierda[c], p.arribaTitulos, w, p.altoTitulos);
    }
    const double izquierdaFin = izquierda[4] + w + p.separacion;
    d.colFin = QRectF(izquierdaFin, arriba[4] + 8 * h, w, h * factor);
    d.fuenteFin = fs * factor;
    d.titulos[kColumnasLlave] = QRectF(izquierdaFin, p.arribaTitulos, w, p.altoTitulos);

    // Connectors: the stubs where the pairs of Col1 touch, then for each later
    // column a vertical line down its middle from the bottom of a pair's upper
    // place and a horizontal one from there to the next column.
    for (int j = 0; j < kLugaresColumna[0] / 2; ++j) {
        const double y = arriba[0] + 2 * j * h + h;
        const double x = izquierda[0] + w;
        d.conectores.append({QLineF(x, y, x + p.separacion, y), 0 >= primera});
    }
    for (int c = 1; c < kColumnasLlave; ++c) {
        const double medio = izquierda[c] + w / 2;
        const double fin = izquierda[c] + w + p.separacion;
        for (int j = 0; j < kLugaresColumna[c] / 2; ++j) {
            const double arribaPar = arriba[c] + 2 * j * paso[c];
            const double y = arribaPar + (paso[c] + h) / 2;
            d.conectores.append({QLineF(medio, arribaPar + h, medio, arribaPar + h + paso[c]), c >= primera});
            d.conectores.append({QLineF(medio, y, fin, y), c >= primera});
        }
    }

    // The podium stands at the right edge; where it would reach the winner's
    // place, under the winner's place instead, so a narrow window shows it.
    double izquierdaPodio = p.anchoInterior - p.anchoPodio - kMargenPodio;
    double bajarPodio = 0;
    if (izquierdaPodio < d.colFin.right() + kMargenBotones) {
        izquierdaPodio = d.colFin.left();
        bajarPodio = d.colFin.bottom() + 2 * p.separacion - p.arribasEtiquetas[0];
    }
    for (int i = 0; i < 4; ++i) {
        d.podio[i] = QRectF(izquierdaPodio, p.arribasPodio[i] + bajarPodio, p.anchoPodio, p.altoPodio);
        d.etiquetasPodio[i] =
            QRectF(izquierdaPodio, p.arribasEtiquetas[i] + bajarPodio, p.anchoEtiqueta, p.altoEtiqueta);
    }

    if (p.botones) {
        double izquierdaBoton = p.anchoInterior - kAnchoBoton - kMargenBotones;
        for (int b = kBotonSalir; b >= kBotonAgregar; --b) {
            d.botones[b] = QRectF(izquierdaBoton, kArribaBotones, kAnchoBoton, kAltoBoton);
            izquierdaBoton -= kAnchoBoton + kEntreBotones;
        }
        d.extended = QRectF(p.anchoInterior - kAnchoBoton - kMargenBotones, kArribaExtended, kAnchoBoton, kAltoBoton);
    }

    for (int c = primera; c < kColumnasLlave; ++c)
        d.fondo = std::max(d.fondo, d.columnas[c].last().bottom());
    d.fondo = std::max({d.fondo, d.colFin.bottom(), d.podio[3].bottom()});
    return d;
}

QRect EnPixeles(const QRectF& twips, double bajar)
{
    return QRect(TwipsAPixeles(twips.left()), TwipsAPixeles(twips.top() + bajar), TwipsAPixeles(twips.width()),
                 TwipsAPixeles(twips.height()));
}

} // namespace zeplar
