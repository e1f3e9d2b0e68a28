/*
 * Raster surface over a QImage with a QPainter. Rectangles include left and top but exclude right
 * and bottom. Tramos computes the columns of each row of a rectangle with elliptic corners;
 * RoundRect and RegionRedondeada both use it, so fills and regions cover the same pixels.
 * RoundRect reads the public colorRelleno, colorLinea and rellenoTransparente, which DrawRoundBox
 * sets before each call. Gradients are stacks of one-pixel lines whose colours are interpolated
 * per channel.
 */
#include "ui/FramejSuperficie.h"

#include "ui/FramejPropiedades.h"

#include <QtCore/QList>
#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

// The first and last column of each row of a round rectangle.
struct Tramo {
    // Both columns are included; derecha is at most rect.right - 1.
    int izquierda;
    int derecha;
};

// Returns one span per row from top to bottom - 1, and an empty list when the width or height is 0
// or less.
QList<Tramo> Tramos(const RectGdi& rect, int diametro)
{
    QList<Tramo> tramos;
    const int ancho = rect.right - rect.left;
    const int alto = rect.bottom - rect.top;
    if (ancho <= 0 || alto <= 0)
        return tramos;
    // The diameter is clamped to each side, so the corner semi-axes never exceed half the
    // rectangle, and a diameter of 0 gives square corners.
    const double a = std::clamp(diametro, 0, ancho) / 2.0;
    const double b = std::clamp(diametro, 0, alto) / 2.0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const double centro = y + 0.5;
        double dy = 0;
        if (centro < rect.top + b)
            dy = rect.top + b - centro;
        else if (centro > rect.bottom - b)
            dy = centro - (rect.bottom - b);
        Tramo tramo{rect.left, rect.right - 1};
        if (dy > 0 && a > 0) {
            const double dx = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
            // A column is kept when its pixel centre lies inside the curve, with 1e-9 as slack.
            // Example: a 10 by 10 box with diameter 10 has a = b = 5; the top row has dy = 4.5, dx
            // = 2.18, and keeps columns ceil(2.32) = 3 to floor(6.68) = 6.
            tramo.izquierda = int(std::ceil(rect.left + a - dx - 0.5 - 1e-9));
            tramo.derecha = int(std::floor(rect.right - a + dx - 0.5 + 1e-9));
        }
        tramos << tramo;
    }
    return tramos;
}

} // namespace

// Under the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
int Redondear(double valor) { return int(std::nearbyint(valor)); }

// Each channel is averaged and rounded: 100 and 255 give 177.5, which rounds to 178.
ColorBgr BlendColors(ColorBgr a, ColorBgr b)
{
    return RGB(Redondear((Rojo(a) + Rojo(b)) / 2.0), Redondear((Verde(a) + Verde(b)) / 2.0),
               Redondear((Azul(a) + Azul(b)) / 2.0));
}

ColorBgr ColorDeLinea(ColorBgr inicio, ColorBgr fin, int i, int n)
{
    // i = 0 would give inicio and i = n would give fin; the callers only pass 1 to n - 1, so n is
    // never 0 here.
    const auto canal = [i, n](int desde, int hasta) { return Redondear(desde + double(i) * (hasta - desde) / n); };
    return RGB(canal(Rojo(inicio), Rojo(fin)), canal(Verde(inicio), Verde(fin)), canal(Azul(inicio), Azul(fin)));
}

QString FitCaption(const QString& texto, int ancho, const QFontMetrics& medidas)
{
    if (medidas.horizontalAdvance(texto) <= ancho)
        return texto;
    const QString puntos = QStringLiteral("...");
    qsizetype n = texto.size();
    // Characters are dropped from the end until the text plus the dots fits. If not even one
    // character fits with them, the result is an empty string.
    while (n > 0 && medidas.horizontalAdvance(texto.left(n) + puntos) > ancho)
        --n;
    return n > 0 ? texto.left(n) + puntos : QString();
}

