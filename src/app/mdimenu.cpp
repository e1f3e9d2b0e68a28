/*
 * Builds and runs the main window: the menu bar, a black side bar of buttons, the area that holds
 * the child windows, and a three-field status bar. Each menu entry runs either a command of this
 * window or the command the program registered under the entry's object name. Each side-bar button
 * triggers the menu action it names, or the command registered under its own name. The session's
 * station data load at the first show rather than in the constructor. Salida decides what a close
 * means: at kSalidaNormal every other window closes and the program ends; otherwise only the child
 * windows close and the program goes on.
 */
#include "app/mdimenu.h"

#include "app/AbridoresVentanas.h"
#include "app/ComandosSistema.h"
#include "app/EstacionPrincipal.h"
#include "app/MenusEmergentes.h"
#include "app/Programa.h"
#include "app/Setup.h"
#include "app/frmAbout.h"
#include "app/frmidiomas.h"
#include "app/frmiplocal.h"
#include "app/frmllaimp.h"
#include "app/frmsetup.h"
#include "app/frmusuabm.h"
#include "app/frmvalidacion.h"
#include "common/AjustesPrograma.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <functional>

namespace zeplar {

namespace {

const QString kSeccionMenuPrincipal = QStringLiteral("mdimenu");
constexpr ColorBgr kFondoMenuPrincipal = 0x5C3F2D;
constexpr int kAnchoBarra = 1335; // twips
// Unpacked by a structured binding in CrearBarraMenu. Button i's top is step*i twips, so the ninth
// button (i = 8) starts at 8040 twips. Each button is 975 high and the step is 1005, which leaves
// a 30-twip gap between buttons.
constexpr int kBoton[] = {60, 1200, 975, 1005}; // left, width, height, step (twips)
constexpr int kCamposEstado = 3;

using Orden = std::function<void()>;

// A separator goes before every entry except a menu's first. The object name set here is what
// CrearBarraMenu later looks up with findChild to tie a side-bar button to this entry.
QAction* AgregarEntrada(QMenu* menu, const char* nombre, const char* texto, const Orden& orden)
{
    if (!menu->actions().isEmpty())
        menu->addSeparator();
    auto* entrada = new QAction(QString::fromUtf8(texto), menu);
    entrada->setObjectName(QLatin1String(nombre));
    // An empty command greys the entry out instead of leaving a clickable entry that does nothing.
    // The side bar copies that state through isEnabled.
    if (orden)
        QObject::connect(entrada, &QAction::triggered, menu, orden);
    else
        entrada->setEnabled(false); // its window comes with a later part of the program
    menu->addAction(entrada);
    return entrada;
}

// The command of an entry whose window lives in a library above this one.
Orden Registrada(const char* entrada, const EntornoVentanas& entorno)
{
    return OrdenRegistrada(QLatin1String(entrada), entorno);
}

} // namespace

mdimenu::mdimenu(EntornoVentanas entorno, QWidget* padre)
    : QMainWindow(padre), entorno_(std::move(entorno)), acciones_(entorno_.contexto)
{
    setObjectName(kSeccionMenuPrincipal);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(TwipsAPixeles(19620), TwipsAPixeles(11265));

    // The menus must exist before CrearBarraMenu runs, because its buttons find their actions by
    // object name. Built earlier, every menu-linked button would miss its action and fall back to
    // a command registered under the button's own name.
    CrearMenus();
    CrearMenusEmergentes(this, acciones_, entorno_);
    auto* centro = new QWidget(this);
    auto* disposicion = new QHBoxLayout(centro);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    // Creates barra_, which must exist before the layout adds it further down.
    CrearBarraMenu();
    area_ = new QMdiArea(centro);
    area_->setObjectName(QStringLiteral("qt_area"));
    area_->setBackground(ColorDesdeBgr(kFondoMenuPrincipal, palette()));
    // The viewport's events come to eventFilter: a resize repaints the background picture, and a
    // mouse release resets the cursor and may harvest texts.
    area_->viewport()->installEventFilter(this);
    // A child window larger than the area (a small screen) scrolls into reach.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    disposicion->addWidget(barra_);
    // Stretch 1 gives the area all the width beside the fixed-width side bar.
    disposicion->addWidget(area_, 1);
    setCentralWidget(centro);
    CrearBarraEstado();
}

mdimenu::~mdimenu()
{
    // Cleared only while it still points at this window, so a main window registered since then is
    // left in place.
    if (entorno_.contexto.principal == this)
        entorno_.contexto.principal = nullptr;
}

mdimenu* mdimenu::Mostrar(Programa& programa)
{
    // WA_DeleteOnClose, set in the constructor, makes the window delete itself once closed;
    // callers must not keep the returned pointer past that.
    auto* principal = new mdimenu(EntornoDe(programa));
    // The whole screen also where no window manager maximises it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        principal->setGeometry(pantalla->availableGeometry());
    principal->showMaximized();
    return principal;
}

void mdimenu::CrearMenus()
{
    const auto menu = [this](const char* nombre, const char* titulo) {
        // These menus are children of the menu bar, not of the window. MostrarMenuEmergente
        // searches only the window's direct children, so it never opens one of these.
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(titulo));
        m->setObjectName(QLatin1String(nombre));
        return m;
    };
    // Entries of windows in the libraries above this one run what the program
    // registered for them (the window is named beside each).
    QMenu* competencia = menu("mcom", "&Competencia");
    AgregarEntrada(competencia, "m0401", "Lucha", Registrada("m0401", entorno_));                          // frmcomcom
    AgregarEntrada(competencia, "m0402", "Formas", Registrada("m0402", entorno_));                         // frmforcom
    AgregarEntrada(competencia, "mnulla", "Categorías de Lucha", Registrada("mnulla", entorno_));           // frmcdclst
    AgregarEntrada(competencia, "mcdf", "Categorías de Formas", Registrada("mcdf", entorno_));            // frmcdflst
    AgregarEntrada(competencia, "minfcompcomb", "Consulta de Fallos de Lucha", Registrada("minfcompcomb", entorno_)); // frminfcompcomb
    AgregarEntrada(competencia, "minfcompform", "Consulta de Fallos de Formas", Registrada("minfcompform", entorno_)); // frminfcompform
    AgregarEntrada(competencia, "mjue", "Modalidades de Competencia", Registrada("mjue", entorno_));      // frmmodlst
    AgregarEntrada(competencia, "msdl", "Sorteo de Formas", Registrada("msdl", entorno_));                // frmsorteoformas, modal

