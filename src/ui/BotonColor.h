#pragma once

#include "ui/Unidades.h"

#include <QtWidgets/QPushButton>

namespace zeplar {

// A push button whose back and fore colours are part of the window's state: other
// windows read them back as the colours were set.
class BotonColor : public QPushButton {
    Q_OBJECT
public:
    explicit BotonColor(QWidget* padre = nullptr);
    BotonColor(const QString& texto, QWidget* padre = nullptr);

    ColorBgr BackColor() const { return fondo_; }
    void setBackColor(ColorBgr color);
    ColorBgr ForeColor() const { return letra_; }
    void setForeColor(ColorBgr color);
    // Draws a caption too wide or tall for the button smaller instead of cutting it.
    void setAjustarTexto(bool ajustar);
    // The box a fitted caption is drawn in.
    QRect CajaTexto() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

signals:
    void colorCambiado(ColorBgr fondo);

private:
    void Pintar();

    ColorBgr fondo_ = ColorCaraBoton;
    ColorBgr letra_ = RGB(0, 0, 0);
    bool ajustar_ = false;
};

} // namespace zeplar
