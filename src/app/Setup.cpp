/*
 * Builds the server settings dialog from twip positions, loads the stored connection into its
 * fields and writes them back on Aceptar. Every editing action (fill buttons, engine choice,
 * preset or profile, reset buttons) reads all fields into a CamposServidor, lets
 * ConfiguracionServidor change it and puts it back, so the widgets are the only state between
 * steps. Grabar turns the result of ConfiguracionServidor::Aceptar into a focus move, a notice or
 * a close. A changed connection marks the session and, once a login has happened, unloads the main
 * window and shows the login again. Whether a database is connected at construction picks the
 * notices section, the window handling and the placement.
 */
#include "app/Setup.h"

#include "app/Colocacion.h"
#include "app/Programa.h"
#include "app/mdimenu.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Red.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QShowEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

// Design size of the dialog in twips, converted to pixels only after Construir has placed the
// controls.
constexpr int kAnchoServidor = 12360;
constexpr int kAltoServidor = 6840;

} // namespace

// conectada_ is read once, here, and holds for the life of the window: it decides whether Ventana
// adopts it, which notices section Texto uses and whether showEvent centres it.
Setup::Setup(EntornoVentanas entorno, bool contarComoCambio, QWidget* padre)
    : QDialog(padre), entorno_(std::move(entorno)), configuracion_(entorno_.contexto.sesion.UsuarioActual),
      contarComoCambio_(contarComoCambio), conectada_(entorno_.contexto.base.BaseConectada())
{
    setObjectName(QStringLiteral("Setup"));
    // CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default
    // system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setAutoFillBackground(true);
    // Construir must run before Cargar, which writes into every control it creates.
    Construir();
    resize(TwipsAPixeles(kAnchoServidor), TwipsAPixeles(kAltoServidor));
    if (conectada_) {
        OpcionesVentana opciones;
        opciones.clase = ClaseVentana::Suelta;
        opciones.proporcional = true;
        // Only with a database is the window handed to Ventana, proportional, so its contents
        // scale with its size.
        Ventana::Adjuntar(this, entorno_.contexto, opciones);
    }
    // Without a database the window keeps its design texts: the notices file
    // holds only the title and the notices.
    Cargar();
}

