#include "ui/VentanaPantalla.h"

#include "ui/EstiloPantalla.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/MarcoDelGestor.h"
#include "ui/Monitores.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"
#include "ui/ZonaCubrible.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace zeplar {

QString ClaseDePantalla(const QString& nombre)
{
    return QStringLiteral("zeplar::") + nombre;
}

QString ClaveJuntoAlOperador(const QString& nombre)
{
    return nombre + QStringLiteral(" junto");
}

namespace {

// A window manager keeps a window above its owner only when it learns the
// owner before the window maps (WM_TRANSIENT_FOR on X11), and Qt writes it
// there for a dialog alone: a plain window's owner is dropped. The window
// becomes a dialog with a border, its inside where it was (a change of flags
// would put its frame there instead, and a window manager would move it down
// by its frame at every opening).
void DialogoConBorde(QWidget* marco)
{
    const Qt::WindowFlags tipo =
        (marco->windowFlags() & ~(Qt::WindowType_Mask | Qt::FramelessWindowHint)) | Qt::Dialog;
    if (marco->windowFlags() == tipo)
        return;
    const QRect dentro = marco->geometry();
    marco->setWindowFlags(tipo);
    marco->setGeometry(dentro);
}

} // namespace

bool SoloPantallaDelOperador()
{
    return MonitorSecundario(MonitoresDelSistema()) == 0;
}

VentanaPantalla::VentanaPantalla(ContextoVentanas& contexto, QWidget* padre) : QWidget(padre), contexto_(contexto)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The operator keeps the keyboard: a display opens beside the scoreboard's work.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
            [this] { QTimer::singleShot(0, this, &VentanaPantalla::PantallaQuitada); });
}

void VentanaPantalla::Adjuntar()
{
    diseno_ = size();
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Pantalla;
    opciones.proporcional = true;
    // Its place beside the operator's window is not its place on the display monitor.
    if (SoloPantallaDelOperador())
        opciones.clave = ClaveJuntoAlOperador(objectName());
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
    bool& guardada = lugarGuardado_;
    try {
        guardada = contexto_.geometria.Leer(capa->Clave()).has_value();
    } catch (const ErrorBase&) {
    }
    capa->Cargar();
    // The size of the monitor it goes to.
    const int otro = MonitorSecundario(MonitoresDelSistema());
    const QScreen* pantalla = otro > 0 ? QGuiApplication::screens().value(otro - 1) : QGuiApplication::primaryScreen();
    if (!guardada && pantalla) {
        capa->Marco()->resize(pantalla->availableGeometry().size());
        CentrarEnMonitorSecundario(capa->Marco());
    }
}

QWidget* VentanaPantalla::MarcoPantalla() const
{
    const Ventana* capa = Ventana::De(this);
    return capa ? capa->Marco() : const_cast<VentanaPantalla*>(this);
}

