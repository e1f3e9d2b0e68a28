#pragma once

#include <QtCore/QStringList>

class QWidget;

namespace zeplar {

struct EntornoVentanas;

// The ending of a window's description file: every window the text harvest
// may build ships an empty file <class>.frm in the program folder.
inline constexpr char kExtensionDescripcion[] = ".frm";

// The program's window classes that the text harvest may build, by class name
// (the window's object name, the section of its texts): this library's own,
// then those the libraries above it registered. A window is built only
// from this list: not shown, and with nothing started (no connection, timer or
// check for another copy), since every window starts up at its first show.
QStringList ClasesCatalogadas();

// A new window of the class, not shown and not loaded; none for a class the
// list does not hold, or one the environment cannot build (the login window
// needs the whole program).
QWidget* CrearVentanaCatalogada(const QString& clase, const EntornoVentanas& entorno);

} // namespace zeplar
