/*
 * Connects the combat window's display buttons (Tv, Extended and an optional TvLe) to
 * ControlPantallas and registers how each display window is built. A left click runs the matching
 * ControlPantallas action and then refreshes the window's state. A right press opens the button's
 * display popup instead of the window's own. ControlPantallas reads and sets the buttons' on/off
 * colours back through this object.
 */
#include "combat/PantallasVentanaLucha.h"

#include "combat/frmcomcom.h"
#include "combat/frmcomcom2.h"
#include "combat/frmcomcom3.h"
#include "scoreboard/frmproximos.h"
#include "common/Sesion.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"

#include <QtGui/QMouseEvent>

namespace zeplar {

// The names of the extended, next-bouts, team and bracket windows, in the field order of
// NombresPantallas.
NombresPantallas NombresPantallasLucha()
{
    return {QStringLiteral("frmcomcom2"), QStringLiteral("frmproximos"), QStringLiteral("frmcomcom3"),
            QStringLiteral("frmllave")};
}

// The window is the QObject parent, so this object goes with it. control_ is built from
// anfitrion_, so anfitrion_ must be declared before it in the class.
PantallasVentanaLucha::PantallasVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno)
    : QObject(&ventana), ventana_(ventana), entorno_(entorno), anfitrion_(entorno.contexto),
      control_(entorno.contexto.base, entorno.contexto.sesion, entorno.contexto.textos, entorno.mensajero,
               NombresPantallasLucha(), anfitrion_, *this)
{
    // The display windows read the scoreboard through this link to the window, seen as
    // FuentePantallaLucha.
    const EnlaceVentana<FuentePantallaLucha> marcador(&ventana);
    const NombresPantallas n = NombresPantallasLucha();
    // The factories capture a copy of the environment, and each call builds a new window.
    anfitrion_.Registrar(n.extendida, [e = entorno_, marcador] {
        auto* extendida = new frmcomcom2(e, marcador);
        // The extended scoreboard alone opens its popup on any button.
        extendida->PonerMenuConCualquierBoton(true);
        return extendida;
    });
    anfitrion_.Registrar(n.equipos, [e = entorno_, marcador] { return new frmcomcom3(e, marcador); });
    anfitrion_.Registrar(n.proximos, [e = entorno_] { return new frmproximos(e); });

    // Each click goes through Hacer, so the window shows its state again after the action.
    connect(ventana.Tv, &QAbstractButton::clicked, this, [this] { Hacer(&ControlPantallas::PulsarTv); });
    connect(ventana.Extended, &QAbstractButton::clicked, this, [this] { Hacer(&ControlPantallas::PulsarExtended); });
    // The filters catch the right press and the context-menu event on these buttons.
    ventana.Tv->installEventFilter(this);
    ventana.Extended->installEventFilter(this);
}

void PantallasVentanaLucha::ConectarTvLe(QAbstractButton* TvLe)
{
    TvLe_ = TvLe;
    // TvLe_ is stored before the filter is installed, so the filter can recognise this button.
    connect(TvLe, &QAbstractButton::clicked, this, [this] { Hacer(&ControlPantallas::PulsarTvLe); });
    TvLe->installEventFilter(this);
}

// A pointer to a member of ControlPantallas, so every button shares one path: act, then refresh.
void PantallasVentanaLucha::Hacer(void (ControlPantallas::*accion)())
{
    (control_.*accion)();
    ventana_.MostrarEstado();
}

bool PantallasVentanaLucha::eventFilter(QObject* objeto, QEvent* evento)
{
    // The right press opens the display popup; the context menu event that
    // follows it must not open the window's own popup after that one.
    if (evento->type() == QEvent::ContextMenu &&
        (objeto == ventana_.Extended || objeto == ventana_.Tv || (TvLe_ && objeto == TvLe_)))
        return true;
    // A right press on one of the three buttons opens its popup and is consumed. On any other
    // object it passes on.
    if (evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        if (objeto == ventana_.Extended)
            control_.MenuExtended();
        else if (objeto == ventana_.Tv)
            control_.MenuTv();
        else if (objeto == TvLe_ && TvLe_)
            control_.MenuTvLe();
        else
            return QObject::eventFilter(objeto, evento);
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

bool PantallasVentanaLucha::ExtendidaEncendida() const
{
    // The button's green back colour is what counts as the extended display being on.
    return ventana_.Extended->BackColor() == kColorVerde;
}

void PantallasVentanaLucha::ColorearExtendida(bool encendida)
{
    ventana_.ColorearExtendida(encendida);
}

bool PantallasVentanaLucha::TvEncendida() const
{
    return ventana_.TvEncendida();
}

void PantallasVentanaLucha::ColorearTv(bool encendida)
{
    // Off is shown with the standard off-button colour.
    ventana_.Tv->setBackColor(encendida ? kColorVerde : kColorBotonApagado);
}

void PantallasVentanaLucha::TraerAlFrente()
{
    ventana_.TraerAlFrente();
}

} // namespace zeplar