bool VentanaPantalla::MostrarPantalla()
{
    CargarPantalla();
    QWidget* marco = MarcoPantalla();
    QRect lugar;
    if (SoloPantallaDelOperador()) {
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        const bool dondeQuedo = lugarGuardado_ && pantalla && pantalla->availableGeometry().contains(marco->geometry());
        // Never maximised here: it would cover the operator's window. Its
        // border lets the operator move and size it, never below the size
        // that shows it whole.
        marco->setWindowState(marco->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        DialogoConBorde(marco);
        marco->setMinimumSize(TamanoMinimo());
        SobrePrincipal(marco);
        // Its frame, as the window manager says before it maps, else as it
        // put it around the last display: the place holds frame and inside.
        if (const std::optional<QMargins> bordes = MarcoDelGestor(marco->windowHandle()))
            MarcoVisto() = *bordes;
        if (!dondeQuedo) {
            lugar = LugarLibre();
            if (lugar.isEmpty())
                return false;
            marco->setGeometry(lugar.marginsRemoved(MarcoVisto()));
        }
    }
    lugarPedido_ = lugar;
    // Some window systems activate every window shown: the operator's gets the keyboard back.
    const QPointer<QWidget> activa = QApplication::activeWindow();
    if (marco->isMinimized())
        marco->showNormal();
    else
        marco->show();
    EncajarEnLugar();
    if (activa && activa != marco && !qobject_cast<VentanaPantalla*>(activa.data()))
        activa->activateWindow();
    return true;
}

void VentanaPantalla::EncajarEnLugar()
{
    QWidget* marco = MarcoPantalla();
    const QRect conMarco = marco->frameGeometry();
    const QRect dentro = marco->geometry();
    // Nothing asked, or its frame not known yet (a window manager puts one
    // around it once it maps, and then moves its inside).
    if (lugarPedido_.isEmpty() || !marco->isVisible() || conMarco == dentro)
        return;
    const QMargins bordes(dentro.left() - conMarco.left(), dentro.top() - conMarco.top(),
                          conMarco.right() - dentro.right(), conMarco.bottom() - dentro.bottom());
    MarcoVisto() = bordes;
    const QRect lugar = lugarPedido_;
    lugarPedido_ = {};
    if (conMarco == lugar)
        return;
    // Another frame than the one expected: the place is sought again with this
    // one, else the old place holds what its frame leaves.
    QRect nuevo = LugarLibre();
    if (nuevo.isEmpty())
        nuevo = lugar;
    marco->setGeometry(nuevo.marginsRemoved(bordes));
}

QMargins& VentanaPantalla::MarcoVisto()
{
    static QMargins bordes;
    return bordes;
}

QSize VentanaPantalla::TamanoMinimo() const
{
    return {kAnchoMinimoPantalla, kAltoMinimoPantalla};
}

QRect VentanaPantalla::ZonaOperador() const
{
    if (VentanaPrincipal* principal = contexto_.principal)
        if (const QMdiArea* area = principal->AreaHijas())
            if (const QMdiSubWindow* hija = area->currentSubWindow()) {
                const QWidget* vista = area->viewport();
                const QRect visible(vista->mapToGlobal(QPoint(0, 0)), vista->size());
                return QRect(hija->mapToGlobal(QPoint(0, 0)), hija->size()).intersected(visible);
            }
    const QWidget* activa = QApplication::activeWindow();
    if (activa && activa != MarcoPantalla() && !qobject_cast<const VentanaPantalla*>(activa))
        return activa->frameGeometry();
    return {};
}

QRect VentanaPantalla::ParteCubribleDelOperador() const
{
    const QMdiArea* area = contexto_.principal ? contexto_.principal->AreaHijas() : nullptr;
    const QMdiSubWindow* hija = area ? area->currentSubWindow() : nullptr;
    const QWidget* ventana = hija ? hija->widget() : nullptr;
    const auto* zona = dynamic_cast<const ZonaCubrible*>(ventana);
    if (!zona)
        return {};
    const QRect parte = zona->ParteCubrible().intersected(ventana->rect());
    if (parte.isEmpty())
        return {};
    const QWidget* vista = area->viewport();
    const QRect trabajo(vista->mapToGlobal(QPoint(0, 0)), vista->size());
    QRect enPantalla(ventana->mapToGlobal(parte.topLeft()), parte.size());
    if (parte.left() == 0)
        enPantalla.setLeft(trabajo.left());
    if (parte.right() == ventana->rect().right())
        enPantalla.setRight(trabajo.right());
    if (parte.top() == 0)
        enPantalla.setTop(trabajo.top());
    if (parte.bottom() == ventana->rect().bottom())
        enPantalla.setBottom(trabajo.bottom());
    return enPantalla.intersected(trabajo);
}

QRect VentanaPantalla::LugarLibre() const
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? LugarJuntoAlOperador(pantalla->availableGeometry(), ZonaOperador(),
                                           {diseno_, TamanoMinimo(), MarcoVisto()}, ParteCubribleDelOperador())
                    : QRect();
}

void VentanaPantalla::SobrePrincipal(QWidget* marco) const
{
    const QMdiArea* area = contexto_.principal ? contexto_.principal->AreaHijas() : nullptr;
    if (!area)
        return;
    // Owned by the main window (the top-level window that holds the
    // scoreboards and boards) before it maps: see DialogoConBorde.
    marco->winId();
    if (QWindow* ventana = marco->windowHandle())
        ventana->setTransientParent(area->window()->windowHandle());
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
        else if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize)
            EncajarEnLugar();
        else if (evento->type() == QEvent::Hide)
            lugarPedido_ = {};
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
        // With the operator's screen alone a display is never maximised.
        if (!SoloPantallaDelOperador())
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
        // A display closed meanwhile stays closed: its activation would mark
        // it open again and light the scoreboard's switch.
        if (activando_ || !isVisible())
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
    // The operator's click gives it the keyboard: Esc then closes this display alone.
    MarcoPantalla()->activateWindow();
    // The right button opens the popup through the context menu event.
    if (menuConCualquierBoton_ && evento->button() != Qt::RightButton)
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
