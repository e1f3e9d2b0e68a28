#include "ui/BotonColor.h"

namespace zeplar {

BotonColor::BotonColor(QWidget* padre) : QPushButton(padre) {}

BotonColor::BotonColor(const QString& texto, QWidget* padre) : QPushButton(texto, padre) {}

void BotonColor::setBackColor(ColorVB color)
{
    if (color == fondo_)
        return;
    fondo_ = color;
    Pintar();
    emit colorCambiado(fondo_);
}

void BotonColor::setForeColor(ColorVB color)
{
    letra_ = color;
    Pintar();
}

void BotonColor::Pintar()
{
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                      .arg(ColorDesdeVB(fondo_, palette()).name(), ColorDesdeVB(letra_, palette()).name()));
}

} // namespace zeplar
