#pragma once

#include "scoreboard/ColoresMarcador.h"
#include "ui/Unidades.h"

#include <QtCore/Qt>
#include <QtCore/QtGlobal>

class QFont;
class QMouseEvent;
class QWidget;

namespace zeplar {

class BotonColor;
class EtiquetaAjustada;

// The controls both scoreboards build alike, placed in twips.

// A control's back and text colours (stored colours), its background filled.
void Colorear(QWidget* control, ColorBgr fondo, ColorBgr letra);
// A control's text colour.
void Letra(QWidget* control, ColorBgr letra);
// A white label of the design text, fitted to its box.
EtiquetaAjustada* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                           int alto, const QFont& fuente, Qt::Alignment alineacion = Qt::AlignCenter);
// The same in another text colour.
EtiquetaAjustada* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                           int alto, const QFont& fuente, ColorBgr letra, Qt::Alignment alineacion = Qt::AlignCenter);
// A push button of the scoreboards: coloured, its text fitted, the hand cursor, no focus.
BotonColor* NuevoBoton(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                       int alto, const QFont& fuente, ColorBgr fondo = kColorBotonApagado,
                       ColorBgr letra = kColorBlanco);
// The mouse button of an event as the scoreboards number them: 1 left, 2 right, 4 middle, 0 any other.
qint16 BotonDe(const QMouseEvent* evento);

} // namespace zeplar
