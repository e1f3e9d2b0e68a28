/*
 * Paints composed report pages on a paged device. PrepararPapel first sets the paper from the
 * template. DibujarReporte then opens one painter for all pages, scales each piece from
 * millimetres to device dots, and draws it as text, a line or a picture. GuardarReportePdf chains
 * both steps on a PDF writer.
 */
#include "ui/ReporteDibujo.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImageReader>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

namespace zeplar {

namespace {

constexpr double kMilimetrosPorPulgada = 25.4;
constexpr double kGrosorLinea = 0.3; // mm

Qt::Alignment Horizontal(AlineacionReporte alineacion)
{
    switch (alineacion) {
    case AlineacionReporte::Centro: return Qt::AlignHCenter;
    case AlineacionReporte::Derecha: return Qt::AlignRight;
    case AlineacionReporte::Izquierda: break;
    }
    // Izquierda breaks out of the switch to this left alignment.
    return Qt::AlignLeft;
}

// Millimetres to the device's dots.
class Escala {
public:
    explicit Escala(const QPaintDevice& papel)
        : x_(papel.logicalDpiX() / kMilimetrosPorPulgada), y_(papel.logicalDpiY() / kMilimetrosPorPulgada)
    {
    }
    QRectF operator()(const QRectF& mm) const { return {mm.x() * x_, mm.y() * y_, mm.width() * x_, mm.height() * y_}; }
    // Line thickness follows the horizontal factor only.
    double Grosor() const { return kGrosorLinea * x_; }

private:
    double x_;
    double y_;
};

void DibujarTexto(QPainter& pintor, const QRectF& lugar, const PiezaReporte& pieza)
{
    QFont fuente(pieza.fuente.familia);
    fuente.setPointSizeF(pieza.fuente.puntos);
    fuente.setBold(pieza.fuente.negrita);
    pintor.setFont(fuente);
    // Eliding uses the device's metrics, so the cut matches the printed size rather than the
    // screen's.
    const QString texto = QFontMetricsF(fuente, pintor.device()).elidedText(pieza.texto, Qt::ElideRight, lugar.width());
    pintor.drawText(lugar, int(Horizontal(pieza.alineacion) | Qt::AlignVCenter | Qt::TextSingleLine), texto);
}

void DibujarImagen(QPainter& pintor, const QRectF& lugar, const PiezaReporte& pieza)
{
    QImageReader lector(pieza.texto);
    // Applies the orientation stored in the image, such as a photo's rotation tag.
    lector.setAutoTransform(true);
    const QImage imagen = lector.read();
    if (imagen.isNull())
        return;
    // The picture is scaled to the largest size that fits the place and keeps its proportions. It
    // stays at the place's top, and only its horizontal position follows the alignment.
    const QSizeF tamano = QSizeF(imagen.size()).scaled(lugar.size(), Qt::KeepAspectRatio);
    double izquierda = lugar.left();
    if (pieza.alineacion == AlineacionReporte::Centro)
        izquierda += (lugar.width() - tamano.width()) / 2;
    else if (pieza.alineacion == AlineacionReporte::Derecha)
        izquierda = lugar.right() - tamano.width();
    pintor.drawImage(QRectF(QPointF(izquierda, lugar.top()), tamano), imagen);
}

} // namespace

void PrepararPapel(QPagedPaintDevice& papel, const PlantillaReporte& plantilla)
{
    papel.setPageLayout(QPageLayout(QPageSize(plantilla.tamano), plantilla.orientacion, plantilla.margenes,
                                    QPageLayout::Millimeter));
}

bool DibujarReporte(QPagedPaintDevice& papel, const QList<PaginaReporte>& paginas)
{
    QPainter pintor;
    if (!pintor.begin(&papel))
        return false;
    const Escala escala(papel);
    pintor.setPen(QPen(Qt::black, escala.Grosor()));
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // A new page comes before every page but the first, because begin already opened one.
        if (i > 0)
            papel.newPage();
        for (const PiezaReporte& pieza : paginas.at(i).piezas) {
            const QRectF lugar = escala(pieza.lugar);
            switch (pieza.clase) {
            case PiezaReporte::Clase::Texto: DibujarTexto(pintor, lugar, pieza); break;
            // A line runs from corner to corner, so a place of zero height draws a horizontal
            // rule.
            case PiezaReporte::Clase::Linea: pintor.drawLine(lugar.topLeft(), lugar.bottomRight()); break;
            case PiezaReporte::Clase::Imagen: DibujarImagen(pintor, lugar, pieza); break;
            }
        }
    }
    // The result of end is the result of the whole drawing.
    return pintor.end();
}

bool GuardarReportePdf(const QString& archivo, const PlantillaReporte& plantilla, const QList<PaginaReporte>& paginas)
{
    QPdfWriter pdf(archivo);
    PrepararPapel(pdf, plantilla);
    return DibujarReporte(pdf, paginas);
}

} // namespace zeplar
