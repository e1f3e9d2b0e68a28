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

    ColorVB BackColor() const { return fondo_; }
    void setBackColor(ColorVB color);
    ColorVB ForeColor() const { return letra_; }
    void setForeColor(ColorVB color);
    // Draws a caption too wide or tall for the button smaller instead of cutting it.
    void setAjustarTexto(bool ajustar);

protected:
    void paintEvent(QPaintEvent* evento) override;

signals:
    void colorCambiado(ColorVB fondo);

private:
    void Pintar();

    ColorVB fondo_ = ColorCaraBoton;
    ColorVB letra_ = RGB(0, 0, 0);
    bool ajustar_ = false;
};

} // namespace zeplar
