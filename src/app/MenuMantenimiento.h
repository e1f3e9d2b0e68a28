#pragma once

#include <functional>

class QMenu;
class QPoint;
class QWidget;

namespace zeplar {

class MantenimientoBase;

enum class ComandoMantenimiento { Ninguno, DatosServidor, InicializarParametros, ChequearTablas, InicializarTodo };

// The login window's hidden menu "logmen", made a child of the window so that
// the window's translation reaches its entries.
QMenu* CrearMenuMantenimiento(QWidget* ventana);
// Shows the menu at the point and returns the command chosen.
ComandoMantenimiento ElegirMantenimiento(QMenu* menu, const QPoint& lugar);
// Runs a command; the server settings open through the function given.
void EjecutarMantenimiento(ComandoMantenimiento comando, MantenimientoBase& mantenimiento,
                           const std::function<void()>& abrirServidor);

} // namespace zeplar