    QMenu* utiles = menu("mnuutl", "&Utiles");
    AgregarEntrada(utiles, "mnupar", "&Configuración", [this] { frmsetup::Mostrar(entorno_); });
    AgregarEntrada(utiles, "mnuusu", "&Usuarios", [this] {
        // Only privilege 1 may manage the users.
        if (frmvalidacion::Pedir(entorno_.contexto, QStringLiteral("1"), this) != 0)
            frmusuabm::Mostrar(entorno_);
    });
    AgregarEntrada(utiles, "mnupru", "Desactivar inicio automático", [this] { DesactivarInicio(); });
    AgregarEntrada(utiles, "mdds", "Datos del servidor", [this] { AbrirServidor(); });
    AgregarEntrada(utiles, "mcgp", "Configurar Games Pad", Registrada("mcgp", entorno_)); // frmJoystick, modal
    AgregarEntrada(utiles, "mbra", "Brackets", Registrada("mbra", entorno_));             // frmbralst
    AgregarEntrada(utiles, "mvil", "Datos de Conexión", [this] { entorno_.contexto.Mostrar<frmiplocal>(); });
    AgregarEntrada(utiles, "mimptbl", "Importar Tablas", [this] {
        entorno_.contexto.Mostrar(QStringLiteral("frmllaimp"),
                                  [this] { return new frmllaimp(entorno_.contexto, entorno_.mensajero); });
    });
    AgregarEntrada(utiles, "mmuo", "Mostrar u Ocultar Barra de Menú", [this] { MostrarOcultarBarra(); });
    AgregarEntrada(utiles, "midi", "Idiomas", [this] {
        entorno_.contexto.Mostrar(QStringLiteral("frmidiomas"), [this] { return new frmidiomas(entorno_); });
    });
    AgregarEntrada(utiles, "mcdu", "Cerrar Sesión", [this] { CerrarSesion(); });

    QMenu* ayuda = menu("mnuayu", "&Ayuda");
    AgregarEntrada(ayuda, "mnuade", "&Acerca de ...", [this] { frmAbout::Mostrar(entorno_); });
    AgregarEntrada(ayuda, "mmanu", "Manual del Usuario", [this] { AbrirManual(); });
    AgregarEntrada(ayuda, "mvtol", "Videotutorial OnLine", [this] { AbrirVideoTutorial(); });

