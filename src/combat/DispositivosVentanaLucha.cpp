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
#include <QtWidgets/QStyle>

#include <algorithm>

namespace zeplar {

namespace {

constexpr ColorVB kVerde = 65280;

} // namespace

DispositivosVentanaLucha::DispositivosVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno,
                                                   ModuloJoystick& modulo)
    : QObject(&ventana), ventana_(ventana), entorno_(entorno), joysticks_(ventana.tablero(), modulo)
{
    setObjectName(QStringLiteral("DispositivosLucha"));
    EjecutarAjuste = [](const QString& clave) { EjecutarComandoAjuste(clave); };
    for (int juez = 0; juez < kJuecesLucha; ++juez) {
        auto* reloj = new QTimer(this);
        reloj->setObjectName(QStringLiteral("TimerJ%1").arg(juez));
        reloj->setTimerType(Qt::PreciseTimer);
        reloj->setInterval(kIntervaloSondeo);
        connect(reloj, &QTimer::timeout, this, [this, juez] { Sondear(juez); });
        TimerJ[size_t(juez)] = reloj;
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
    ventana_.Monitorear->setIcon(
        ventana_.style()->standardIcon(activos ? QStyle::SP_ComputerIcon : QStyle::SP_DriveNetIcon));
    if (activos)
        Detectar();
    ActivarSondeos(activos, maxjueces);
}

void DispositivosVentanaLucha::Detectar()
{
    const std::array<bool, kJuecesLucha> presentes = joysticks_.Detectar();
    for (int juez = 0; juez < kJuecesLucha; ++juez)
        ventana_.Gjonoff[size_t(juez)]->setBackColor(presentes[size_t(juez)] ? kVerde : kColorRojo);
}

void DispositivosVentanaLucha::ActivarSondeos(bool activos, qint16 maxjueces)
{
    for (int juez = 0; juez < kJuecesLucha; ++juez) {
        QTimer* reloj = TimerJ[size_t(juez)];
        const bool sondear = activos && juez <= maxjueces;
        if (reloj->isActive() != sondear)
            sondear ? reloj->start() : reloj->stop();
    }
}

void DispositivosVentanaLucha::Sondear(int juez)
{
    if (joysticks_.Sondear(juez) > 0)
        ventana_.MostrarEstado();
}

void DispositivosVentanaLucha::AlternarMonitoreo()
{
    if (!joysticks_.AlternarMonitoreo())
        return;
    const EstadoLucha& e = ventana_.tablero().estado();
    if (e.Monitoreo) {
        ventana_.Msg->setText(ventana_.tablero().Generico(QStringLiteral("Monitoreando")));
        ventana_.Msg->show();
        ventana_.Msg->raise();
        if (e.Tdd == 1) {
            Detectar();
            ActivarSondeos(true, e.Maxjueces);
        }
    } else {
        ventana_.Msg->setText(QString());
        ventana_.Msg->hide();
    }
    ventana_.Monitorear->setBackColor(e.Monitoreo ? kVerde : kColorBotonApagado);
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
    return ventana_.tablero().estado().Maxjueces + 1;
}

} // namespace zeplar