QRegion RegionRedondeada(const RectGdi& rect, int diametro)
{
    QRegion region;
    int y = rect.top;
    // The region is the union of one-pixel-high rows, so it matches RoundRect pixel for pixel.
    for (const Tramo& tramo : Tramos(rect, diametro))
        region += QRect(tramo.izquierda, y++, tramo.derecha - tramo.izquierda + 1, 1);
    return region;
}

Superficie::Superficie(QImage& imagen, const QPalette& paleta, const QFont& fuente)
    : imagen_(imagen), paleta_(paleta), pintor_(&imagen), region_(0, 0, imagen.width(), imagen.height())
{
    pintor_.setFont(fuente);
}

QFontMetrics Superficie::Medidas() const { return pintor_.fontMetrics(); }

void Superficie::Limpiar(ColorBgr color) { pintor_.fillRect(imagen_.rect(), Color(color)); }

void Superficie::RoundRect(const RectGdi& rect, int diametro)
{
    const QList<Tramo> tramos = Tramos(rect, diametro);
    const QColor relleno = Color(colorRelleno);
    const QColor linea = Color(colorLinea);
    for (qsizetype i = 0; i < tramos.size(); ++i) {
        const int y = rect.top + int(i);
        const Tramo& t = tramos[i];
        // The first and last rows are drawn entirely in the line colour.
        if (i == 0 || i == tramos.size() - 1) {
            pintor_.fillRect(QRect(t.izquierda, y, t.derecha - t.izquierda + 1, 1), linea);
            continue;
        }
        if (!rellenoTransparente)
            pintor_.fillRect(QRect(t.izquierda, y, t.derecha - t.izquierda + 1, 1), relleno);
        // The outline takes the columns that the rows above and below leave open.
        const Tramo& arriba = tramos[i - 1];
        const Tramo& abajo = tramos[i + 1];
        // Example: a row starting at column 3 under a row starting at 6 gets outline on columns 3
        // to 5; it is always at least one pixel and never past the row's end.
        const int finIzquierda = std::min(t.derecha, std::max({t.izquierda, arriba.izquierda - 1, abajo.izquierda - 1}));
        const int inicioDerecha = std::max(t.izquierda, std::min({t.derecha, arriba.derecha + 1, abajo.derecha + 1}));
        pintor_.fillRect(QRect(t.izquierda, y, finIzquierda - t.izquierda + 1, 1), linea);
        pintor_.fillRect(QRect(inicioDerecha, y, t.derecha - inicioDerecha + 1, 1), linea);
    }
}

void Superficie::Rellenar(const QRegion& region, ColorBgr color)
{
    const QColor relleno = Color(color);
    for (const QRect& rect : region)
        pintor_.fillRect(rect, relleno);
}

void Superficie::Texto(const QString& texto, const RectGdi& rect, int formato, ColorBgr color)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // Both DT_WORDBREAK and DT_SINGLELINE map to Qt flags; DT_CENTER wins over DT_RIGHT when both
    // are set.
    int banderas = formato & DT_WORDBREAK ? int(Qt::TextWordWrap) : 0;
    // Vertical centring holds for single lines only; other text starts at the top.
    if (formato & DT_SINGLELINE)
        banderas |= Qt::TextSingleLine | (formato & DT_VCENTER ? Qt::AlignVCenter : Qt::AlignTop);
    else
        banderas |= Qt::AlignTop;
    if (formato & DT_CENTER)
        banderas |= Qt::AlignHCenter;
    else if (formato & DT_RIGHT)
        banderas |= Qt::AlignRight;
    else
        banderas |= Qt::AlignLeft;
    pintor_.setPen(Color(color));
    pintor_.drawText(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), banderas, texto);
}

