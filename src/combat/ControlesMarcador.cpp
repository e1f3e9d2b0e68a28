/*
 * Small builders for the scoreboard's controls: palette colouring, placed labels and buttons
 * created through Colocar with their font and colours, and the mouse button as a numeric code.
 */
#include "combat/ControlesMarcador.h"

#include "app/Colocacion.h"
#include "ui/BotonColor.h"
#include "ui/TextoAjustado.h"

#include <QtGui/QMouseEvent>

namespace zeplar {

// Window colours the background and Text colours editable text; without auto-fill a plain widget
// would not paint the Window colour.
void Colorear(QWidget* control, ColorVB fondo, ColorVB letra)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Window, ColorDesdeVB(fondo, paleta));
    paleta.setColor(QPalette::WindowText, ColorDesdeVB(letra, paleta));
    paleta.setColor(QPalette::Text, ColorDesdeVB(letra, paleta));
    control->setPalette(paleta);
    control->setAutoFillBackground(true);
}

// Only the text colour changes; the background and its auto-fill stay as they were.
void Letra(QWidget* control, ColorVB letra)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeVB(letra, paleta));
    control->setPalette(paleta);
}

EtiquetaAjustada* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                           int alto, const QFont& fuente, Qt::Alignment alineacion)
{
    auto* etiqueta =
        Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    etiqueta->setFont(fuente);
    etiqueta->setAlignment(alineacion);
    Letra(etiqueta, kColorBlanco);
    return etiqueta;
}

BotonColor* NuevoBoton(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                       int alto, const QFont& fuente, ColorVB fondo, ColorVB letra)
{
    auto* boton = Colocar(new BotonColor(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    boton->setFont(fuente);
    boton->setBackColor(fondo);
    boton->setForeColor(letra);
    boton->setAjustarTexto(true);
    boton->setCursor(Qt::PointingHandCursor);
    // With no focus policy, a click on the button leaves keyboard focus where it was.
    boton->setFocusPolicy(Qt::NoFocus);
    return boton;
}

// Left, right and middle map to 1, 2 and 4, like bit values; any other button gives 0.
qint16 BotonDe(const QMouseEvent* evento)
{
    switch (evento->button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace zeplar