    // Added straight to the menu bar, so one click runs it. Its object name mnufin is what btn0009
    // looks up.
    auto* finalizar = new QAction(QStringLiteral("&Finalizar"), menuBar());
    finalizar->setObjectName(QStringLiteral("mnufin"));
    connect(finalizar, &QAction::triggered, this, [this] { Finalizar(); });
    menuBar()->addAction(finalizar);
}

void mdimenu::CrearBarraMenu()
{
    barra_ = new QWidget(this);
    barra_->setObjectName(QStringLiteral("BarMenu"));
    barra_->setAutoFillBackground(true);
    QPalette negro = barra_->palette();
    negro.setColor(QPalette::Window, Qt::black);
    // A button whose window is not there yet is plainly off: dark, its picture greyed.
    negro.setColor(QPalette::Disabled, QPalette::Button, QColor(0x30, 0x30, 0x30));
    negro.setColor(QPalette::Disabled, QPalette::Light, QColor(0x30, 0x30, 0x30));
    negro.setColor(QPalette::Disabled, QPalette::Midlight, QColor(0x30, 0x30, 0x30));
    barra_->setPalette(negro);
    // The buttons run from 60 to 1260 twips, inside this 1335-twip width.
    barra_->setFixedWidth(TwipsAPixeles(kAnchoBarra));

    struct Boton {
        const char* nombre;
        const char* ayuda;
        QStyle::StandardPixmap imagen;
        const char* entrada; // the menu entry whose command it runs
    };
    // btn0005 opens the gamepad window (frmgamepad), which no menu entry opens:
    // the menu's "Configurar Games Pad" opens the older joystick window. It runs
    // what the program registered under its own name.
    const Boton botones[] = {
        {"btn0001", "Modalidades de Competencia", QStyle::SP_FileDialogDetailedView, "mjue"},
        {"btn0002", "Lucha", QStyle::SP_MediaPlay, "m0401"},
        {"btn0003", "Formas", QStyle::SP_MediaSeekForward, "m0402"},
        {"btn0004", "Sorteo de Formas", QStyle::SP_BrowserReload, "msdl"},
        {"btn0005", "Configurar Gamepads", QStyle::SP_DriveCDIcon, nullptr},
        {"btn0006", "Datos del Servidor", QStyle::SP_DriveNetIcon, "mdds"},
        {"btn0007", "Ajustes Generales", QStyle::SP_FileDialogInfoView, "mnupar"},
        {"btn0008", "Cerrar Sesión", QStyle::SP_DialogResetButton, "mcdu"},
        {"btn0009", "Salir del Sistema", QStyle::SP_DialogCloseButton, "mnufin"},
    };
    const auto [izquierda, ancho, alto, paso] = kBoton;
    for (int i = 0; i < int(std::size(botones)); ++i) {
        const Boton& b = botones[i];
        auto* boton = new QToolButton(barra_);
        boton->setObjectName(QLatin1String(b.nombre));
        boton->setToolTip(QString::fromUtf8(b.ayuda));
        boton->setIcon(style()->standardIcon(b.imagen));
        // The icon is half the button's height in each direction.
        boton->setIconSize(QSize(TwipsAPixeles(alto) / 2, TwipsAPixeles(alto) / 2));
        boton->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(paso * i), TwipsAPixeles(ancho),
                           TwipsAPixeles(alto));
        boton->setCursor(Qt::PointingHandCursor);
        // findChild searches recursively, so it finds actions that live inside the menus and the
        // Finalizar action on the menu bar.
        QAction* accion = b.entrada ? findChild<QAction*>(QLatin1String(b.entrada)) : nullptr;
        // Only a button with no menu action falls back to the command registered under its own
        // name. In the table that is btn0005; a name that matched no action would take the same
        // path.
        const Orden propia = accion ? Orden() : Registrada(b.nombre, entorno_);
        // The enabled state is copied once, at build time, from the action or from whether a
        // registered command exists.
        boton->setEnabled(accion ? accion->isEnabled() : bool(propia));
        if (accion)
            connect(boton, &QToolButton::clicked, accion, &QAction::trigger);
        else if (propia)
            connect(boton, &QToolButton::clicked, this, propia);
    }
}

