/*
 * Loads a picture file and draws it onto a new canvas of a computed size. TamanoEscalado turns the
 * request into pixels, and RectanguloDibujo places the picture on the canvas. CargarImagenEscalada
 * fills the background and draws the smoothly scaled image. CargarImagenProporcional loads twice:
 * first a tenth-size copy, whose shape gives the height for the width asked.
 */
#include "ui/ImagenesEscaladas.h"

#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <cmath>

namespace zeplar {

namespace {

int RedondearAlPar(double valor)
{
    // Under the default rounding mode, std::nearbyint sends halves to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(valor));
}

} // namespace

std::optional<QSize> TamanoEscalado(QSize imagen, int ancho, int alto)
{
    const int iw = imagen.width();
    const int ih = imagen.height();
    if (iw < 1 || ih < 1)
        return std::nullopt;
    // Clamping comes before the special cases, so 0 and -1 always survive it.
    if (iw < ancho)
        ancho = iw;
    if (ih < alto)
        alto = ih;
    if (ancho == 0 && alto == 0) {
        // Example: a 300 x 200 picture asked at 0 x 0 gives 30 x 20. A 4 x 4 picture gives 0 x 0
        // and fails the check below.
        ancho = RedondearAlPar(iw / 10.0);
        alto = RedondearAlPar(ih / 10.0);
    }
    if (ancho == -1 || alto == -1) {
        ancho = iw;
        alto = ih;
    }
    if (ancho < 1 || alto < 1)
        return std::nullopt;
    return QSize(ancho, alto);
}

QRect RectanguloDibujo(QSize imagen, QSize lienzo, bool mantenerProporcion)
{
    if (!mantenerProporcion || imagen.isEmpty() || lienzo.isEmpty())
        return QRect(QPoint(0, 0), lienzo);
    const double ri = double(imagen.width()) / imagen.height();
    const double rd = double(lienzo.width()) / lienzo.height();
    // Example: a 200 x 100 picture (ri 2) on a 100 x 100 canvas (rd 1) takes the full width. Its
    // height is 50, placed at y 25.
    const int dw = rd < ri ? lienzo.width() : RedondearAlPar(lienzo.height() * ri);
    const int dh = rd < ri ? RedondearAlPar(lienzo.width() / ri) : lienzo.height();
    return QRect(RedondearAlPar((lienzo.width() - dw) / 2.0), RedondearAlPar((lienzo.height() - dh) / 2.0), dw, dh);
}

bool RutaDeImagen(const QString& archivo)
{
    const qsizetype separador = qMax(archivo.lastIndexOf(u'\\'), archivo.lastIndexOf(u'/'));
    // A separator with at least one character after it: "C:\a.png" passes, while "a.png" and
    // "C:\fotos\" fail.
    return separador >= 0 && archivo.size() - separador >= 2;
}

QPixmap CargarImagenEscalada(const QString& archivo, int ancho, int alto, ColorBgr colorFondo,
                             bool mantenerProporcion, bool sinFondo)
{
    if (!RutaDeImagen(archivo))
        return {};
    QImageReader lector(archivo);
    // Applies the file's orientation metadata before the size is taken.
    lector.setAutoTransform(true);
    const QImage imagen = lector.read();
    const std::optional<QSize> tamano = TamanoEscalado(imagen.size(), ancho, alto);
    if (imagen.isNull() || !tamano)
        return {};

    QImage lienzo(*tamano, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(sinFondo ? QColor(Qt::transparent) : ColorDesdeBgr(colorFondo, QPalette()));
    const QRect destino = RectanguloDibujo(imagen.size(), *tamano, mantenerProporcion);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is first scaled to exactly the destination size, so drawImage places it without
    // further stretching.
    pintor.drawImage(destino, imagen.scaled(destino.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pintor.end();
    return QPixmap::fromImage(lienzo);
}

QPixmap CargarImagenProporcional(const QString& archivo, int ancho, ColorBgr colorFondo)
{
    const QPixmap muestra = CargarImagenEscalada(archivo, 0, 0, colorFondo, false, false);
    if (muestra.isNull())
        return {};
    // Example: a 30 x 20 sample with ancho 120 gives alto 80. The second load still caps each side
    // at the picture's own size.
    const int alto = RedondearAlPar(double(ancho) * muestra.height() / muestra.width());
    return CargarImagenEscalada(archivo, ancho, alto, colorFondo, false, false);
}

} // namespace zeplar
