#pragma once

#include <functional>

class QWidget;

namespace zeplar {

class frmllave;

// The public copy of the operator's bracket board is a display window, built
// by a library above this one: the program registers at start how it opens
// for an operator's board. Opening returns the shown window, or nullptr when
// none is registered.
void RegistrarTableroExtendido(std::function<QWidget*(frmllave&)> abrir);
QWidget* AbrirTableroExtendido(frmllave& tablero);

} // namespace zeplar
