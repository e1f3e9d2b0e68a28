/*
 * Shrinks text to fit a box instead of cutting it. Cabe measures text inside a box, and
 * FuenteAjustada searches for the largest point size that still fits. EtiquetaAjustada repaints
 * its plain text with that font on every paint. The two face makers only build a font from a
 * family, a size and a weight.
 */
#include "ui/TextoAjustado.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

namespace zeplar {

namespace {

// Text is drawn as small as its box needs rather than cut, down to this size,
// below which a face has no shape left to draw.
constexpr double kPuntosMinimos = 1.0;

QFont Fuente(const char* familia, double puntos, bool negrita)
{
    QFont fuente{QString::fromLatin1(familia)};
    fuente.setPointSizeF(puntos);
    fuente.setBold(negrita);
    return fuente;
}

// The text is measured inside the box itself, so with wrapping the width limits where lines break
// and the height decides the fit. Without wrapping, a text that is too wide fails on width.
bool Cabe(const QFont& fuente, const QString& texto, const QSize& caja, bool saltos)
{
    const QFontMetricsF medida(fuente);
    const QRectF ocupado = medida.boundingRect(QRectF(0, 0, caja.width(), caja.height()),
                                               saltos ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine), texto);
    return ocupado.width() <= caja.width() && ocupado.height() <= caja.height();
}

} // namespace

QFont FuenteDigitos(double puntos, bool negrita)
{
    return Fuente("DSEG7 Classic", puntos, negrita);
}

QFont FuenteTexto(double puntos, bool negrita)
{
    return Fuente("DejaVu Sans", puntos, negrita);
}

QFont FuenteAjustada(const QFont& fuente, const QString& texto, const QSize& caja, bool saltos)
{
    // Nothing to shrink: empty text, an empty box or a text that already fits keeps the font
    // unchanged.
    if (texto.isEmpty() || caja.isEmpty() || Cabe(fuente, texto, caja, saltos))
        return fuente;
    QFont ajustada = fuente;
    // A font sized in pixels reports no point size (-1), so the size actually used is read from
    // QFontInfo instead.
    double puntos = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : QFontInfo(fuente).pointSizeF();
    // Halving the step until it is small finds the largest size that fits.
    double bajo = kPuntosMinimos;
    double alto = puntos;
    // Invariant: bajo fits or is the minimum, and alto does not fit. Example from 20: the search
    // tries 10.5, then 15.25 if that fits. It stops within 0.25 points, or after 12 steps.
    for (int paso = 0; paso < 12 && alto - bajo > 0.25; ++paso) {
        const double medio = (bajo + alto) / 2;
        ajustada.setPointSizeF(medio);
        (Cabe(ajustada, texto, caja, saltos) ? bajo : alto) = medio;
    }
    // bajo is returned and not medio, so the result always fits. The exception is the 1-point
    // floor, which may still overflow.
    ajustada.setPointSizeF(bajo);
    return ajustada;
}

void EtiquetaAjustada::paintEvent(QPaintEvent* evento)
{
    // Rich text and empty labels keep QLabel's own painting and are never shrunk.
    if (text().isEmpty() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(evento);
        return;
    }
    QPainter pintor(this);
    QStyleOption opcion;
    opcion.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opcion, &pintor, this);
    drawFrame(&pintor);
    // The text box is the contents rectangle less the label's margin on every side, which is the
    // same area QLabel uses.
    const QRect caja = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    pintor.setFont(FuenteAjustada(font(), text(), caja.size(), wordWrap()));
    // Disabled labels take the Disabled colour group, so they still look greyed under this custom
    // painting.
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    pintor.drawText(caja, int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine)), text());
}

} // namespace zeplar