void mdimenu::CrearBarraEstado()
{
    statusBar()->setObjectName(QStringLiteral("Sb"));
    // Fields 1 to 3 share the width equally; field n is stored at estado_ index n - 1.
    for (int i = 1; i <= kCamposEstado; ++i) {
        auto* campo = new QLabel(statusBar());
        campo->setObjectName(QStringLiteral("qt_Sb%1").arg(i));
        statusBar()->addWidget(campo, 1);
        estado_.append(campo);
    }
}

void mdimenu::showEvent(QShowEvent* evento)
{
    // Loaded at its first show, not when built: the text harvest builds the
    // window without showing it and leaves the program's main window as it is.
    if (!cargada_) {
        cargada_ = true;
        entorno_.contexto.principal = this;
        Cargar();
    }
    QMainWindow::showEvent(evento);
}

void mdimenu::Cargar()
{
    Sesion& sesion = entorno_.contexto.sesion;
    BaseDatos& base = entorno_.contexto.base;
    // In capture mode the window keeps the texts it was built with.
    if (!sesion.ModoCaptura)
        TraducirFormulario(this, entorno_.contexto.textos);
    sesion.SesionIniciada = true;
    setWindowTitle(Programa::TituloPrograma());
    // Resets any earlier exit code so a close after loading ends the program.
    Salida = kSalidaNormal;
    // One step: a database that cannot answer is told once, and the window
    // opens with the side bar shown.
    ConBase(base, [&] {
        CargarParametrosEstacion(base, entorno_.contexto.textos, sesion);
        barra_->setVisible(LeerBarraMenuVisible(base, sesion.UsuarioActual));
    });
    // The area has its size by now: later resizes paint the picture again.
    PintarFondoMenu(*this, sesion.parametros.ImagenFondo);
}

QString mdimenu::Texto(const QString& etiqueta) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta);
}

void mdimenu::PonerEstado(int campo, const QString& texto)
{
    // Field numbers start at 1; anything outside 1..3 is ignored. For example, PonerEstado(4, …)
    // changes nothing.
    if (campo >= 1 && campo <= estado_.size())
        estado_.at(campo - 1)->setText(texto);
}

QString mdimenu::Estado(int campo) const
{
    // Outside 1..3 the answer is an empty string.
    return campo >= 1 && campo <= estado_.size() ? estado_.at(campo - 1)->text() : QString();
}

int mdimenu::AnchoExterior() const
{
    return frameGeometry().width();
}

int mdimenu::AltoCliente() const
{
    return area_->height();
}

bool mdimenu::BarraMenuVisible() const
{
    // isVisibleTo reports the bar's own setting even while the main window is hidden or not yet
    // shown, where isVisible would answer false.
    return barra_->isVisibleTo(this);
}

int mdimenu::AnchoBarraMenu() const
{
    return barra_->width();
}

void mdimenu::PonerFondo(const QPixmap& fondo)
{
    area_->setBackground(fondo);
}

void mdimenu::MostrarMenuEmergente(const QString& nombre)
{
    if (QMenu* menu = findChild<QMenu*>(nombre, Qt::FindDirectChildrenOnly))
        menu->exec(QCursor::pos());
}

void mdimenu::MostrarOcultarBarra()
{
    // The new state is taken from the bar before it changes, then saved for the current user.
    const bool visible = !BarraMenuVisible();
    barra_->setVisible(visible);
    ConBase(entorno_.contexto.base,
            [&] { GrabarBarraMenuVisible(entorno_.contexto.base, entorno_.contexto.sesion.UsuarioActual, visible); });
}

void mdimenu::DesactivarInicio()
{
    const Sesion& sesion = entorno_.contexto.sesion;
    // The message appears before the change is tried and whatever its outcome.
    entorno_.mensajero.Mostrar(Texto(QStringLiteral("InicioDeshabilitado")), sesion.TituloMensajes, Botones::Aceptar,
                               Icono::Exclamacion);
    try {
        // Database errors are reported through the base, and file errors with their path and
        // detail. Any other exception leaves this method.
        DesactivarInicioAutomatico(entorno_.contexto.base, sesion.UsuarioActual);
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
    } catch (const ErrorArchivo& error) {
        entorno_.mensajero.Mostrar(error.ruta() + QStringLiteral(": ") + error.detalle(), sesion.TituloMensajes,
                                   Botones::Aceptar, Icono::Exclamacion);
    }
}

