#pragma once

#include <QtCore/QString>

#include <functional>
#include <span>

class QEvent;
class QIcon;
class QObject;
class QTimer;
class QWidget;

namespace zeplar {

class BotonColor;
class VentanaPrincipal;

// What both scoreboards' judges' device controls share.

// The poll timer of one judge's device: named as the scoreboard names it,
// precise, every few milliseconds, running sondear at each tick.
QTimer* CrearSondeoJuez(QObject* padre, const QString& nombre, std::function<void()> sondear);
// Runs the poll timers of judges 0 to the last while joysticks are in use; none otherwise.
void ActivarSondeosJueces(std::span<QTimer* const> relojes, bool activos, int ultimoJuez);
// Colours the judges' device indicators: green for a device, red for none.
void ColorearIndicadoresJueces(std::span<BotonColor* const> indicadores, std::span<const bool> presentes);
// The monitoring button's icon: a computer while joysticks are in use, the network (phones) otherwise.
QIcon IconoMonitoreo(const QWidget& ventana, bool joysticks);

// The presses both scoreboards answer alike on a judge's device indicator and
// on their monitoring button: an indicator's left press runs Zeplar.ini's
// "Comandos/Impresoras" (devices and printers) and its right press
// "Comandos/Joysticks" (game controllers); the monitoring button's right press
// shows the main window's devices menu. Their context menus are swallowed.
// True when the event was taken.
bool AtenderBotonDispositivos(QEvent* evento, bool indicador, VentanaPrincipal* principal,
                              const std::function<void(const QString& clave)>& ejecutarAjuste);

} // namespace zeplar
