#pragma once

#include "app/EntornoVentanas.h"
#include "combat/EnlacesLucha.h"
#include "combat/JoysticksLucha.h"
#include "devices/InterfacesMarcador.h"

#include <QtCore/QObject>

#include <array>
#include <functional>

class QTimer;

namespace zeplar {

class frmcomcom;
class ModuloJoystick;

// The judges' devices on the combat scoreboard's window: the joysticks (the
// detection at each area load and at the start of monitoring, the indicators,
// a poll timer per judge, the device selector, the monitoring button and the
// indicators' shortcuts to the system's device settings), the area settings
// and the phones' codes. It lives as long as the window it is attached to.
class DispositivosVentanaLucha : public QObject, public DispositivosLucha, public JuecesDelMarcador {
    Q_OBJECT
public:
    // Milliseconds between two polls of a judge's device.
    static constexpr int kIntervaloSondeo = BotonesJueces::kIntervaloSondeo;

    DispositivosVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno, ModuloJoystick& modulo);

    JoysticksLucha& joysticks() { return joysticks_; }
    // The poll timers of judges 0 to 3 (TimerJ0 to TimerJ3).
    std::array<QTimer*, kJuecesLucha> TimerJ{};
    // Runs the command a setting of Zeplar.ini names ("Comandos/Joysticks"); a test records it.
    std::function<void(const QString& clave)> EjecutarAjuste;

    // ---- DispositivosLucha ----
    bool JoysticksDisponibles() const override { return true; }
    void PrepararJoysticks(bool activos, qint16 maxjueces) override;
    bool AjustesDisponibles() const override { return true; }
    void MostrarAjustesArea() override;
    bool CodigosDisponibles() const override { return true; }
    void MostrarCodigosTelefonos(qint16 maxjueces) override;

    // ---- JuecesDelMarcador ----
    int CantidadJueces() const override;

    // The monitoring button's click and the device selector's choice.
    void AlternarMonitoreo();
    void ElegirDispositivo(qint16 dispositivo);
    // One poll of the judge's device.
    void Sondear(int juez);
    // The window closes: no device is polled any more.
    void DetenerSondeos() { ActivarSondeos(false, 0); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Detects the devices and colours the indicators: green for a device, red for none.
    void Detectar();
    // Polls judges 0 to the last while joysticks are in use; none otherwise.
    void ActivarSondeos(bool activos, qint16 maxjueces);

    frmcomcom& ventana_;
    EntornoVentanas entorno_;
    JoysticksLucha joysticks_;
};

} // namespace zeplar
