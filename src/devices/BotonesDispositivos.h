#pragma once

#include <QtCore/QString>

#include <functional>

class QEvent;

namespace zeplar {

class VentanaPrincipal;

// The presses both scoreboards answer alike on a judge's device indicator and
// on their monitoring button: an indicator's left press runs Zeplar.ini's
// "Comandos/Impresoras" (devices and printers) and its right press
// "Comandos/Joysticks" (game controllers); the monitoring button's right press
// shows the main window's devices menu. Their context menus are swallowed.
// True when the event was taken.
bool AtenderBotonDispositivos(QEvent* evento, bool indicador, VentanaPrincipal* principal,
                              const std::function<void(const QString& clave)>& ejecutarAjuste);

} // namespace zeplar
