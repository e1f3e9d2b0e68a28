/*
 * Chooses where windows go among the desktop's monitors. MonitoresDelSistema lists the screens'
 * geometries and flags the primary one. MonitorSecundario and MonitorMasCercano pick monitors by
 * 1-based index, with 0 meaning none. PosicionEnMonitorSecundario works in twips relative to the
 * primary screen, using llega to turn a candidate place back into pixels and test it with
 * MonitorMasCercano. CentrarEnMonitorSecundario performs the conversions to twips and back.
 * LugarJuntoAlOperador splits a screen around the operator's window and keeps the part that fits
 * the largest display.
 */
#include "ui/Monitores.h"

#include "ui/Unidades.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace zeplar {

QList<Monitor> MonitoresDelSistema()
{
    QList<Monitor> monitores;
    const QScreen* primaria = QGuiApplication::primaryScreen();
    for (const QScreen* pantalla : QGuiApplication::screens())
        monitores.append({pantalla->geometry(), pantalla == primaria});
    return monitores;
}

int MonitorSecundario(const QList<Monitor>& monitores)
{
    // Keeps overwriting the index, so the last non-primary monitor wins: with [primary, A, B] the
    // result is 3.
    int indice = 0;
    for (int i = 0; i < monitores.size(); ++i)
        if (!monitores.at(i).principal)
            indice = i + 1;
    return indice;
}

