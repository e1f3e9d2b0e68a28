/*
 * Draws the judge symbol into a transparent square lado pixels wide: a circle for the head over a
 * rounded body. It is white for 2, dark blue with a white "?" for 3, and grey for 1 or any other
 * value.
 */
#include "scoreboard/IconoJuez.h"

#include "ui/TextoAjustado.h"

#include <QtGui/QPainter>

namespace zeplar {

QPixmap IconoJuez(int imagen, int lado)
{
    QPixmap icono(lado, lado);
    icono.fill(Qt::transparent);
    QPainter pintor(&icono);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor tinta = imagen == 2 ? Qt::white : imagen == 3 ? QColor(30, 38, 63) : QColor(160, 160, 160);
    pintor.setBrush(tinta);
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(QRectF(lado * 0.3, lado * 0.05, lado * 0.4, lado * 0.4));
    pintor.drawRoundedRect(QRectF(lado * 0.15, lado * 0.5, lado * 0.7, lado * 0.45), lado * 0.15, lado * 0.15);
    if (imagen == 3) {
        pintor.setPen(Qt::white);
        // The mark's font is a fifth of the side, 20 for a side of 100.
        pintor.setFont(FuenteTexto(lado / 5.0, true));
        pintor.drawText(QRectF(0, lado * 0.5, lado, lado * 0.45), Qt::AlignCenter, QStringLiteral("?"));
    }
    return icono;
}

} // namespace zeplar
