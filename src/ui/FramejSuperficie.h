#pragma once

#include "ui/Unidades.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QRegion>

namespace zeplar {

// A rectangle as (left, top, right, bottom): a shape drawn in it covers the columns
// left to right - 1 and the rows top to bottom - 1.
struct RectGdi {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const RectGdi&) const = default;
};

// Nearest integer, halves to the even neighbour.
int Redondear(double valor);

// Every channel the rounded mean of the two.
ColorBgr BlendColors(ColorBgr a, ColorBgr b);
// Line i of a run of n lines stepping from one colour to the other.
ColorBgr ColorDeLinea(ColorBgr inicio, ColorBgr fin, int i, int n);
// The text, shortened with "..." to fit the width; empty when not even one character fits.
QString FitCaption(const QString& texto, int ancho, const QFontMetrics& medidas);
// The pixels of a round rectangle with corner ellipses of the diameter.
QRegion RegionRedondeada(const RectGdi& rect, int diametro);

// The frame's drawing surface: an image, a line colour, a fill colour and a fill
// mode used by the rectangle calls, the font of the caption and the window's region.
class Superficie {
public:
    Superficie(QImage& imagen, const QPalette& paleta, const QFont& fuente);

    int W() const { return imagen_.width(); }
    int H() const { return imagen_.height(); }
    const QPalette& Paleta() const { return paleta_; }
    QFontMetrics Medidas() const;
    const QRegion& Region() const { return region_; }
    void PonerRegion(const QRegion& region) { region_ = region; }

    ColorBgr colorLinea = 0;
    ColorBgr colorRelleno = RGB(255, 255, 255);
    bool rellenoTransparente = false;

    void Limpiar(ColorBgr color);
    // Round rectangle (a plain one for diameter 0) in the line colour, filled
    // with the fill colour unless the fill mode is transparent.
    void RoundRect(const RectGdi& rect, int diametro);
    void Rellenar(const QRegion& region, ColorBgr color);
    // The text in the rect with the caption's text flags, background left as it is.
    void Texto(const QString& texto, const RectGdi& rect, int formato, ColorBgr color);
    // The rect's right and bottom moved to the extent of the word-wrapped text.
    RectGdi MedirTexto(const QString& texto, RectGdi rect) const;
    // The picture scaled to a square, with its own transparency.
    void Imagen(int x, int y, int lado, const QImage& imagen);

    void DrawLine(int x1, int y1, int x2, int y2, ColorBgr color);
    void DrawBox(int x, int y, int ancho, int alto, ColorBgr color);
    void DrawRoundBox(bool redondeada, int diametro, ColorBgr relleno, ColorBgr linea, const RectGdi& rect,
                      bool soloContorno = false);
    void DrawGradientBox(ColorBgr primero, ColorBgr segundo, int x, int y, int ancho, int alto, int tipo,
                         bool contorno, ColorBgr colorContorno, double factor);
    void DrawGrip(ColorBgr claro, ColorBgr oscuro, int altoBanda);
    void DrawCornerPixels(ColorBgr color);
    void DrawDisabledIcon(int x, int y, int ancho, int alto, const QImage& imagen);
    void ResetRegion();

private:
    QColor Color(ColorBgr color) const { return ColorDesdeBgr(color, paleta_); }
    void Apilados(int x1, int x2, int y0, int n, ColorBgr inicio, ColorBgr fin);
    void LadoALado(int y1, int y2, int x0, int n, ColorBgr inicio, ColorBgr fin);

    QImage& imagen_;
    QPalette paleta_;
    QPainter pintor_;
    QRegion region_;
};

} // namespace zeplar