namespace {

// Area as a 64-bit value so that large rectangles do not overflow int; an empty rectangle counts
// as 0.
qint64 PixelesDe(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// Squared distance in pixels between two rectangles; 0 when they meet.
qint64 DistanciaCuadrada(const QRect& r, const QRect& ventana)
{
    // Each axis gap is the larger of the two one-sided gaps, or 0 when the ranges overlap.
    const qint64 dx = std::max({qint64(r.left()) - ventana.right(), qint64(ventana.left()) - r.right(), qint64(0)});
    const qint64 dy = std::max({qint64(r.top()) - ventana.bottom(), qint64(ventana.top()) - r.bottom(), qint64(0)});
    return dx * dx + dy * dy;
}

Monitor Principal(const QList<Monitor>& monitores)
{
    for (const Monitor& monitor : monitores)
        if (monitor.principal)
            return monitor;
    // When no monitor is flagged, the first one is used; an empty list gives a default Monitor
    // with an empty rectangle.
    return monitores.value(0);
}

} // namespace

int MonitorMasCercano(const QList<Monitor>& monitores, const QRect& ventana)
{
    int mejor = 0;
    qint64 mayorComun = 0;
    // First pass: the largest overlap wins, and a strictly greater test keeps the earlier monitor
    // on ties.
    for (int i = 0; i < monitores.size(); ++i) {
        const qint64 comun = PixelesDe(monitores.at(i).rectangulo.intersected(ventana));
        if (comun > mayorComun) {
            mayorComun = comun;
            mejor = i + 1;
        }
    }
    // A window that overlaps no monitor falls through to the distance pass.
    if (mejor)
        return mejor;
    qint64 menorDistancia = -1;
    // Second pass: the smallest squared distance wins, and ties again keep the earlier monitor; an
    // empty list leaves 0.
    for (int i = 0; i < monitores.size(); ++i) {
        const qint64 distancia = DistanciaCuadrada(monitores.at(i).rectangulo, ventana);
        if (menorDistancia < 0 || distancia < menorDistancia) {
            menorDistancia = distancia;
            mejor = i + 1;
        }
    }
    return mejor;
}

qint64 DividirEntero(double a, qint64 b)
{
    // nearbyint in the default rounding mode sends halves to even, and integer division truncates;
    // for example (-7.5, 2) rounds to -8 and gives -4.
    return qint64(std::nearbyint(a)) / b;
}

std::optional<QPoint> PosicionEnMonitorSecundario(const QList<Monitor>& monitores, const QSize& ventana,
                                                  bool maximizada, double tx, double ty)
{
    if (monitores.size() < 2 || maximizada)
        return std::nullopt;
    const QRect primaria = Principal(monitores).rectangulo;
    // The primary screen's size converted to twips.
    const double anchoPantalla = primaria.width() * tx;
    const double altoPantalla = primaria.height() * ty;
    const int W = ventana.width();
    const int H = ventana.height();

    const int n = MonitorSecundario(monitores);
    // Turns a place given in twips back into a pixel rectangle offset from the primary's top-left,
    // and accepts it only if the target monitor is the one it would land on.
    const auto llega = [&](double izquierda, double arriba) {
        const QRect lugar(primaria.topLeft() + QPoint(int(std::lround(izquierda / tx)), int(std::lround(arriba / ty))),
                          QSize(int(std::lround(W / tx)), int(std::lround(H / ty))));
        return n > 0 && MonitorMasCercano(monitores, lugar) == n;
    };
    if (n > 0) {
        const QRect destino = monitores.at(n - 1).rectangulo;
        const double anchoDestino = std::nearbyint(tx * destino.width());
        const double altoDestino = std::nearbyint(ty * destino.height());
        // A third of the spare height above the window: with ty 15, a height of 1080 px and H
        // 6000, (16200 - 6000) / 3 gives 3400.
        const double arriba = double(DividirEntero(altoDestino - H, 3));
        // Placed past the primary's right edge and centred in the target's width: with 1920 px
        // screens, tx 15 and W 9000, 28800 + 9900 gives 38700 twips.
        const double aDerecha = anchoPantalla + double(DividirEntero(anchoDestino - W, 2));
        if (llega(aDerecha, arriba))
            return QPoint(int(std::lround(aDerecha)), int(arriba));
        // Mirrors the same offset to the left of the primary, for a target that lies on its left.
        const double aIzquierda = double(DividirEntero(anchoDestino - W, 2)) - anchoPantalla;
        if (llega(aIzquierda, arriba))
            return QPoint(int(std::lround(aIzquierda)), int(arriba));
    }
    // Fallback, also used when no monitor is non-primary: centred across the primary and a third
    // of the way down.
    return QPoint(int(DividirEntero(anchoPantalla - W, 2)), int(DividirEntero(altoPantalla - H, 3)));
}

void CentrarEnMonitorSecundario(QWidget* ventana)
{
    const QList<Monitor> monitores = MonitoresDelSistema();
    // Twips per pixel comes from the twips per inch divided by the screen's dots per inch; the
    // same value serves both axes.
    const double twipsPorPixel = TwipsPorPulgada / PuntosPorPulgada();
    const QSize tamano(PixelesATwips(ventana->width()), PixelesATwips(ventana->height()));
    const std::optional<QPoint> lugar =
        PosicionEnMonitorSecundario(monitores, tamano, ventana->isMaximized(), twipsPorPixel, twipsPorPixel);
    if (!lugar)
        return;
    // Converts the twip offset back to pixels and adds it to the primary's top-left corner,
    // because the result is relative to that corner.
    ventana->move(Principal(monitores).rectangulo.topLeft() +
                  QPoint(TwipsAPixeles(lugar->x()), TwipsAPixeles(lugar->y())));
}

QRect LugarJuntoAlOperador(const QRect& pantalla, const QRect& operador, const MedidasPantalla& medidas,
                           const QRect& cubrible)
{
    const QSize& diseno = medidas.diseno;
    if (pantalla.isEmpty() || diseno.isEmpty())
        return {};
    QList<QRect> partes;
    // Only the part of the operator's window that lies on this screen cuts the screen up.
    const QRect ocupado = operador.intersected(pantalla);
    if (ocupado.isEmpty()) {
        partes.append(pantalla);
    } else {
        // QRect's right and bottom edges are inclusive, hence the +1 and -1 to start the strips
        // just outside the occupied part; the four strips lie to the right, left, below and above
        // it.
        partes.append(QRect(QPoint(ocupado.right() + 1, pantalla.top()), pantalla.bottomRight()));
        partes.append(QRect(pantalla.topLeft(), QPoint(ocupado.left() - 1, pantalla.bottom())));
        partes.append(QRect(QPoint(pantalla.left(), ocupado.bottom() + 1), pantalla.bottomRight()));
        partes.append(QRect(pantalla.topLeft(), QPoint(pantalla.right(), ocupado.top() - 1)));
        // The coverable area is a candidate as well, limited to the screen.
        partes.append(cubrible.intersected(pantalla));
    }
    QRect mejor;
    for (const QRect& parte : std::as_const(partes)) {
        // The frame is removed first, so that the design and minimum sizes apply to the inside.
        const QRect adentro = parte.marginsRemoved(medidas.marco);
        if (adentro.isEmpty())
            continue;
        // Limited to the smaller of the part and the design, then fitted at the design's
        // proportions: a design of 800x600 in a part of 1000x450 is bounded to 800x450 and scaled
        // to 600x450.
        const QSize tamano = diseno.scaled(adentro.size().boundedTo(diseno), Qt::KeepAspectRatio);
        if (tamano.width() < medidas.minimo.width() || tamano.height() < medidas.minimo.height())
            continue;
        // Inside areas are compared; mejor starts null and counts as 0, and a strictly greater
        // test keeps the earlier part on ties.
        if (PixelesDe(QRect(QPoint(), tamano)) > PixelesDe(mejor.marginsRemoved(medidas.marco))) {
            QRect lugar(QPoint(), tamano);
            lugar.moveCenter(adentro.center());
            mejor = lugar.marginsAdded(medidas.marco);
        }
    }
    return mejor;
}

void PrepararPantalla(QWidget* ventana)
{
    // Setting the window flags hides the widget, so it must be shown again after this call.
    ventana->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ventana->setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace zeplar
