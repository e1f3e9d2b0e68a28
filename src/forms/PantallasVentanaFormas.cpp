/*
 * Binds the forms scoreboard window to the shared display control. The constructor registers
 * factories for the extended display and the next-bouts board with the window host. It then routes
 * the Tv and Extended clicks through Hacer, which runs a ControlPantallas action and then
 * refreshes the window's state. An event filter on the buttons and pictures turns right presses
 * into the control's menus and left presses on a picture into a file choice. The control reads and
 * colours the buttons back through the BotonesPantallas overrides, and the extended display pulls
 * its data through Instantanea.
 */
#include "forms/PantallasVentanaFormas.h"

#include "scoreboard/ColoresMarcador.h"
#include "scoreboard/frmproximos.h"
#include "forms/frmforcom.h"
#include "forms/frmforcom2.h"
#include "common/Sesion.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>

namespace zeplar {

NombresPantallas NombresPantallasFormas()
{
    return {QStringLiteral("frmforcom2"), QStringLiteral("frmproximos"), QString(), QString()};
}

// Members are built in declaration order, so anfitrion_ exists before control_ takes it by
// reference, together with this object as its buttons; the QObject parent ties this object's
// lifetime to the window.
PantallasVentanaFormas::PantallasVentanaFormas(frmforcom& ventana, const EntornoVentanas& entorno)
    : QObject(&ventana), ventana_(ventana), entorno_(entorno), anfitrion_(entorno.contexto),
      control_(entorno.contexto.base, entorno.contexto.sesion, entorno.contexto.textos, entorno.mensajero,
               NombresPantallasFormas(), anfitrion_, *this)
{
    // Each extended display made later reads the scoreboard through this link back to the object.
    const EnlaceVentana<FuentePantallaFormas> fuente(this);
    const NombresPantallas n = NombresPantallasFormas();
    // The factories copy entorno_, so they carry their own environment into each window they
    // build.
    anfitrion_.Registrar(n.extendida, [e = entorno_, fuente] { return new frmforcom2(e, fuente); });
    anfitrion_.Registrar(n.proximos, [e = entorno_] { return new frmproximos(e); });

    // Routing through Hacer keeps the window's status display in step after every control action.
    connect(ventana.Tv, &QAbstractButton::clicked, this, [this] { Hacer(&ControlPantallas::PulsarTv); });
    connect(ventana.Extended, &QAbstractButton::clicked, this, [this] { Hacer(&ControlPantallas::PulsarExtended); });
    // The casts give the initializer list one element type, QWidget*.
    for (QWidget* control : {static_cast<QWidget*>(ventana.Tv), static_cast<QWidget*>(ventana.Extended),
                             static_cast<QWidget*>(ventana.ImagenRojo), static_cast<QWidget*>(ventana.ImagenAzul)}) {
        control->installEventFilter(this);
        control->setCursor(Qt::PointingHandCursor);
    }
}

// Calls the chosen member function on control_, then repaints the window's state, in that order.
void PantallasVentanaFormas::Hacer(void (ControlPantallas::*accion)())
{
    (control_.*accion)();
    ventana_.MostrarEstado();
}

void PantallasVentanaFormas::Mostrar(qint16 modo)
{
    const QString extendida = NombresPantallasFormas().extendida;
    // Only mode -1, with the extended display switched on in the session parameters and already
    // visible, reactivates it instead of refreshing; every other case goes to Refrescar.
    if (modo == -1 && entorno_.contexto.sesion.parametros.PantallaExtendidaActiva == 1 && anfitrion_.Visible(extendida)) {
        anfitrion_.Reactivar(extendida);
        return;
    }
    control_.Refrescar(modo);
}

void PantallasVentanaFormas::MostrarDatos()
{
    // Nothing happens when the extended display isn't loaded or isn't a frmforcom2.
    if (auto* pantalla = qobject_cast<frmforcom2*>(anfitrion_.Cargada(NombresPantallasFormas().extendida)))
        pantalla->Mostrar_Datos();
}

void PantallasVentanaFormas::CerrarProximos()
{
    anfitrion_.Descargar(NombresPantallasFormas().proximos);
}

bool PantallasVentanaFormas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The right press opens the display popup; the context menu event that
    // follows it must not open the window's own popup after that one.
    if (evento->type() == QEvent::ContextMenu && (objeto == ventana_.Extended || objeto == ventana_.Tv))
        return true;
    // Only mouse presses are handled below; every other event goes on to QObject.
    if (evento->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(objeto, evento);
    const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
    if (boton == Qt::RightButton && objeto == ventana_.Extended) {
        control_.MenuExtended();
        return true;
    }
    if (boton == Qt::RightButton && objeto == ventana_.Tv) {
        control_.MenuTv();
        return true;
    }
    if (boton == Qt::LeftButton && (objeto == ventana_.ImagenRojo || objeto == ventana_.ImagenAzul)) {
        // The red picture is colour 1 and the blue one colour 2.
        const qint16 color = objeto == ventana_.ImagenRojo ? 1 : 2;
        // A cancelled choice gives no file: the picture is cleared.
        const QString archivo = QFileDialog::getOpenFileName(
            &ventana_, QString(), QString(),
            QStringLiteral("Imágenes (*.jpg *.jpeg *.bmp *.ico *.gif *.png);;* (*)"));
        ventana_.ElegirImagen(color, archivo);
        ventana_.nextInFocusChain()->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

bool PantallasVentanaFormas::ExtendidaEncendida() const
{
    // The Extended state is read from the button's colour, so whatever colours it on must use
    // kColorVerde.
    return ventana_.Extended->BackColor() == kColorVerde;
}

void PantallasVentanaFormas::ColorearExtendida(bool encendida)
{
    ventana_.ColorearExtendida(encendida);
}

bool PantallasVentanaFormas::TvEncendida() const
{
    return ventana_.TvEncendida();
}

void PantallasVentanaFormas::ColorearTv(bool encendida)
{
    ventana_.Tv->setBackColor(encendida ? kColorVerde : kColorBotonApagado);
}

void PantallasVentanaFormas::TraerAlFrente()
{
    ventana_.TraerAlFrente();
}

InstantaneaFormas PantallasVentanaFormas::Instantanea() const
{
    return ventana_.Instantanea();
}

} // namespace zeplar
