/*
 * Builds and runs the login window. Construir lays out the controls in twips and routes every key
 * and press through the window's event filter, and each show queues a start-up that fills the
 * fields from InicioSesion. IniciarSesion copies the fields back into campos_, asks InicioSesion
 * to log in and, when it is accepted, shows the main window and closes this one; the close then
 * saves the window's place and records the login. The flags activando_, ingresando_ and
 * manteniendo_ keep the start-up, the login and the maintenance commands from running inside one
 * another. Ocupar and Desocupar count the commands under way, so that a close during one of them
 * defers the window's deletion until the count is back to zero.
 */
#include "app/frmlogin.h"

#include "app/Colocacion.h"
#include "app/ComandosSistema.h"
#include "app/EntornoVentanas.h"
#include "app/MenuMantenimiento.h"
#include "app/Programa.h"
#include "app/Setup.h"
#include "app/mdimenu.h"
#include "common/AjustesPrograma.h"
#include "common/Carpetas.h"
#include "ui/BotonColor.h"
#include "ui/BusquedaTabla.h"
#include "ui/CuadroTexto.h"
#include "ui/DialogoBusqueda.h"
#include "ui/Framej.h"
#include "ui/ReglasGeometria.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// The window's object name, and also the key under which its geometry is saved, read and cleared.
const QString kNombre = QStringLiteral("frmlogin");

// The frame's border and fill colours; the fill also colours the welcome text, the big buttons and
// the update label, and the border tints the painted wash.
constexpr ColorBgr kColorMarco = ColorBgr(0xCA8D60);
constexpr ColorBgr kColorRelleno = ColorBgr(0x3F261E);
constexpr ColorBgr kLetraBotones = RGB(255, 255, 255);

// Only the WindowText role changes; the rest of the control's palette is kept.
void PonerColorTexto(QWidget* control, const QColor& color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    control->setPalette(paleta);
}

// A label of the login fields: right-aligned, white on the frame's fill.
QLabel* Etiqueta(QWidget* marco, const char* texto, const char* nombre, int arriba)
{
    // Every label gets the same left, width and height, so only the top differs and each label
    // lines up with the field placed at the same top.
    auto* etiqueta = Colocar(new QLabel(QString::fromUtf8(texto), marco), nombre, 60, arriba, 1140, 315);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PonerColorTexto(etiqueta, Qt::white);
    return etiqueta;
}

BotonColor* BotonGrande(QWidget* ventana, const char* texto, const char* nombre, int arriba, const char* ayuda)
{
    // The left and width are those of GroupBox1 (6765 and 4575), so both big buttons line up under
    // the login frame.
    auto* boton = Colocar(new BotonColor(QString::fromUtf8(texto), ventana), nombre, 6765, arriba, 4575, 525);
    boton->setBackColor(kColorRelleno);
    boton->setForeColor(kLetraBotones);
    boton->setToolTip(QString::fromUtf8(ayuda));
    boton->setCursor(Qt::PointingHandCursor);
    QFont fuente = boton->font();
    fuente.setBold(true);
    boton->setFont(fuente);
    return boton;
}

