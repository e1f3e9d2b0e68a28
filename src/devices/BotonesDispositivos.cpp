/*
 * Helpers both scoreboards share for their judges' devices: building and switching per-judge poll
 * timers, colouring presence indicators, choosing the monitoring icon and routing mouse presses on
 * device controls. They keep no state; each call works only on what it is given.
 */
#include "devices/BotonesDispositivos.h"

#include "devices/BotonesJueces.h"
#include "ui/BotonColor.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>

namespace zeplar {

QTimer* CrearSondeoJuez(QObject* padre, const QString& nombre, std::function<void()> sondear)
{
    auto* reloj = new QTimer(padre);
    reloj->setObjectName(nombre);
    reloj->setTimerType(Qt::PreciseTimer);
    reloj->setInterval(BotonesJueces::kIntervaloSondeo);
    QObject::connect(reloj, &QTimer::timeout, padre, std::move(sondear));
    return reloj;
}

void ActivarSondeosJueces(std::span<QTimer* const> relojes, bool activos, int ultimoJuez)
{
    for (int juez = 0; juez < int(relojes.size()); ++juez) {
        QTimer* reloj = relojes[size_t(juez)];
        // Example: activos true and ultimoJuez 2 runs timers 0 to 2 and stops 3 and 4; activos
        // false stops them all. Only a change of state calls start or stop, so a running poll
        // keeps its phase.
        const bool sondear = activos && juez <= ultimoJuez;
        if (reloj->isActive() != sondear)
            sondear ? reloj->start() : reloj->stop();
    }
}

void ColorearIndicadoresJueces(std::span<BotonColor* const> indicadores, std::span<const bool> presentes)
{
    constexpr ColorBgr kVerde = 65280;
    constexpr ColorBgr kRojo = 255;
    // Stops at the shorter of the two spans, so spans of different sizes are never read past their
    // end.
    for (size_t juez = 0; juez < indicadores.size() && juez < presentes.size(); ++juez)
        indicadores[juez]->setBackColor(presentes[juez] ? kVerde : kRojo);
}

QIcon IconoMonitoreo(const QWidget& ventana, bool joysticks)
{
    // Standard icons of the widget's current style, so the picture follows the platform's look.
    return ventana.style()->standardIcon(joysticks ? QStyle::SP_ComputerIcon : QStyle::SP_DriveNetIcon);
}

bool AtenderBotonDispositivos(QEvent* evento, bool indicador, VentanaPrincipal* principal,
                              const std::function<void(const QString& clave)>& ejecutarAjuste)
{
    // These buttons' right press has a menu or a command of its own, not the window's.
    if (evento->type() == QEvent::ContextMenu)
        return true;
    // Every other event, a mouse release included, goes on to the widget's own handling.
    if (evento->type() != QEvent::MouseButtonPress)
        return false;
    const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
    if (indicador) {
        if (boton == Qt::LeftButton)
            ejecutarAjuste(QStringLiteral("Comandos/Impresoras"));
        else if (boton == Qt::RightButton)
            ejecutarAjuste(QStringLiteral("Comandos/Joysticks"));
        // On an indicator every press is taken, even one of a button that runs nothing, such as
        // the middle one.
        return true;
    }
    // The monitoring button's left press passes on, so the button still clicks as usual.
    if (boton != Qt::RightButton)
        return false;
    // Without a main window the right press is still taken and nothing is shown.
    if (principal)
        principal->MostrarMenuEmergente(QStringLiteral("zpopDis"));
    return true;
}

} // namespace zeplar