void Setup::Construir()
{
    // Every number passed to Colocar here is in twips, in the order left, top, width, height.
    auto* grupo = Colocar(new QGroupBox(QStringLiteral("Configuración"), this), "GroupBox1", 120, 60, 12120, 6660);

    Framej* conexion = MarcoTitulado(grupo, "FraConexion", "Conexión", 120, 240, 7320, 4260);
    const auto etiqueta = [&](QWidget* en, const char* nombre, const char* texto, int arriba, int ancho) {
        Colocar(new QLabel(QString::fromUtf8(texto), en), nombre, 180, arriba, ancho, 315);
    };
    const auto campo = [&](QWidget* en, const char* nombre, int izquierda, int arriba, int ancho) {
        return Colocar(new CuadroTexto(en), nombre, izquierda, arriba, ancho, 315);
    };
    const auto boton = [&](QWidget* en, const char* nombre, int izquierda, int arriba) {
        auto* b = Colocar(new QToolButton(en), nombre, izquierda, arriba, 420, 315);
        b->setText(QStringLiteral("..."));
        return b;
    };

    // Row tops are shared by both frames, 600 twips apart, so the fields of the two columns line
    // up.
    const int fila[] = {600, 1200, 1800, 2400, 3000, 3600};
    etiqueta(conexion, "lblSqlVer", "Sistema Sql: ", fila[0], 1800);
    SqlVer = Colocar(new QComboBox(conexion), "SqlVer", 2040, fila[0], 4200, 315);
    SqlVer->addItems(ConfiguracionServidor::Motores());
    etiqueta(conexion, "lblHost", "Host: ", fila[1], 1800);
    TxtHost = campo(conexion, "TxtHost", 2040, fila[1], 4200);
    QToolButton* btnSql = boton(conexion, "BtnSql", 6300, fila[1]);
    etiqueta(conexion, "lblServer", "Servidor: ", fila[2], 1800);
    Server = campo(conexion, "Server", 2040, fila[2], 4200);
    QToolButton* carpeta0 = boton(conexion, "Carpeta0", 6300, fila[2]);
    etiqueta(conexion, "lblUsuario", "Usuario:", fila[3], 1800);
    NombredeUsuario = campo(conexion, "NombredeUsuario", 2040, fila[3], 4200);
    QToolButton* carpeta1 = boton(conexion, "Carpeta1", 6300, fila[3]);
    etiqueta(conexion, "lblClave", "Contraseña: ", fila[4], 1800);
    // The key field is 3360 wide rather than 4200, which leaves room at 5460 for the 780-wide show
    // button before the button column at 6300.
    ClavedeAcceso = campo(conexion, "ClavedeAcceso", 2040, fila[4], 3360);
    VerClave = Colocar(ClavedeAcceso->CrearBotonVer(conexion, QStringLiteral("Mostrar la contraseña")), "VerClave", 5460,
                       fila[4], 780, 315);
    QToolButton* carpeta2 = boton(conexion, "Carpeta2", 6300, fila[4]);
    etiqueta(conexion, "lblBase", "Base de datos: ", fila[5], 1800);
    BasedeDatos = campo(conexion, "BasedeDatos", 2040, fila[5], 4200);
    QToolButton* carpeta3 = boton(conexion, "Carpeta3", 6300, fila[5]);

    Framej* datos = MarcoTitulado(grupo, "FraDatos", "Datos", 7560, 240, 4440, 2400);
    etiqueta(datos, "lblSistema", "Sistema: ", fila[0], 1140);
    Sistema = campo(datos, "Sistema", 1380, fila[0], 2400);
    QToolButton* carpeta4 = boton(datos, "Carpeta4", 3840, fila[0]);
    etiqueta(datos, "lblCliente", "Cliente: ", fila[1], 1140);
    Cliente = campo(datos, "Cliente", 1380, fila[1], 2400);
    QToolButton* carpeta5 = boton(datos, "Carpeta5", 3840, fila[1]);
    Xampp = Colocar(new QCheckBox(QStringLiteral("Ejecuta Xamp:"), datos), "Xampp", 180, fila[2], 3600, 315);
    // RightToLeft puts the box after its text, as the labels stand before their fields.
    Xampp->setLayoutDirection(Qt::RightToLeft);

    Gamepads = Colocar(new QPushButton(QStringLiteral("Resetear conexión Gamepad"), grupo), "Gamepads", 7560, 2820,
                     4440, 480);
    Moviles = Colocar(new QPushButton(QStringLiteral("Resetear conexión Moviles"), grupo), "Moviles", 7560, 3420,
                    4440, 480);
    Opciones = Colocar(new QComboBox(grupo), "Opciones", 7560, 4080, 4440, 345);
    SuIp = Colocar(new QLabel(QStringLiteral("Su IP es: "), grupo), "SuIp", 240, 4740, 7200, 345);
    SuIp->setCursor(Qt::PointingHandCursor);
    CmdAprueba = Colocar(new QPushButton(QStringLiteral("Aceptar"), grupo), "CmdAprueba", 7560, 5820, 2160, 540);
    CmdCancela = Colocar(new QPushButton(QStringLiteral("Cancelar"), grupo), "CmdCancela", 9840, 5820, 2160, 540);
    // Enter in a field does not accept: only Aceptar writes the settings.
    for (QPushButton* b : {Gamepads, Moviles, CmdAprueba, CmdCancela}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
    }

    // Wraps an edit of CamposServidor into a slot: read every field, apply the edit, write every
    // field back. Fields the edit leaves alone are rewritten with the values just read.
    const auto cambiar = [this](auto&& cambio) {
        return [this, cambio] {
            CamposServidor campos = LeerCampos();
            cambio(campos);
            PonerCampos(campos);
        };
    };
    // c is copied into the slot, because llenar's parameter is gone once the connection is made.
    const auto llenar = [&](QToolButton* b, CampoServidor c) {
        connect(b, &QToolButton::clicked, this, cambiar([c](CamposServidor& campos) {
                    ConfiguracionServidor::LlenarCampo(campos, c);
                }));
    };
    llenar(btnSql, CampoServidor::Host);
    llenar(carpeta0, CampoServidor::Servidor);
    llenar(carpeta1, CampoServidor::Usuario);
    llenar(carpeta2, CampoServidor::Clave);
    llenar(carpeta3, CampoServidor::BaseDeDatos);
    llenar(carpeta4, CampoServidor::Sistema);
    llenar(carpeta5, CampoServidor::Cliente);
    // Only the operator's choice applies the engine's defaults; selections made
    // by the window itself (load, presets, profiles) keep the fields they filled.
    connect(SqlVer, &QComboBox::activated, this, [this, cambiar](int indice) {
        const QString motor = SqlVer->itemText(indice);
        cambiar([motor](CamposServidor& campos) { ConfiguracionServidor::ElegirMotor(campos, motor); })();
    });
    connect(Opciones, &QComboBox::activated, this, [this, cambiar](int indice) {
        // Item data tells presets (0 upward) apart from profiles (kPrimerPerfil plus their
        // position), and the item text goes along as the profile name.
        const int dato = Opciones->itemData(indice).toInt();
        const QString perfil = Opciones->itemText(indice);
        cambiar([dato, perfil](CamposServidor& campos) {
            try {
                ConfiguracionServidor::AplicarOpcion(campos, dato, perfil);
            } catch (const ErrorArchivo&) {
                // an unreadable profile applies nothing
            }
        })();
    });
    // ConexionGamepads and ConexionMoviles are called with the fields as their only argument, just
    // like the lambdas above.
    connect(Gamepads, &QPushButton::clicked, this, cambiar(&ConfiguracionServidor::ConexionGamepads));
    connect(Moviles, &QPushButton::clicked, this, cambiar(&ConfiguracionServidor::ConexionMoviles));
    connect(CmdAprueba, &QPushButton::clicked, this, &Setup::Aceptar);
    // Cancelar only closes the window; nothing read from the fields is kept.
    connect(CmdCancela, &QPushButton::clicked, this, &QWidget::close);
    MoverFocoConIntro(BasedeDatos);
    // Both controls are filtered for the double click on Server and the click on SuIp handled in
    // eventFilter.
    Server->installEventFilter(this);
    SuIp->installEventFilter(this);
}