// Minimized, maximized and full-screen windows all count as not normal; closeEvent saves the
// geometry only for a normal window.
bool Normal(const QWidget* ventana)
{
    return !(ventana->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

// creacion_ must be built before inicio_ and mantenimiento_, which take it; the header declares
// these members in that order, and that order is what guarantees it.
frmlogin::frmlogin(Programa& programa, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), programa_(programa),
      creacion_(programa.base(), programa.textos(), programa.sesion()), inicio_(programa, *this, creacion_),
      mantenimiento_(programa, creacion_)
{
    setObjectName(kNombre);
    Construir();
}

void frmlogin::Construir()
{
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);

    Label5 = Colocar(new QLabel(QStringLiteral("Bienvenido !!!"), this), "Label5", 240, 330, 6000, 660);
    QFont bienvenida(QStringLiteral("DejaVu Sans"));
    bienvenida.setPointSizeF(20.25);
    bienvenida.setBold(true);
    Label5->setFont(bienvenida);
    PonerColorTexto(Label5, ColorDesdeBgr(kColorRelleno, palette()));

    lblIdioma = Colocar(new QLabel(QStringLiteral("Idioma:"), this), "lblIdioma", 8100, 420, 1650, 315);
    lblIdioma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbIdioma = Colocar(new QComboBox(this), "cmbIdioma", 9825, 420, 1515, 315);
    for (const QString& idioma : InicioSesion::Idiomas())
        cmbIdioma->addItem(idioma, idioma);
    // The language list starts with nothing selected; PonerCampos later selects the session's
    // language.
    cmbIdioma->setCurrentIndex(-1);

    GroupBox1 = Colocar(new Framej(this), "GroupBox1", 6765, 2220, 4575, 2655);
    GroupBox1->PonerStyle(2);
    GroupBox1->PonerHeaderStyle(1);
    GroupBox1->PonerFrameColor(kColorMarco);
    GroupBox1->PonerFillColor(kColorRelleno);
    GroupBox1->PonerRoundedCornerTxtBox(true);
    GroupBox1->PonerCaption(QStringLiteral("Inicio de sesión"));

    Label3 = Etiqueta(GroupBox1, "Institución:", "Label3", 300);
    Empresas = Colocar(new QComboBox(GroupBox1), "Empresas", 1260, 300, 2925, 315);
    Label1 = Etiqueta(GroupBox1, "Usuario:", "Label1", 765);
    Login = Colocar(new CuadroTexto(GroupBox1), "Login", 1260, 765, 2925, 315);
    Login->setMaxLength(50);
    Label2 = Etiqueta(GroupBox1, "Contraseña:", "Label2", 1230);
    Clave = Colocar(new CuadroTexto(GroupBox1), "Clave", 1260, 1230, 2925, 315);
    Clave->setEchoMode(QLineEdit::Password);
    Clave->setMaxLength(18);
    Recordar = Colocar(new QCheckBox(QStringLiteral("Recordar mi contraseña"), GroupBox1), "Recordar", 1260, 1770, 3255, 285);
    Iniciar = Colocar(new QCheckBox(QStringLiteral("Iniciar sesión automaticamente"), GroupBox1), "Iniciar", 1260, 2100,
                    3255, 285);
    for (QCheckBox* casilla : {Recordar, Iniciar})
        PonerColorTexto(casilla, Qt::white);

    Mensaje = Colocar(new QPushButton(QStringLiteral("Intentando conectar con el servidor aguarde un instante..."), this),
                    "Mensaje", 1485, 2745, 8580, 825);
    Mensaje->setFocusPolicy(Qt::NoFocus);
    QFont aviso = Mensaje->font();
    aviso.setPointSizeF(aviso.pointSizeF() + 2);
    aviso.setBold(true);
    Mensaje->setFont(aviso);
    // Hidden until MostrarAviso shows it during the start-up.
    Mensaje->hide();

    Inicio = BotonGrande(this, "INICIAR SESION", "Inicio", 4935, "Iniciar / Start");
    Salir = BotonGrande(this, "SALIR", "Salir", 5490, "Salir / Exit");

    Actualizar = Colocar(new QLabel(QStringLiteral("Buscar Actualizaciones"), this), "Actualizar", 210, 5250, 4000, 240);
    Actualizar->setToolTip(QStringLiteral("Haga click para ingresar buscar nuevas versiones"));
    PonerColorTexto(Actualizar, ColorDesdeBgr(kColorRelleno, palette()));
    // The link shows the configured site address; AbrirSitio reads the same setting again when it
    // is clicked.
    Link = Colocar(new QLabel(AjustesPrograma::Leer(QStringLiteral("Direcciones/SitioWeb")), this), "Link", 210, 5490,
                 6000, 285);
    Link->setCursor(Qt::PointingHandCursor);
    QFont enlace = Link->font();
    enlace.setUnderline(true);
    Link->setFont(enlace);
    PonerColorTexto(Link, QColor(0, 0, 192));

    // The maintenance menu that a right click on Label5 pops up at the cursor.
    logmen = CrearMenuMantenimiento(this);

    resize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));
    // The window stays at its design size converted from twips; RestaurarGeometria restores only
    // its place.
    setFixedSize(size());

    connect(Inicio, &QPushButton::clicked, this, &frmlogin::IniciarSesion);
    connect(Salir, &QPushButton::clicked, this, &frmlogin::TerminarPrograma);
    // activated fires only on the user's choice, so PonerCampos setting the index never calls
    // ElegirIdioma.
    connect(cmbIdioma, &QComboBox::activated, this, [this](int indice) {
        ConBase(programa_.base(), [&] { inicio_.ElegirIdioma(cmbIdioma->itemData(indice).toString()); });
    });
    MoverFocoConIntro(Empresas);
    // The window sees every key first, whichever control has the focus.
    installEventFilter(this);
    // Only children that exist at this point get the filter.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

