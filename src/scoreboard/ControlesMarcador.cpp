/*
 * Builds the labels and push buttons both scoreboards share, and turns stored colours and mouse
 * buttons into what the scoreboards use. Each colour given in the stored byte order becomes a
 * QColor through ColorDesdeBgr against the control's palette. Each control is named, placed in its
 * box by Colocar, then given its font and colours.
 */
#include "scoreboard/ControlesMarcador.h"

#include "app/Colocacion.h"
#include "ui/BotonColor.h"
#include "ui/TextoAjustado.h"

#include <QtGui/QMouseEvent>

namespace zeplar {

void Colorear(QWidget* control, ColorBgr fondo, ColorBgr letra)
{
    // Text is set beside WindowText so editable controls show the same colour; the fill makes the
    // Window colour actually paint.
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Window, ColorDesdeBgr(fondo, paleta));
    paleta.setColor(QPalette::WindowText, ColorDesdeBgr(letra, paleta));
    paleta.setColor(QPalette::Text, ColorDesdeBgr(letra, paleta));
    control->setPalette(paleta);
    control->setAutoFillBackground(true);
}

void Letra(QWidget* control, ColorBgr letra)
{
    // Only the text changes; the background is left to whatever already paints it.
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeBgr(letra, paleta));
    control->setPalette(paleta);
}

EtiquetaAjustada* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                           int alto, const QFont& fuente, Qt::Alignment alineacion)
{
    // The text colour defaults to white.
    return Etiqueta(padre, nombre, texto, izquierda, arriba, ancho, alto, fuente, kColorBlanco, alineacion);
}

EtiquetaAjustada* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                           int alto, const QFont& fuente, ColorBgr letra, Qt::Alignment alineacion)
{
    // The design text is read as UTF-8.
    auto* etiqueta =
        Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    etiqueta->setFont(fuente);
    etiqueta->setAlignment(alineacion);
    Letra(etiqueta, letra);
    return etiqueta;
}

BotonColor* NuevoBoton(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                       int alto, const QFont& fuente, ColorBgr fondo, ColorBgr letra)
{
    auto* boton = Colocar(new BotonColor(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    boton->setFont(fuente);
    boton->setBackColor(fondo);
    boton->setForeColor(letra);
    boton->setAjustarTexto(true);
    boton->setCursor(Qt::PointingHandCursor);
    // Clicking a scoreboard button never takes the keyboard focus.
    boton->setFocusPolicy(Qt::NoFocus);
    return boton;
}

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
