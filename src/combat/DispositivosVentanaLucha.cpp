/*
 * Connects the scoreboard window's judge-device controls to the joysticks and the system settings.
 * Each judge gets a poll timer whose tick polls that judge's device and refreshes the window when
 * the poll reports something. The indicators and the monitoring button pass their events through
 * eventFilter to the shared device-button handling. The device selector hands its item's number to
 * the board inside a database call. PrepararJoysticks and AlternarMonitoreo both detect before
 * starting the polls, so the indicators are coloured before the first tick.
 */
#include "combat/DispositivosVentanaLucha.h"

#include "app/ComandosSistema.h"
#include "combat/frmcomcom.h"
#include "common/BaseDatos.h"
#include "devices/BotonesDispositivos.h"
#include "devices/QrJueces.h"
#include "devices/frmajusteslucha.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>

#include <algorithm>

namespace zeplar {

DispositivosVentanaLucha::DispositivosVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno,
                                                   ModuloJoystick& modulo)
    : QObject(&ventana), ventana_(ventana), entorno_(entorno), joysticks_(ventana.tablero(), modulo)
{
    setObjectName(QStringLiteral("DispositivosLucha"));
    // Bound to this object's own copy of the environment; a test may replace it, and eventFilter
    // hands whichever is set to the device buttons.
    EjecutarAjuste = [this](const QString& clave) { EjecutarComandoAjuste(clave, entorno_); };
    for (int juez = 0; juez < kJuecesLucha; ++juez) {
        // Each timer's callback captures the judge's index, so judge 2's timer only ever polls
        // judge 2.
        TimerJ[size_t(juez)] = CrearSondeoJuez(this, QStringLiteral("TimerJ%1").arg(juez), [this, juez] { Sondear(juez); });
        ventana.Gjonoff[size_t(juez)]->installEventFilter(this);
    }
    ventana.Monitorear->installEventFilter(this);
    connect(ventana.Monitorear, &QAbstractButton::clicked, this, &DispositivosVentanaLucha::AlternarMonitoreo);
    connect(ventana.Dispositivo, &QComboBox::activated, this,
            [this] { ElegirDispositivo(qint16(ventana_.Dispositivo->currentData().toInt())); });
}

// ---- Joysticks ----

void DispositivosVentanaLucha::PrepararJoysticks(bool activos, qint16 maxjueces)
{
    ventana_.Monitorear->setIcon(IconoMonitoreo(ventana_, activos));
    if (activos)
        Detectar();
    ActivarSondeos(activos, maxjueces);
}

void DispositivosVentanaLucha::Detectar()
{
    const std::array<bool, kJuecesLucha> presentes = joysticks_.Detectar();
    ColorearIndicadoresJueces(ventana_.Gjonoff, presentes);
}

void DispositivosVentanaLucha::ActivarSondeos(bool activos, qint16 maxjueces)
{
    ActivarSondeosJueces(TimerJ, activos, maxjueces);
}

void DispositivosVentanaLucha::Sondear(int juez)
{
    if (joysticks_.Sondear(juez) > 0)
        ventana_.MostrarEstado();
}

void DispositivosVentanaLucha::AlternarMonitoreo()
{
    // Nothing is shown or changed when the joysticks decline the toggle.
    if (!joysticks_.AlternarMonitoreo())
        return;
    const EstadoLucha& e = ventana_.tablero().estado();
    if (e.Monitoreo) {
        ventana_.Msg->setText(ventana_.tablero().Generico(QStringLiteral("Monitoreando")));
        ventana_.Msg->show();
        ventana_.Msg->raise();
        // Polling restarts here only when Tdd is 1; otherwise monitoring shows the notice without
        // touching the timers.
        if (e.Tdd == 1) {
            Detectar();
            ActivarSondeos(true, e.Maxjueces);
        }
    } else {
        ventana_.Msg->setText(QString());
        ventana_.Msg->hide();
    }
    ventana_.Monitorear->setBackColor(e.Monitoreo ? kColorVerde : kColorBotonApagado);
    ventana_.MostrarEstado();
}

void DispositivosVentanaLucha::ElegirDispositivo(qint16 dispositivo)
{
    ConBase(entorno_.contexto.base, [this, dispositivo] { ventana_.tablero().ElegirDispositivo(dispositivo); });
    ventana_.MostrarEstado();
}

bool DispositivosVentanaLucha::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool indicador = std::find(ventana_.Gjonoff.begin(), ventana_.Gjonoff.end(), objeto) != ventana_.Gjonoff.end();
    // Events of any other watched object go on unhandled.
    if (!indicador && objeto != ventana_.Monitorear)
        return false;
    return AtenderBotonDispositivos(evento, indicador, entorno_.contexto.principal, EjecutarAjuste);
}

// ---- Area settings and phones ----

void DispositivosVentanaLucha::MostrarAjustesArea()
{
    // The scoreboard reloads its area once the window closes.
    frmajusteslucha::AbrirModal(entorno_, {}, &ventana_);
}

void DispositivosVentanaLucha::MostrarCodigosTelefonos(qint16 maxjueces)
{
    Q_UNUSED(maxjueces); // the codes' window asks for the count as long as the scoreboard is open
    QrJueces::Mostrar(entorno_, ModoQr::Lucha, EnlaceVentana<JuecesDelMarcador>(this));
}

int DispositivosVentanaLucha::CantidadJueces() const
{
    // Maxjueces holds the last judge's index, so 2 gives three judges.
    return ventana_.tablero().estado().Maxjueces + 1;
}

} // namespace zeplar