void mdimenu::AbrirServidor()
{
    Setup::Mostrar(entorno_);
}

void mdimenu::AbrirManual()
{
    AbrirArchivoPrograma(RutaManual(entorno_.contexto.sesion), entorno_);
}

void mdimenu::AbrirVideoTutorial()
{
    AbrirDireccion(AjustesPrograma::Leer(QStringLiteral("Direcciones/VideoTutorial")));
}

bool mdimenu::DescargarVentanas()
{
    // Child windows go first, then every visible top-level window except this one, popups and
    // tooltips. Any of them may refuse to close.
    area_->closeAllSubWindows();
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = ventana->windowType();
        if (ventana == this || !ventana->isVisible() || tipo == Qt::Popup || tipo == Qt::ToolTip)
            continue;
        ventana->close();
    }
    // A second pass checks what is still open, so one refusing window makes the answer false.
    if (!area_->subWindowList().isEmpty())
        return false;
    for (const QWidget* ventana : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = ventana->windowType();
        if (ventana != this && ventana->isVisible() && tipo != Qt::Popup && tipo != Qt::ToolTip)
            return false;
    }
    return true;
}

void mdimenu::CerrarSesion()
{
    // A window that refuses to close (a scoreboard in a bout) keeps the session open.
    if (!DescargarVentanas())
        return;
    // Set before close() so that closeEvent takes the branch that keeps the program running.
    Salida = kSalidaSesion;
    const Sesion& sesion = entorno_.contexto.sesion;
    try {
        QuitarInicioAutomatico(entorno_.contexto.base, sesion.UsuarioActual);
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
    }
    // Copied before close(), so the call does not use this window's members once closing has
    // marked it for deletion.
    const std::function<void()> mostrarLogin = entorno_.mostrarLogin;
    close();
    if (mostrarLogin)
        mostrarLogin();
}

void mdimenu::Finalizar()
{
    // Set before asking, so a close that happens during the question does not end the program a
    // second time.
    Salida = kSalidaFinalizar;
    const Respuesta respuesta = entorno_.mensajero.Mostrar(Texto(QStringLiteral("Salir")),
                                                           entorno_.contexto.sesion.TituloMensajes, Botones::SiNo,
                                                           Icono::Exclamacion);
    if (respuesta == Respuesta::Si) {
        entorno_.contexto.base.Cerrar();
        entorno_.mensajero.TerminarPrograma();
        return;
    }
    // Declined: closing the window later ends the program as any close does.
    Salida = kSalidaNormal;
}

bool mdimenu::Descargar(qint16 salida)
{
    // The previous code comes back when the close is refused. For example, Salida 0 with a refused
    // Descargar(3) returns to 0, and a later normal close still ends the program.
    const qint16 antes = Salida;
    Salida = salida;
    if (close())
        return true;
    Salida = antes;
    return false;
}

void mdimenu::closeEvent(QCloseEvent* evento)
{
    // Only a normal exit closes the other top-level windows and ends the program. Logout and
    // Descargar close only the child windows.
    const bool termina = Salida == kSalidaNormal;
    // The child windows close with the main window, each saving its geometry;
    // when the program ends, every other window closes first too.
    const bool cerradas = termina ? DescargarVentanas() : (area_->closeAllSubWindows(), area_->subWindowList().isEmpty());
    if (!cerradas) {
        // Ignoring the event keeps the main window open while a window that refused to close is
        // still there.
        evento->ignore();
        return;
    }
    evento->accept();
    if (entorno_.contexto.principal == this)
        entorno_.contexto.principal = nullptr;
    if (termina)
        entorno_.mensajero.TerminarPrograma();
}

bool mdimenu::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the area's viewport is handled here; every other watched object goes to the base class.
    if (objeto != area_->viewport())
        return QMainWindow::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::Resize:
        PintarFondoMenu(*this, entorno_.contexto.sesion.parametros.ImagenFondo);
        break;
    case QEvent::MouseButtonRelease:
        // Removes every override cursor on the stack, however many were pushed.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The middle button stores the window's texts as its Spanish texts.
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::MiddleButton && entorno_.cosecha)
            TraducirFormulario(this, entorno_.contexto.textos, entorno_.cosecha);
        break;
    default:
        break;
    }
    // The events stay unconsumed, so the viewport still handles them.
    return QMainWindow::eventFilter(objeto, evento);
}

} // namespace zeplar
