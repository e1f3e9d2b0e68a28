/*
 * Connects the forms window's judge joysticks to the rules. The constructor, parented to the
 * window, creates one poll timer per judge that calls Sondear, and watches the judges' indicators
 * and the monitoring button. Preparar colours the indicators from a fresh detection and arms or
 * stops the timers. Each poll applies presses through JoysticksTableroFormas and repaints only
 * when one acted. The monitoring button toggles monitoring in the shared EstadoFormas outside
 * rounds.
 */
#include "forms/DispositivosVentanaFormas.h"

#include "app/ComandosSistema.h"
#include "devices/BotonesDispositivos.h"
#include "forms/frmforcom.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QTimer>

#include <algorithm>

namespace zeplar {

DispositivosVentanaFormas::DispositivosVentanaFormas(frmforcom& ventana, const EntornoVentanas& entorno,
                                                     ModuloJoystick& modulo)
    : QObject(&ventana), ventana_(ventana), entorno_(entorno), joysticks_(ventana.tablero(), modulo)
{
    setObjectName(QStringLiteral("DispositivosFormas"));
    EjecutarAjuste = [this](const QString& clave) { EjecutarComandoAjuste(clave, entorno_); };
    for (int juez = 0; juez < kJuecesFormas; ++juez) {
        // Each timer captures its own judge index, so timer j polls only device j.
        TimerJ[size_t(juez)] = CrearSondeoJuez(this, QStringLiteral("TimerJ%1F").arg(juez), [this, juez] { Sondear(juez); });
        // The filter lets eventFilter hand the indicators' events to the shared device-button
        // handler.
        ventana.Gjonoff[size_t(juez)]->installEventFilter(this);
    }
    ventana.Monitorear->installEventFilter(this);
    ventana.Monitorear->setCursor(Qt::PointingHandCursor);
    connect(ventana.Monitorear, &QAbstractButton::clicked, this, &DispositivosVentanaFormas::AlternarMonitoreo);
}

void DispositivosVentanaFormas::Preparar(bool activos, qint16 maxjueces)
{
    ventana_.Monitorear->setIcon(IconoMonitoreo(ventana_, activos));
    if (activos)
        ColorearIndicadoresJueces(ventana_.Gjonoff, joysticks_.Detectar());
    // With activos false the timers are stopped, whatever maxjueces says.
    ActivarSondeosJueces(TimerJ, activos, maxjueces);
}

void DispositivosVentanaFormas::DetenerSondeos()
{
    ActivarSondeosJueces(TimerJ, false, 0);
}

void DispositivosVentanaFormas::Sondear(int juez)
{
    // A poll whose presses all did nothing leaves the window unrepainted.
    if (joysticks_.Sondear(juez) > 0)
        ventana_.MostrarEstado();
}

void DispositivosVentanaFormas::AlternarMonitoreo()
{
    EstadoFormas& e = ventana_.tablero().estado();
    // A round keeps its own tick and polls.
    if (e.Start)
        return;
    e.Monitoreo = !e.Monitoreo;
    // Timer4Activo is switched together with Monitoreo, so both are on or both off.
    e.Timer4Activo = e.Monitoreo;
    if (e.Monitoreo) {
        e.LeyendaForma = ventana_.tablero().Generico(QStringLiteral("Monitoreando"));
        e.LeyendaVisible = true;
        // Devices are detected and polled only in joystick mode (Tdd 1); in tablet and phone mode
        // the toggle changes only the state and the legend.
        if (e.Tdd == 1)
            Preparar(true, e.Maxjueces);
    } else {
        e.LeyendaForma.clear();
        e.LeyendaVisible = false;
        if (e.Tdd == 1)
            ActivarSondeosJueces(TimerJ, false, e.Maxjueces);
    }
    ventana_.MostrarEstado();
}

bool DispositivosVentanaFormas::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool indicador = std::find(ventana_.Gjonoff.begin(), ventana_.Gjonoff.end(), objeto) != ventana_.Gjonoff.end();
    // Events of any other object pass on untouched.
    if (!indicador && objeto != ventana_.Monitorear)
        return false;
    return AtenderBotonDispositivos(evento, indicador, entorno_.contexto.principal, EjecutarAjuste);
}

} // namespace zeplar