void Setup::Cargar()
{
    // The caption the group got in Construir is not shown once the window is loaded.
    findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->setTitle(QString());
    if (!conectada_)
        setWindowTitle(entorno_.contexto.textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("Setup Caption")));
    // The local address is read once, at load, and is not refreshed while the window stays open.
    SuIp->setText(Texto(QStringLiteral("Su Ip")) + QLatin1Char(' ') + TraerIPLocal());
    try {
        // A settings file that cannot be read leaves the fields as built and only warns; the
        // presets and profiles are still listed below.
        PonerCampos(configuracion_.Cargar());
    } catch (const ErrorArchivo& error) {
        entorno_.mensajero.Mostrar(ReemplazarMarcas(entorno_.contexto.textos.TraerTexto(QStringLiteral("Aviso"),
                                                                                        QStringLiteral("ArchivoNoLeido")),
                                                    {error.ruta(), error.detalle()}),
                                   entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    }
    // Presets take item data 0, 1, 2 and so on, while profiles continue from kPrimerPerfil. A
    // profile at position 2 therefore carries kPrimerPerfil + 2, and both kinds can be told apart
    // when chosen.
    Opciones->clear();
    const QStringList opciones = ConfiguracionServidor::Opciones(Texto(QStringLiteral("SelectConfig")));
    for (int i = 0; i < opciones.size(); ++i)
        Opciones->addItem(opciones.at(i), i);
    try {
        const QStringList perfiles = ConfiguracionServidor::Perfiles();
        for (int i = 0; i < perfiles.size(); ++i)
            Opciones->addItem(perfiles.at(i), ConfiguracionServidor::kPrimerPerfil + i);
    } catch (const ErrorArchivo&) {
        // without a readable Conexion.ini the list holds the presets only
    }
    // Setting the index does not emit activated, so no preset or profile is applied on load.
    Opciones->setCurrentIndex(0);
}

CamposServidor Setup::LeerCampos() const
{
    CamposServidor c;
    // With no item selected, the engine is read as empty; PonerCampos leaves that state for an
    // engine the list does not hold.
    c.motor = SqlVer->currentIndex() < 0 ? QString() : SqlVer->currentText();
    c.host = TxtHost->text();
    c.servidor = Server->text();
    c.usuario = NombredeUsuario->text();
    c.clave = ClavedeAcceso->text();
    c.baseDeDatos = BasedeDatos->text();
    c.sistema = Sistema->text();
    c.cliente = Cliente->text();
    c.xampp = Xampp->isChecked();
    return c;
}

void Setup::PonerCampos(const CamposServidor& c)
{
    // findText gives -1 for an engine that is not in the list, and that clears the selection.
    SqlVer->setCurrentIndex(SqlVer->findText(c.motor));
    TxtHost->setText(c.host);
    Server->setText(c.servidor);
    NombredeUsuario->setText(c.usuario);
    ClavedeAcceso->setText(c.clave);
    BasedeDatos->setText(c.baseDeDatos);
    Sistema->setText(c.sistema);
    Cliente->setText(c.cliente);
    Xampp->setChecked(c.xampp);
}

QString Setup::Texto(const QString& etiqueta) const
{
    return entorno_.contexto.textos.TraerTexto(conectada_ ? QStringLiteral("Generic") : QStringLiteral("Aviso"),
                                               etiqueta);
}

void Setup::Aceptar()
{
    // Guards against re-entry while a box shown by Grabar runs its own event loop.
    if (aceptando_)
        return;
    // Grabar may close the window, and the window may be deleted then. The QPointer becomes null
    // in that case, so no member is touched afterwards.
    const QPointer<Setup> ventana(this);
    aceptando_ = true;
    for (QPushButton* comando : {CmdAprueba, CmdCancela})
        comando->setEnabled(false);
    Grabar();
    if (!ventana)
        return;
    aceptando_ = false;
    for (QPushButton* comando : {CmdAprueba, CmdCancela})
        comando->setEnabled(true);
}

