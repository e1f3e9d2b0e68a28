#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace zeplar {

struct EntornoVentanas;

// The windows of the libraries above this one (scoreboards, devices, brackets,
// catalogues) reach the main window and the text harvest through what the
// program registers here at start, before the first window is built: this
// library never includes one above it.

// Opens the window of a main-window entry (a menu entry's or a side-bar
// button's object name, such as "m0401" or "btn0005").
using AbridorVentana = std::function<void(const EntornoVentanas& entorno)>;
// A new window of a class, not shown and not loaded (the text harvest builds it);
// none where the environment cannot build it.
using CreadorVentana = std::function<QWidget*(const EntornoVentanas& entorno)>;

// Registers what opens an entry; a second registration of the entry replaces the first.
void RegistrarAbridor(const QString& entrada, AbridorVentana abridor);
// What opens an entry; none while no library registered it (the entry stays disabled).
AbridorVentana AbridorDe(const QString& entrada);
// The command of an entry: what is registered for it, run with the environment
// (which must outlive the command); none while nothing is registered.
std::function<void()> OrdenRegistrada(const QString& entrada, const EntornoVentanas& entorno);

// Adds a window class to those the text harvest may build.
void RegistrarVentanaCatalogada(const QString& clase, CreadorVentana crear);
// The classes registered by the libraries above this one, in registration order.
QStringList ClasesRegistradas();
// A new window of a registered class; none for a class not registered.
QWidget* CrearVentanaRegistrada(const QString& clase, const EntornoVentanas& entorno);

} // namespace zeplar