mdimenu* frmlogin::principal() const
{
    return principal_;
}

void frmlogin::Cargar()
{
    inicio_.Cargar();
    setWindowTitle(Programa::TituloPrograma());
    // Cleared so that a window reloaded by F10 records no login on close until a new login is
    // accepted.
    ingreso_ = false;
    move(Centro());
}

// Falls back to the primary screen when the window has none yet. For example, an available area of
// 1920x1040 at (0,0) and a 770x421 window give (575, 309).
QPoint frmlogin::Centro() const
{
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect zona = pantalla->availableGeometry();
    return {zona.x() + (zona.width() - width()) / 2, zona.y() + (zona.height() - height()) / 2};
}

void frmlogin::showEvent(QShowEvent* evento)
{
    // Loaded at its first show, not when built: the text harvest builds the
    // window without showing it and leaves the session as it stands.
    if (!cargada_) {
        cargada_ = true;
        Cargar();
    }
    QWidget::showEvent(evento);
    // Queued at every show, including the one that follows Reiniciar.
    PedirActivacion();
}

void frmlogin::PedirActivacion()
{
    // pedida_ merges several requests made before the event loop runs into one Activar.
    if (pedida_)
        return;
    pedida_ = true;
    // The zero timer runs the start-up after the current event, never inside showEvent or inside
    // Activar itself; with this as its context, the timer is dropped if the window is deleted
    // first.
    QTimer::singleShot(0, this, [this] {
        pedida_ = false;
        Activar();
    });
}

void frmlogin::Activar()
{
    if (activando_ || ingresando_)
        return;
    Ocupar();
    const auto desocupar = qScopeGuard([this] { Desocupar(); });
    activando_ = true;
    const InicioSesion::Activacion resultado = inicio_.Activar(campos_);
    // Cleared before the result is acted on, because IngresoAutomatico calls IniciarSesion, which
    // refuses while activando_ is set.
    activando_ = false;
    switch (resultado) {
    case InicioSesion::Activacion::Lista:
        PonerCampos();
        Inicio->setFocus();
        break;
    case InicioSesion::Activacion::IngresoAutomatico:
        PonerCampos();
        IniciarSesion();
        break;
    case InicioSesion::Activacion::Repetir:
        // Repetir queues another start-up instead of recursing.
        PedirActivacion();
        break;
    case InicioSesion::Activacion::Terminada:
        break;
    }
}

void frmlogin::PonerCampos()
{
    Empresas->clear();
    // campos_.institucion is an index into this list, so the combo must keep the order of
    // campos_.instituciones.
    for (const Institucion& institucion : std::as_const(campos_.instituciones))
        Empresas->addItem(institucion.nombre, institucion.codigo);
    Empresas->setCurrentIndex(campos_.institucion);
    Login->setText(campos_.usuario);
    Clave->setText(campos_.clave);
    Recordar->setChecked(campos_.recordar);
    Iniciar->setChecked(campos_.iniciar);
    // Blocked so that showing the session's language sends no signal; findData gives -1 when the
    // language is not listed, which leaves nothing selected.
    const QSignalBlocker bloqueo(cmbIdioma);
    cmbIdioma->setCurrentIndex(cmbIdioma->findData(programa_.sesion().IdiomaActual));
}

void frmlogin::LeerCampos()
{
    // Only the chosen index is read back, -1 when none is chosen; the list of institutions itself
    // is not read.
    campos_.institucion = Empresas->currentIndex();
    campos_.usuario = Login->text();
    campos_.clave = Clave->text();
    campos_.recordar = Recordar->isChecked();
    campos_.iniciar = Iniciar->isChecked();
}

void frmlogin::IniciarSesion()
{
    // Inicio is hidden while the start-up has the fields hidden through MostrarCampos(false), so
    // no login, not even Enter in Clave, is taken then.
    if (activando_ || ingresando_ || manteniendo_ || !Inicio->isVisible())
        return;
    Ocupar();
    const auto desocupar = qScopeGuard([this] { Desocupar(); });
    ingresando_ = true;
    LeerCampos();
    const InicioSesion::Ingreso resultado = inicio_.Ingresar(campos_);
    ingresando_ = false;
    switch (resultado) {
    case InicioSesion::Ingreso::Aceptado:
        ingreso_ = true;
        // principal_ is set before close() so that closeEvent can fill the main window's status
        // bar.
        principal_ = mdimenu::Mostrar(programa_);
        close();
        break;
    case InicioSesion::Ingreso::Cerrar:
        ingreso_ = false;
        close();
        break;
    case InicioSesion::Ingreso::Rechazado:
        QApplication::beep();
        Clave->clear();
        if (isVisible())
            Clave->setFocus();
        break;
    case InicioSesion::Ingreso::FaltaInstitucion: Empresas->setFocus(); break;
    case InicioSesion::Ingreso::FaltaUsuario: Login->setFocus(); break;
    case InicioSesion::Ingreso::ChequeoFallido:
    // A failed check or database error leaves the fields as they are.
    case InicioSesion::Ingreso::FalloBase: break;
    }
}