RectGdi Superficie::MedirTexto(const QString& texto, RectGdi rect) const
{
    // The width stays that of rect, the height comes from the wrapped text, and left and top are
    // kept. A negative width is treated as 0.
    const QRect medida = Medidas().boundingRect(QRect(rect.left, rect.top, std::max(0, rect.right - rect.left), 0),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    rect.right = rect.left + medida.width();
    rect.bottom = rect.top + medida.height();
    return rect;
}

void Superficie::Imagen(int x, int y, int lado, const QImage& imagen)
{
    if (lado <= 0 || imagen.isNull())
        return;
    // The picture is scaled to a square of lado pixels, ignoring its aspect ratio.
    pintor_.drawImage(x, y, imagen.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Superficie::DrawLine(int x1, int y1, int x2, int y2, ColorBgr color)
{
    const QColor tinta = Color(color);
    if (y1 == y2) {
        // The end point is excluded: DrawLine(10, 5, 3, 5) fills columns 4 to 10, and a
        // zero-length line draws nothing.
        if (x1 != x2)
            pintor_.fillRect(QRect(x2 > x1 ? x1 : x2 + 1, y1, std::abs(x2 - x1), 1), tinta);
        return;
    }
    if (x1 == x2) {
        pintor_.fillRect(QRect(x1, y2 > y1 ? y1 : y2 + 1, 1, std::abs(y2 - y1)), tinta);
        return;
    }
    // Slanted: every point of the line but the last.
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int pasoX = x2 > x1 ? 1 : -1, pasoY = y2 > y1 ? 1 : -1;
    // The usual integer error term: each step moves in x, in y or in both, whichever keeps the
    // error smallest.
    int error = dx - dy;
    for (int x = x1, y = y1; x != x2 || y != y2;) {
        pintor_.fillRect(QRect(x, y, 1, 1), tinta);
        const int doble = 2 * error;
        if (doble > -dy)
            error -= dy, x += pasoX;
        if (doble < dx)
            error += dx, y += pasoY;
    }
}

// Each edge leaves out its end point and the next edge starts there, so the outline closes;
// DrawBox(x, y, 1, 1) paints a 2 by 2 square.
void Superficie::DrawBox(int x, int y, int ancho, int alto, ColorBgr color)
{
    DrawLine(x, y, x + ancho, y, color);
    DrawLine(x + ancho, y, x + ancho, y + alto, color);
    DrawLine(x + ancho, y + alto, x, y + alto, color);
    DrawLine(x, y + alto, x, y, color);
}

// Transparency is reset afterwards, but both colours stay set for any later RoundRect call.
void Superficie::DrawRoundBox(bool redondeada, int diametro, ColorBgr relleno, ColorBgr linea, const RectGdi& rect,
                              bool soloContorno)
{
    colorRelleno = relleno;
    colorLinea = linea;
    rellenoTransparente = soloContorno;
    RoundRect(rect, redondeada ? diametro : 0);
    rellenoTransparente = false;
}

void Superficie::Apilados(int x1, int x2, int y0, int n, ColorBgr inicio, ColorBgr fin)
{
    // The rows start at y0 + 1, so row y0 is never drawn and n of 1 or less draws nothing.
    for (int i = 1; i < n; ++i)
        DrawLine(x1, y0 + i, x2, y0 + i, ColorDeLinea(inicio, fin, i, n));
}

void Superficie::LadoALado(int y1, int y2, int x0, int n, ColorBgr inicio, ColorBgr fin)
{
    for (int i = 1; i < n; ++i)
        DrawLine(x0 + i, y1, x0 + i, y2, ColorDeLinea(inicio, fin, i, n));
}

void Superficie::DrawGradientBox(ColorBgr primero, ColorBgr segundo, int x, int y, int ancho, int alto, int tipo,
                                 bool contorno, ColorBgr colorContorno, double factor)
{
    // A factor of 1 or less becomes 1.01, which keeps the divisions below finite.
    const double f = factor > 1 ? factor : 1.01;
    switch (tipo) {
    case 0:
        Apilados(x, x + ancho, y, alto, segundo, primero);
        break;
    case 1:
        LadoALado(y, y + alto, x, ancho, segundo, primero);
        break;
    case 2:
        // Type 2 with alto 22 and f 2.01: 11 rows go from primero to segundo, then from row y + 10
        // another 12 go back to primero. Types other than 0 to 3 draw only the outline.
        Apilados(x, x + ancho, y, Redondear(alto / f), primero, segundo);
        Apilados(x, x + ancho, Redondear(alto / f + y - 1), Redondear((f - 1) * alto / f + 1), segundo, primero);
        break;
    case 3:
        LadoALado(y, y + alto, x, Redondear(ancho / f), primero, segundo);
        LadoALado(y, y + alto, Redondear(ancho / f + x - 1), Redondear((f - 1) * ancho / f + 1), segundo, primero);
        break;
    default:
        break;
    }
    if (contorno)
        DrawBox(x, y, ancho, alto, colorContorno);
}

void Superficie::DrawGrip(ColorBgr claro, ColorBgr oscuro, int altoBanda)
{
    // Nine dot pairs four pixels apart make a block about 34 wide, centred across the surface and
    // vertically in the band. Each light 2 by 2 dot sits one pixel down and right of a dark one,
    // and the dark dot is painted over it.
    const int x0 = Redondear((W() - 34) / 2.0);
    const int y0 = Redondear((altoBanda - 2) / 2.0);
    for (int i = 0; i <= 8; ++i) {
        DrawBox(x0 + 4 * i + 1, y0 + 1, 1, 1, claro);
        DrawBox(x0 + 4 * i, y0, 1, 1, oscuro);
    }
}

void Superficie::DrawCornerPixels(ColorBgr color)
{
    const int w = W(), h = H();
    const QColor tinta = Color(color);
    // These are eight single pixels, each four pixels in from a corner along one of the two edges
    // that meet there.
    for (const QPoint& punto : {QPoint(0, 4), QPoint(4, 0), QPoint(w - 5, 0), QPoint(w - 1, 4), QPoint(0, h - 5),
                                QPoint(4, h - 1), QPoint(w - 5, h - 1), QPoint(w - 1, h - 5)})
        pintor_.fillRect(QRect(punto, QSize(1, 1)), tinta);
}

void Superficie::DrawDisabledIcon(int x, int y, int ancho, int alto, const QImage& imagen)
{
    if (ancho == 0 || alto == 0 || imagen.isNull())
        return;
    // A negative size takes the picture's own size; a size of zero draws nothing.
    if (ancho < 0)
        ancho = imagen.width();
    if (alto < 0)
        alto = imagen.height();
    // Black is transparent: an icon is drawn scaled over black, a bitmap as it is.
    QImage fuente(ancho, alto, QImage::Format_RGB32);
    fuente.fill(Qt::black);
    {
        QPainter pintor(&fuente);
        if (imagen.hasAlphaChannel())
            pintor.drawImage(0, 0, imagen.scaled(ancho, alto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            pintor.drawImage(0, 0, imagen);
    }
    QImage fondo = imagen_.copy(x, y, ancho, alto).convertToFormat(QImage::Format_RGB32);
    for (int fila = 0; fila < alto; ++fila) {
        for (int columna = 0; columna < ancho; ++columna) {
            const QRgb pixel = fuente.pixel(columna, fila);
            if ((pixel & 0xFFFFFF) == 0)
                continue;
            // Every pixel that is not black becomes grey over the background copied from the
            // surface; for example (200, 100, 50) gives 60 + 59 + 5.5 = 124.5, which rounds to
            // 124.
            const int gris = Redondear(Redondear(0.3 * qRed(pixel)) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel));
            fondo.setPixel(columna, fila, qRgb(gris, gris, gris));
        }
    }
    pintor_.drawImage(x, y, fondo);
}

void Superficie::ResetRegion()
{
    // The region returns to the full surface, and the transparent-fill flag is cleared for the
    // next drawing.
    region_ = QRegion(0, 0, W(), H());
    rellenoTransparente = false;
}

} // namespace zeplar
