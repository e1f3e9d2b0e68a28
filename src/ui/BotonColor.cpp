/*
 * A QPushButton that keeps its back and fore colours as ColorBgr values and applies them through a
 * style sheet that Pintar rebuilds on every change. When fitting is on, paintEvent draws the
 * button face through the style with no caption, then draws the caption itself in CajaTexto at the
 * size FuenteAjustada picks.
 */
#include "ui/BotonColor.h"

#include "ui/TextoAjustado.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

namespace zeplar {

BotonColor::BotonColor(QWidget* padre) : QPushButton(padre) {}

BotonColor::BotonColor(const QString& texto, QWidget* padre) : QPushButton(texto, padre) {}

void BotonColor::setBackColor(ColorBgr color)
{
    // Setting the same colour again returns early, so colorCambiado fires only on a real change;
    // setForeColor never emits it.
    if (color == fondo_)
        return;
    fondo_ = color;
    Pintar();
    emit colorCambiado(fondo_);
}

void BotonColor::setForeColor(ColorBgr color)
{
    letra_ = color;
    Pintar();
}

void BotonColor::setAjustarTexto(bool ajustar)
{
    ajustar_ = ajustar;
    // Only a repaint is needed, since the flag is read in paintEvent.
    update();
}

void BotonColor::paintEvent(QPaintEvent* evento)
{
    if (!ajustar_ || text().isEmpty()) {
        QPushButton::paintEvent(evento);
        return;
    }
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QString texto = opcion.text;
    // The caption is cleared so that drawControl paints the face and frame alone and the fitted
    // caption is not drawn over a full-size one.
    opcion.text.clear();
    pintor.drawControl(QStyle::CE_PushButton, opcion);
    const QRect caja = CajaTexto();
    pintor.setFont(FuenteAjustada(font(), texto, caja.size()));
    // The caption is drawn directly rather than by the style, so the pen is chosen here by enabled
    // state.
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pintor.drawText(caja, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, texto);
}

QRect BotonColor::CajaTexto() const
{
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    // Two pixels are trimmed on each side of the style's contents rectangle.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this).adjusted(2, 0, -2, 0);
}

void BotonColor::Pintar()
{
    const QColor fondo = ColorDesdeBgr(fondo_, palette());
    const QColor letra = ColorDesdeBgr(letra_, palette());
    // Disabled, its caption fades halfway into its face, as a disabled button's does.
    const QColor apagada((letra.red() + fondo.red()) / 2, (letra.green() + fondo.green()) / 2,
                         (letra.blue() + fondo.blue()) / 2);
    // For example, a black caption on a (200, 200, 200) face gives #646464 as its disabled colour.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; } QPushButton:disabled { color: %3; }")
                      .arg(fondo.name(), letra.name(), apagada.name()));
}

} // namespace zeplar
