#include "ui/VentanaPantalla.h"

#include "ui/EstiloPantalla.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/Monitores.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>

namespace zeplar {

QString ClaseDePantalla(const QString& nombre)
{
    return QStringLiteral("zeplar::") + nombre;
}

VentanaPantalla::VentanaPantalla(ContextoVentanas& contexto, QWidget* padre) : QWidget(padre), contexto_(contexto)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
            [this] { QTimer::singleShot(0, this, &VentanaPantalla::PantallaQuitada); });
}

void VentanaPantalla::Adjuntar()
{
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Pantalla;
    opciones.proporcional = true;
    Ventana::Adjuntar(this, contexto_, opciones);
    // Installed after the window layer's, so it sees the load and the popup first.
    installEventFilter(this);
    AplicarBordePantalla(this, contexto_.base, contexto_.sesion.UsuarioActual);
}

void VentanaPantalla::CargarPantalla()
{
    if (pantallaCargada_)
        return;
    pantallaCargada_ = true;
    Ventana* capa = Ventana::De(this);
    if (!capa)
        return;
    bool guardada = false;
    try {
        guardada = contexto_.geometria.Leer(capa->Clave()).has_value();
    } catch (const ErrorBase&) {
    }
    capa->Cargar();
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!guardada && pantalla) {
        capa->Marco()->resize(pantalla->availableGeometry().size());
        CentrarEnMonitorSecundario(capa->Marco());
    }
}

void VentanaPantalla::AbrirMenu()
{
    if (!contexto_.principal)
        return;
    contexto_.FormularioPopup = this;
    contexto_.principal->MostrarMenuEmergente(QStringLiteral("zpopPex"));
}

bool VentanaPantalla::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == this) {
        if (evento->type() == QEvent::Show)
            CargarPantalla();
        else if (evento->type() == QEvent::ContextMenu) {
            AbrirMenu();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

QString VentanaPantalla::Texto(const QString& seccion, const QString& etiqueta) const
{
    return contexto_.textos.TraerTexto(seccion, etiqueta);
}

void VentanaPantalla::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (!cargada_) {
        cargada_ = true;
        AplicarEstadoPantalla(this, contexto_.base, contexto_.sesion.UsuarioActual);
        Disponer();
    }
    ActivarLuego();
}

void VentanaPantalla::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        ActivarLuego();
}

void VentanaPantalla::ActivarLuego()
{
    QTimer::singleShot(0, this, [this] {
        if (activando_)
            return;
        activando_ = true;
        Activar();
        activando_ = false;
    });
}

void VentanaPantalla::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Not before the load has recorded the design places.
    if (cargada_ && width() > 0 && height() > 0)
        Disponer();
}

void VentanaPantalla::keyPressEvent(QKeyEvent* evento)
{
    const Ventana* capa = Ventana::De(this);
    QWidget* marco = capa ? capa->Marco() : this;
    switch (evento->key()) {
    case Qt::Key_Home:
        marco->setWindowState(marco->windowState() & ~Qt::WindowMaximized);
        marco->move(0, 0);
        break;
    case Qt::Key_End: {
        const int ancho = contexto_.principal ? contexto_.principal->AnchoExterior() : 0;
        const bool maximizada = marco->isMaximized();
        marco->setWindowState(marco->windowState() & ~Qt::WindowMaximized);
        marco->move(ancho + TwipsAPixeles(SeparacionDerecha()), TwipsAPixeles(ArribaDerecha()));
        if (maximizada)
            marco->setWindowState(marco->windowState() | Qt::WindowMaximized);
        break;
    }
    default: QWidget::keyPressEvent(evento); break;
    }
    marco->show();
}

void VentanaPantalla::mousePressEvent(QMouseEvent* evento)
{
    // The right button opens it through the context menu event.
    if (evento->button() != Qt::RightButton)
        AbrirMenu();
    QWidget::mousePressEvent(evento);
}

void VentanaPantalla::PantallaQuitada()
{
    const Ventana* capa = Ventana::De(this);
    QWidget* marco = capa ? capa->Marco() : this;
    const QList<Monitor> monitores = MonitoresDelSistema();
    if (MonitorSecundario(monitores) == 0) {
        marco->close();
        return;
    }
    const int actual = MonitorMasCercano(monitores, marco->frameGeometry());
    if (actual > 0 && !monitores.at(actual - 1).principal)
        return;
    const bool maximizada = marco->isMaximized();
    marco->setWindowState(marco->windowState() & ~Qt::WindowMaximized);
    CentrarEnMonitorSecundario(marco);
    if (maximizada)
        marco->setWindowState(marco->windowState() | Qt::WindowMaximized);
}

void PintarControl(QWidget* control, ColorBgr letra, ColorBgr fondo)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeBgr(letra, paleta));
    if (fondo != -1) {
        paleta.setColor(QPalette::Window, ColorDesdeBgr(fondo, paleta));
        control->setAutoFillBackground(true);
    }
    control->setPalette(paleta);
}

QHash<QString, QRect> LugaresEnTwips(const QList<QWidget*>& controles)
{
    QHash<QString, QRect> lugares;
    for (const QWidget* control : controles) {
        const QRect r = control->geometry();
        lugares.insert(control->objectName(), QRect(PixelesATwips(r.x()), PixelesATwips(r.y()),
                                                    PixelesATwips(r.width()), PixelesATwips(r.height())));
    }
    return lugares;
}

void PonerLugares(const QList<QWidget*>& controles, const QHash<QString, QRect>& lugares)
{
    for (QWidget* control : controles) {
        const QRect r = lugares.value(control->objectName());
        control->setGeometry(TwipsAPixeles(r.x()), TwipsAPixeles(r.y()), TwipsAPixeles(r.width()),
                             TwipsAPixeles(r.height()));
    }
}

} // namespace zeplar
