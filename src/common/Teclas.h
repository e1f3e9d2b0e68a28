#pragma once

#include <QtCore/QtGlobal>

class QWidget;

namespace zeplar {

// Keys are the one-byte virtual-key codes the settings store: 9 Tab, 13 Enter,
// 27 Esc, 112 to 123 the function keys F1 to F12.
constexpr quint8 kTeclaF1 = 112;
constexpr quint8 kTeclaF12 = 123;

// One press and one release of a function key sent to the program that has the
// keyboard focus on the X display, through the X Test extension (the screen
// recorder's hot keys). False when it cannot be sent: the program is not shown on
// an X display (offscreen), the display lacks X Test, or the key is not F1 to F12.
bool PulsarTecla(quint8 tecla);

// One press and one release of the key posted to the control that has the focus
// in the window (the window itself when none); Tab moves the focus on to the next
// control. Nothing leaves the program. False for a key it does not know.
bool PulsarTeclaEnVentana(QWidget* ventana, quint8 tecla);

} // namespace zeplar