void frmlogin::closeEvent(QCloseEvent* evento)
{
    if (ingreso_) {
        if (Normal(this)) {
            try {
                // The geometry is stored in twips in the order height, width, top, left; a
                // database error is reported rather than thrown, so the close goes on.
                programa_.contexto().geometria.Guardar(kNombre, {PixelesATwips(height()), PixelesATwips(width()),
                                                                PixelesATwips(y()), PixelesATwips(x())});
            } catch (const ErrorBase& error) {
                programa_.base().AvisarError(error.error(), error.clase());
            }
        }
        inicio_.RegistrarIngreso(campos_);
        if (principal_) {
            const QStringList estado = inicio_.TextosBarraEstado(campos_.usuario);
            for (int campo = 0; campo < estado.size(); ++campo)
                principal_->PonerEstado(campo + 1, estado.at(campo));
        }
    }
    QWidget::closeEvent(evento);
    // Closed under a command of its own: deleted once the command is over.
    if (ocupada_ > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        borrarAlDesocupar_ = true;
    }
}

void frmlogin::Ocupar()
{
    ++ocupada_;
}

void frmlogin::Desocupar()
{
    // Only when the outermost command ends, and only if a close was deferred, is deletion on close
    // turned back on.
    if (--ocupada_ > 0 || !borrarAlDesocupar_)
        return;
    borrarAlDesocupar_ = false;
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown again meanwhile, it stays.
    if (!isVisible())
        deleteLater();
}

void frmlogin::paintEvent(QPaintEvent*)
{
    // The window's picture: white fading into the frame's colour towards the
    // lower left, behind the welcome.
    QPainter pintor(this);
    // The gradient runs from (0.6 × width, 0) to (0, height); for a 770x421 window that is from
    // (462, 0) to (0, 421).
    QLinearGradient lavado(width() * 0.6, 0, 0, height());
    lavado.setColorAt(0, Qt::white);
    // lighter(160) gives the border colour at 160% brightness.
    lavado.setColorAt(1, ColorDesdeBgr(kColorMarco, palette()).lighter(160));
    pintor.fillRect(rect(), lavado);
}

void frmlogin::TerminarPrograma()
{
    programa_.Terminar();
}

// ---- What the start-up shows ----

void frmlogin::MostrarCampos(bool visibles)
{
    // Hiding Inicio also makes IniciarSesion and BuscarUsuario refuse, because both test whether
    // Inicio is visible.
    for (QWidget* control : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(Inicio),
                             static_cast<QWidget*>(Salir)})
        control->setVisible(visibles);
}

void frmlogin::MostrarAviso(const QString& texto)
{
    Mensaje->setText(texto);
    Mensaje->show();
    Mensaje->raise();
    // Lets the notice paint before the caller's blocking work goes on; this may also deliver other
    // pending events.
    QCoreApplication::processEvents();
}

void frmlogin::OcultarAviso()
{
    Mensaje->hide();
}

bool frmlogin::AbrirServidor(bool cambioForzado)
{
    return AbrirConfiguracionServidor(programa_, cambioForzado);
}

void frmlogin::RestaurarGeometria()
{
    QPoint lugar = Centro();
    try {
        if (const auto guardada = programa_.contexto().geometria.Leer(kNombre)) {
            const QPoint punto(TwipsAPixeles(guardada->izquierda), TwipsAPixeles(guardada->arriba));
            QList<QRect> zonas;
            for (const QScreen* otra : QGuiApplication::screens())
                zonas.append(otra->geometry());
            // The window keeps its design size; only its place is restored.
            if ((guardada->arriba != 0 || guardada->izquierda != 0) && GeometriaAlAlcance(QRect(punto, size()), zonas))
                lugar = punto;
        }
    } catch (const ErrorBase& error) {
        // A database error is reported and the window is placed centred.
        programa_.base().AvisarError(error.error(), error.clase());
    }
    move(lugar);
}

