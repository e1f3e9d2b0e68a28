/*
 * Shows the judges' phone codes in a maximised window of up to five black judge frames around a
 * blue centre frame, on a red background. Construction only builds the widgets. The first show
 * reads the phones' connection data, builds all five codes from it and the station's area, fills
 * the eight manual values and lays everything out; only after that do resizes relayout. The
 * connection record is the shared state: the codes, the manual frame and the host check all read
 * it, and the host check rewrites its host and rebuilds both. Activation and deactivation events
 * drive the host check, with flags that keep its own question from starting it again.
 */
#include "devices/QrJueces.h"

#include "app/ArchivoSetup.h"
#include "app/Colocacion.h"
#include "app/frmiplocal.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Red.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/CodigoQr.h"
#include "devices/EdicionArea.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

// Design sizes in twips (the window and the gap go through TwipsAPixeles). The judge frame is
// square and the code square sits inside it. kClave is the index of the password box among the
// eight manual boxes.
constexpr int kAnchoCodigosQr = 11535;
constexpr int kAltoCodigosQr = 10485;
constexpr int kLadoJuez = 2925;
constexpr int kLadoQr = 2325;
constexpr int kSeparacion = 300;
constexpr int kClave = 3;

// A plain QWidget paints no background of its own, so the palette colour only shows once
// autoFillBackground is set as well.
void Fondo(QWidget* control, const QColor& color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Window, color);
    control->setPalette(paleta);
    control->setAutoFillBackground(true);
}

} // namespace

// The flags leave a title bar with only maximise and close buttons. The layout starts with five
// judges for ModoQr::Formas and four otherwise, until a linked scoreboard gives its count.
QrJueces::QrJueces(EntornoVentanas entorno, ModoQr modo, EnlaceVentana<JuecesDelMarcador> marcador, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                         | Qt::WindowCloseButtonHint),
      Modo(modo), TraerDireccion(TraerIPLocal), entorno_(std::move(entorno)), marcador_(marcador),
      jueces_(modo == ModoQr::Formas ? 5 : 4)
{
    setObjectName(QStringLiteral("QrJueces"));
    setWindowTitle(QStringLiteral("Códigos QR de los jueces"));
    Fondo(this, Qt::red);
    Construir();
    // Disponer does nothing before the first show, so this size and the Colocar positions stand
    // until then.
    resize(TwipsAPixeles(kAnchoCodigosQr), TwipsAPixeles(kAltoCodigosQr));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.proporcional = true;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
}

QrJueces* QrJueces::Mostrar(const EntornoVentanas& entorno, ModoQr modo, EnlaceVentana<JuecesDelMarcador> marcador)
{
    // The context gets the class name and a factory that captures copies of the environment, mode
    // and link, so they outlive this call; what the context returns is cast back to this class.
    return static_cast<QrJueces*>(entorno.contexto.Mostrar(
        QString::fromLatin1(staticMetaObject.className()),
        [entorno, modo, marcador] { return new QrJueces(entorno, modo, marcador); }));
}