void Setup::Grabar()
{
    const Sesion& sesion = entorno_.contexto.sesion;
    ConfiguracionServidor::Resultado resultado;
    try {
        // The engine of the current database and contarComoCambio_ go along with the fields, and
        // the result decides every step below.
        resultado = configuracion_.Aceptar(LeerCampos(), entorno_.contexto.base.datos().motor, contarComoCambio_);
    } catch (const ErrorArchivo& error) {
        entorno_.mensajero.Mostrar(ReemplazarMarcas(entorno_.contexto.textos.TraerTexto(QStringLiteral("Aviso"),
                                                                                        QStringLiteral("ArchivoNoGrabado")),
                                                    {error.ruta(), error.detalle()}),
                                   sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
        // When the file cannot be written, nothing is marked and the window stays open for another
        // try.
        return;
    }
    using R = ConfiguracionServidor::Resultado;
    switch (resultado) {
    // A missing required field moves the focus to the one reported and keeps the window open.
    case R::FaltaServidor: Server->setFocus(); return;
    case R::FaltaBaseDeDatos: BasedeDatos->setFocus(); return;
    case R::FaltaUsuario: NombredeUsuario->setFocus(); return;
    case R::SeparadorEnCampo:
        entorno_.mensajero.Mostrar(Texto(QStringLiteral("SeparadorEnCampo")), sesion.TituloMensajes,
                                   Botones::Aceptar, Icono::Exclamacion);
        // The focus goes to the first field, in screen order, whose text holds the separator; the
        // key field is checked as well.
        for (QLineEdit* campo : {TxtHost, Server, NombredeUsuario, ClavedeAcceso, BasedeDatos, Sistema, Cliente})
            if (ConfiguracionServidor::ConSeparador(campo->text())) {
                campo->setFocus();
                break;
            }
        return;
    // An unchanged accept only closes, without marking the window or the session.
    case R::SinCambio: close(); return;
    case R::Cambio: break;
    }
    // cambiada_ is what AbrirModal returns once exec ends.
    cambiada_ = true;
    entorno_.contexto.sesion.ConexionModificada = true;
    entorno_.mensajero.Mostrar(Texto(QStringLiteral("Verificar")), sesion.TituloMensajes, Botones::Aceptar,
                               Icono::Informacion);
    // Copies: closing may delete this window.
    const EntornoVentanas entorno = entorno_;
    close();
    if (!sesion.SesionIniciada)
        return; // the login window that opened it runs its start-up again
    // A bout the operator chose to keep keeps its session: the new settings
    // wait for the next login.
    if (auto* principal = dynamic_cast<mdimenu*>(entorno.contexto.principal);
        principal && !principal->Descargar(mdimenu::kSalidaSesion))
        return;
    // mostrarLogin may be empty, and then the main window is unloaded with nothing opened after
    // it.
    if (entorno.mostrarLogin)
        entorno.mostrarLogin();
}

void Setup::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous shows, which come from the window system, do not re-centre; a connected window
    // keeps the geometry Ventana gives it.
    if (conectada_ || evento->spontaneous())
        return;
    // Without a database: centred at its design size, and nothing is saved.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect zona = pantalla->availableGeometry();
    // frameGeometry includes the title bar, so the whole window is centred, not only its client
    // area.
    move(zona.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

bool Setup::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Server && evento->type() == QEvent::MouseButtonDblClick) {
        // The double click replaces Server's text with TraerDireccionIP's result and is consumed,
        // so the field does no word selection of its own.
        Server->setText(TraerDireccionIP());
        return true;
    }
    if (objeto == SuIp && evento->type() == QEvent::MouseButtonRelease) {
        // Clicking the address line toggles the presets and profiles box between shown and hidden.
        Opciones->setVisible(!Opciones->isVisible());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

bool Setup::AbrirModal(const EntornoVentanas& entorno, bool contarComoCambio)
{
    // The window is on the stack and lives only until this function returns, so cambiada_ is read
    // right after exec, before the window is destroyed.
    Setup ventana(entorno, contarComoCambio);
    ventana.exec();
    return ventana.ConexionCambiada();
}

Setup* Setup::Mostrar(const EntornoVentanas& entorno)
{
    // The window is registered under the class name, and the factory builds a new Setup only when
    // the context needs one; the result is cast back from what Mostrar returns.
    return static_cast<Setup*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                        [entorno] { return new Setup(entorno); }));
}

bool AbrirConfiguracionServidor(Programa& programa, bool contarComoCambio)
{
    return Setup::AbrirModal(EntornoDe(programa), contarComoCambio);
}

} // namespace zeplar
