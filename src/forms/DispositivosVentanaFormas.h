#pragma once

#include "app/EntornoVentanas.h"
#include "forms/EnlacesFormas.h"
#include "forms/JoysticksTableroFormas.h"

#include <QtCore/QObject>

#include <array>
#include <functional>

class QTimer;

namespace zeplar {

class frmforcom;
class ModuloJoystick;

// The judges' joysticks on the forms scoreboard's window: the detection at
// each area load and at the start of monitoring, the device indicators
// (Gjonoff, green for a device and red for none), a poll timer per judge
// (TimerJ0F to TimerJ4F), the monitoring button and the indicators' shortcuts
// to the system's device settings. It lives as long as the window.
class DispositivosVentanaFormas : public QObject, public JoysticksFormas {
    Q_OBJECT
public:
    DispositivosVentanaFormas(frmforcom& ventana, const EntornoVentanas& entorno, ModuloJoystick& modulo);

    JoysticksTableroFormas& joysticks() { return joysticks_; }
    std::array<QTimer*, kJuecesFormas> TimerJ{};
    // Runs the command a setting of Zeplar.ini names; a test records it.
    std::function<void(const QString& clave)> EjecutarAjuste;

    // ---- JoysticksFormas ----
    bool Disponible() const override { return true; }
    void Preparar(bool activos, qint16 maxjueces) override;

    // The monitoring button's click: switches monitoring between bouts.
    void AlternarMonitoreo();
    void Sondear(int juez);
    // The window closes: no device is polled any more.
    void DetenerSondeos();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    frmforcom& ventana_;
    EntornoVentanas entorno_;
    JoysticksTableroFormas joysticks_;
};

} // namespace zeplar