void QrJueces::Construir()
{
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        Juez[i] = Colocar(new QWidget(this), ("FraJuez" + n).constData(), 0, 0, kLadoJuez, kLadoJuez);
        Fondo(Juez[i], Qt::black);
        lblJuez[i] = Colocar(new QLabel(QStringLiteral("Juez %1").arg(i + 1), Juez[i]), ("lblJuez" + n).constData(), 0,
                             60, kLadoJuez, 360);
        lblJuez[i]->setAlignment(Qt::AlignCenter);
        lblJuez[i]->setFont(titulo);
        QPalette blanco = lblJuez[i]->palette();
        blanco.setColor(QPalette::WindowText, Qt::white);
        lblJuez[i]->setPalette(blanco);
        // The code is centred across the frame: (2925 - 2325) / 2 = 300 from its left edge, and
        // 480 from the top, below the caption that starts at 60 and is 360 high.
        QR[i] = Colocar(new CuadroQr(Juez[i]), ("QR" + n).constData(), (kLadoJuez - kLadoQr) / 2, 480, kLadoQr, kLadoQr);
        QR[i]->setToolTip(QStringLiteral("Haga click para ver la configuración manual"));
        connect(QR[i], &CuadroQr::pulsado, this, &QrJueces::MostrarConfiguracionManual);
    }
    // The centre frame sits right of the first judge column and is centred in the design height:
    // (10485 - 4200) / 2 = 3142.
    FraCentro = Colocar(new QWidget(this), "FraCentro", kLadoJuez, (kAltoCodigosQr - 4200) / 2, 5565, 4200);
    Fondo(FraCentro, Qt::blue);
    // The phones reach the database over the network: a station on the
    // embedded file has nothing they can connect to.
    lblSinServidor = new EtiquetaAjustada(
        QStringLiteral("Los teléfonos necesitan el servidor MySQL/MariaDB: esta estación usa el archivo."),
        FraCentro);
    lblSinServidor->setObjectName(QStringLiteral("lblSinServidor"));
    lblSinServidor->setAlignment(Qt::AlignCenter);
    lblSinServidor->setWordWrap(true);
    lblSinServidor->setFont(FuenteTexto(14, true));
    QPalette blanco = lblSinServidor->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    lblSinServidor->setPalette(blanco);
    // On a server database the notice stays hidden.
    lblSinServidor->setVisible(entorno_.contexto.base.dialecto().BaseEnArchivo());
    ConstruirManual();
}