void frmlogin::Traducir()
{
    TraducirFormulario(this, programa_.textos());
}

// ---- Keys and mouse ----

bool frmlogin::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* control = qobject_cast<QWidget*>(objeto);
    // Events for widgets of other windows pass through untouched.
    if (!control || control->window() != this)
        return false;
    // Each filtered event counts as a command, since its handler may wait in a loop of its own.
    Ocupar();
    const auto desocupar = qScopeGuard([this] { Desocupar(); });
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        switch (tecla) {
        case Qt::Key_F8: Cosechar(); return true;
        case Qt::Key_F10: Reiniciar(); return true;
        case Qt::Key_Escape: TerminarPrograma(); return true;
        case Qt::Key_F5: BuscarUsuario(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter logs in only from Clave and only with a password typed; any other Enter
            // reaches the control.
            if (objeto == Clave && !Clave->text().isEmpty()) {
                IniciarSesion();
                return true;
            }
            return false;
        default: return false;
        }
    }
    if (evento->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
        if (objeto == Label5 && boton == Qt::RightButton) {
            AbrirMantenimiento();
            return true;
        }
        if (objeto == Link && boton == Qt::LeftButton) {
            AbrirSitio();
            return true;
        }
        if (objeto == Link && boton == Qt::RightButton) {
            programa_.mensajero().Mostrar(programa_.textos().TraerTexto(QStringLiteral("Aviso"), QStringLiteral("Ruta")) +
                                              QLatin1Char(' ') + CarpetaPrograma(),
                                          programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
            return true;
        }
    }
    return false;
}

void frmlogin::contextMenuEvent(QContextMenuEvent* evento)
{
    ContextoVentanas& contexto = programa_.contexto();
    // Without a main window, the default handling applies.
    if (!contexto.principal)
        return QWidget::contextMenuEvent(evento);
    // Label5 and Link have right presses of their own.
    if (evento->reason() == QContextMenuEvent::Mouse && !EnFondo(this, evento->pos()))
        return;
    // Tells the popup menu which form it acts on.
    contexto.FormularioPopup = this;
    contexto.principal->MostrarMenuEmergente(QStringLiteral("zpopRfo"));
}

void frmlogin::AbrirSitio()
{
    // Surrounding spaces in the setting are dropped before the address opens.
    AbrirDireccion(AjustesPrograma::Leer(QStringLiteral("Direcciones/SitioWeb")).trimmed());
}

void frmlogin::AbrirMantenimiento()
{
    // manteniendo_ keeps logins and a second maintenance command out while a command runs.
    if (activando_ || ingresando_ || manteniendo_)
        return;
    manteniendo_ = true;
    const auto terminado = qScopeGuard([this] { manteniendo_ = false; });
    EjecutarMantenimiento(ElegirMantenimiento(logmen, QCursor::pos()), mantenimiento_, [this] {
        // After the command, the server configuration opens unforced, before the start-up is
        // queued again.
        AbrirServidor(false);
        // Closed meanwhile (the program ending), the window starts nothing again.
        if (isVisible())
            PedirActivacion();
    });
}

void frmlogin::BuscarUsuario()
{
    if (activando_ || ingresando_ || !Inicio->isVisible())
        return;
    PeticionBusqueda peticion = inicio_.BusquedaUsuarios();
    DialogoBusqueda::Buscar(programa_.contexto(), peticion, this);
    if (const auto usuario = inicio_.UsuarioElegido(peticion))
        Login->setText(*usuario);
    // The password is cleared even when no user was chosen.
    Clave->clear();
    Clave->setFocus();
}

void frmlogin::Cosechar()
{
    // The harvest passes the Spanish texts built from the program's texts to the translation of
    // the form.
    TraducirFormulario(this, programa_.textos(), CosechaEspanol(programa_.textos()));
}

void frmlogin::Reiniciar()
{
    if (activando_ || ingresando_)
        return;
    try {
        // Clearing the saved form lets the start-up open the window at its centred place.
        programa_.contexto().geometria.BorrarFormularioGuardado(kNombre);
    } catch (const ErrorBase& error) {
        programa_.base().AvisarError(error.error(), error.clase());
    }
    hide();
    // cargada_ is already set, so showEvent will not call Cargar again; it is called here instead,
    // and show() then queues the start-up.
    Cargar();
    show();
}

} // namespace zeplar
