#pragma once

#include "ui/Framej.h"
#include "ui/Unidades.h"

namespace zeplar {

// Names a control (its name is the label of its texts) and puts it at its
// design place, in twips.
template <typename Control>
Control* Colocar(Control* control, const char* nombre, int izquierda, int arriba, int ancho, int alto)
{
    control->setObjectName(QLatin1String(nombre));
    control->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(ancho), TwipsAPixeles(alto));
    return control;
}

// The titled frame of the settings windows, with its design caption.
inline Framej* MarcoTitulado(QWidget* contenedor, const char* nombre, const char* titulo, int izquierda, int arriba,
                             int ancho, int alto)
{
    auto* marco = Colocar(new Framej(contenedor), nombre, izquierda, arriba, ancho, alto);
    marco->PonerStyle(2);
    marco->PonerHeaderStyle(1);
    marco->PonerRoundedCornerTxtBox(true);
    marco->PonerCaption(QString::fromUtf8(titulo));
    return marco;
}

} // namespace zeplar