void QrJueces::ConstruirManual()
{
    FraManual = Colocar(new QWidget(this), "FraManual", 1560, 2700, 8400, 5040);
    Fondo(FraManual, Qt::white);
    const char* const titulos[8] = {"TIPO DE BASE DE DATOS:", "HOST:", "USUARIO:", "CONTRASEÑA:",
                                    "BASE DE DATOS:", "PUERTO:", "ARCHIVO PHP:", "NOMBRE DEL SERVIDOR:"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray nombre = "Framej" + QByteArray::number(i + 1);
        // Two columns at x 120 and 4260, rows at 120, 1350, 2580 and 3810; box 5 (PUERTO) lands at
        // 4260, 2580. The last box ends at 3810 + 1110 = 4920 and at 4260 + 4020 = 8280, leaving a
        // 120 margin inside the 5040 by 8400 frame.
        Manual[i] = MarcoTitulado(FraManual, nombre.constData(), titulos[i], 120 + (i % 2) * 4140, 120 + (i / 2) * 1230,
                                  4020, 1110);
        // Values are data: unnamed, so that neither translation nor the text
        // harvest ever takes them.
        Valor[i] = new QLabel(Manual[i]);
        Valor[i]->setAlignment(Qt::AlignCenter);
        Valor[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The reveal button sits inside the password box. Toggling it refills every value, so the
    // password shows or masks at once. Disponer redoes its x.
    VerClave = Colocar(new QToolButton(Manual[kClave]), "VerClave", 3420, 510, 480, 480);
    VerClave->setText(QStringLiteral("Ver"));
    VerClave->setToolTip(QStringLiteral("Mostrar la contraseña"));
    VerClave->setCheckable(true);
    connect(VerClave, &QToolButton::toggled, this, &QrJueces::PonerValores);
    // Starts hidden until a code is clicked; eventFilter hides it again on a click.
    FraManual->installEventFilter(this);
    FraManual->hide();
}

void QrJueces::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Everything below runs only on the first show; later shows just pass to the base class.
    if (cargada_)
        return;
    cargada_ = true;
    // The order matters: the codes and the manual values are built from the connection just read.
    LeerConexion();
    GenerarCodigosQr();
    PonerValores();
    // Maximised, and as large even where no window manager maximises it.
    if (const QScreen* pantalla = screen())
        setGeometry(pantalla->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    Disponer();
}

void QrJueces::LeerConexion()
{
    try {
        // On a file error the message is shown, and conexion keeps its earlier contents, which the
        // codes are then built from.
        conexion = LeerConexionMoviles(entorno_.contexto.sesion.UsuarioActual, TraerDireccion());
    } catch (const ErrorArchivo& error) {
        entorno_.mensajero.Mostrar(
            ReemplazarMarcas(entorno_.contexto.textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("ArchivoNoLeido")),
                             {error.ruta(), error.detalle()}),
            entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    }
}

void QrJueces::GenerarCodigosQr()
{
    qint16 area = 1;
    try {
        // On a database error the warning is shown, no code is rebuilt, and each code keeps what
        // it showed before.
        area = AreaDeEstacion(entorno_.contexto.base, entorno_.contexto.sesion.UsuarioActual);
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
        return;
    }
    // Codes are built for all five positions, even those the layout hides, each with its position
    // 1 to 5.
    for (int i = 0; i < 5; ++i)
        QR[i]->PonerTexto(CargaQrJuez(conexion, area, i + 1));
}

void QrJueces::PonerValores()
{
    // The order matches the box titles. The password is masked unless VerClave is checked, and the
    // port comes from the database system and the server name.
    const QString valores[8] = {conexion.Sistemabd,
                                conexion.HostName,
                                conexion.NombredeUsuario1,
                                VerClave->isChecked() ? conexion.ClavedeAcceso1 : frmiplocal::ClaveOculta(),
                                conexion.BasedeDatos1,
                                PuertoMoviles(conexion.Sistemabd, conexion.Servername),
                                QStringLiteral("Torneo.php"),
                                conexion.Servername};
    for (int i = 0; i < 8; ++i)
        Valor[i]->setText(valores[i]);
}

void QrJueces::MostrarConfiguracionManual()
{
    // Refilled before showing, so it reflects the current connection and VerClave state; raise
    // puts it above the judge frames.
    PonerValores();
    FraManual->raise();
    FraManual->show();
}

void QrJueces::ComprobarHost()
{
    const QString direccion = TraerDireccion();
    if (direccion == conexion.HostName)
        return;
    // preguntando_ stays set across the modal question. The deactivation and reactivation the
    // question causes therefore neither arm nor run another check (see event).
    preguntando_ = true;
    const Respuesta respuesta = entorno_.mensajero.Mostrar(
        entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeQr01")),
        entorno_.contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion);
    preguntando_ = false;
    // On No the stored host stays. Since event already cleared activacionPendiente_, the next
    // check waits for another activation from another window.
    if (respuesta != Respuesta::Si)
        return;
    const qint16 estacion = entorno_.contexto.sesion.UsuarioActual;
    // A station without Setup.NNN gets none made here: a file holding only
    // the host would break its connection at the next start.
    if (QFileInfo::exists(RutaSetup(estacion))) {
        try {
            GrabarHost(estacion, direccion);
        } catch (const ErrorArchivo& error) {
            entorno_.mensajero.Mostrar(ReemplazarMarcas(entorno_.contexto.textos.TraerTexto(
                                                            QStringLiteral("Aviso"), QStringLiteral("ArchivoNoLeido")),
                                                        {error.ruta(), error.detalle()}),
                                       entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
            return;
        }
    }
    // Without a Setup file the host still changes for this window's codes and values. A write
    // failure returns earlier and leaves it as it was.
    conexion.HostName = direccion;
    GenerarCodigosQr();
    PonerValores();
}

// activacionPendiente_ starts true, so the first activation after the first show runs a check, and
// each later deactivation outside the question arms the next one. The cargada_ test keeps
// activations before the first show from checking an unread connection.
bool QrJueces::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
        // Once per activation from another window: closing its own question
        // gives the window back without a new check.
        if (cargada_ && activacionPendiente_ && !preguntando_) {
            activacionPendiente_ = false;
            ComprobarHost();
        }
        break;
    case QEvent::WindowDeactivate:
        if (!preguntando_)
            activacionPendiente_ = true;
        break;
    default: break;
    }
    // Both cases still pass the event to the base class, so Qt's own activation handling runs.
    return QWidget::event(evento);
}

void QrJueces::keyPressEvent(QKeyEvent* evento)
{
    // F8 passes the window, the texts and the environment's harvest to TraducirFormulario and
    // consumes the key; other keys go to the base class.
    if (evento->key() == Qt::Key_F8) {
        TraducirFormulario(this, entorno_.contexto.textos, entorno_.cosecha);
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool QrJueces::eventFilter(QObject* objeto, QEvent* evento)
{
    // A mouse release on the manual frame hides it and consumes the event, so the widgets under
    // the frame get nothing.
    if (objeto == FraManual && evento->type() == QEvent::MouseButtonRelease) {
        FraManual->hide();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void QrJueces::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Disponer();
}

void QrJueces::Disponer()
{
    // Before the first show, or at zero size, layout is skipped, so resizes during construction
    // change nothing.
    if (!cargada_ || width() == 0 || height() == 0)
        return;
    // With a live scoreboard link the count is refreshed on every layout, so a change in its
    // judges shows at the next resize.
    if (marcador_)
        jueces_ = marcador_->CantidadJueces();
    const DisposicionQr d =
        DisponerQr(Modo, jueces_, size(), Juez[0]->size(), FraCentro->size(), TwipsAPixeles(kSeparacion));
    FraCentro->setGeometry(d.centro);
    // The notice is inset on each side by a twentieth of the centre frame's height.
    const int borde = d.centro.height() / 20;
    lblSinServidor->setGeometry(FraCentro->rect().adjusted(borde, borde, -borde, -borde));
    for (int i = 0; i < 5; ++i) {
        // ocultos_ only ever turns on: a frame that one layout hides stays hidden for the window's
        // life, even if a later count would show it.
        ocultos_[i] = ocultos_[i] || !d.visibles[i];
        Juez[i]->setGeometry(d.jueces[i]);
        Juez[i]->setVisible(!ocultos_[i]);
        const int ancho = d.jueces[i].width();
        // The caption keeps its y and height and spans the new frame width, so it stays centred.
        lblJuez[i]->setGeometry(0, lblJuez[i]->y(), ancho, lblJuez[i]->height());
        // The code as large as the frame allows below its caption, centred.
        const int margen = d.jueces[i].height() / 30;
        // For a 200 by 200 px frame: margin 6, code top 32, side = min(188, 162) = 162, left at
        // (200 - 162) / 2 = 19. qMax keeps the side at least one pixel in tiny frames.
        const int lado = qMax(1, qMin(ancho - 2 * margen, d.jueces[i].height() - QR[i]->y() - margen));
        QR[i]->setGeometry((ancho - lado) / 2, QR[i]->y(), lado, lado);
    }
    for (int i = 0; i < 8; ++i) {
        const QRect caja = Manual[i]->rect();
        // Each value fills the box below its title band. For a 100 px high box: band 45, margin 8,
        // value 100 - 45 - 8 = 47 high, font 47 * 11 / 20 = 25 px, never below 8.
        const int banda = caja.height() * 9 / 20;
        const int margen = caja.height() / 12;
        // In the password box the value stops short of the reveal button plus two margins, so its
        // text never runs under the button.
        const int derecha = i == kClave ? VerClave->width() + 2 * margen : margen;
        Valor[i]->setGeometry(margen, banda, caja.width() - margen - derecha, caja.height() - banda - margen);
        QFont letra = Valor[i]->font();
        letra.setBold(true);
        letra.setPixelSize(qMax(8, Valor[i]->height() * 11 / 20));
        Valor[i]->setFont(letra);
    }
    // The button is right-aligned with the same margin, a twelfth of the box height, that the
    // values use.
    VerClave->move(Manual[kClave]->width() - VerClave->width() - Manual[kClave]->height() / 12, VerClave->y());
    // Raised again so the manual frame stays above the judge frames just resized.
    FraManual->raise();
}

} // namespace zeplar
