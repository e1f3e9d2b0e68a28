/*
 * Shows a station's connection data as rows of large yellow values beside right-aligned captions
 * on a dark window. The constructor builds the rows and hands the widget to Ventana. The values
 * are read only on the first show: the network name from the database and the rest from the
 * station's settings file. The password is kept apart in clave_, and the label shows either it or
 * the fixed mask, following the reveal button. A mouse release on the network label goes through
 * the event filter to a prompt, and the answer is written to the database before the label
 * changes.
 */
#include "app/frmiplocal.h"

#include "app/Colocacion.h"
#include "app/DatosMoviles.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

// Window size and background, in the design units that TwipsAPixeles converts; ColorDesdeBgr turns
// the blue-green-red colour into the palette's colour.
constexpr int kAnchoDatosConexion = 16665;
constexpr int kAltoDatosConexion = 8550;
constexpr ColorBgr kFondoDatosConexion = 0x1A0B08;
// Rows start 120 down and each next row starts 840 further on, which leaves 120 between rows 720
// high: row 3 starts at 120 + 3 × 840 = 2640.
constexpr int kArriba = 120;
constexpr int kPasoRenglon = 840;
constexpr int kAltoRenglon = 720;

} // namespace

frmiplocal::frmiplocal(ContextoVentanas& contexto, QWidget* padre)
    : QWidget(padre), Preguntar(PreguntaEnPantalla(this)), contexto_(contexto)
{
    setObjectName(QStringLiteral("frmiplocal"));
    setWindowTitle(QStringLiteral("Datos de Conexión"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondoDatosConexion, fondo));
    fondo.setColor(QPalette::WindowText, Qt::white);
    setPalette(fondo);
    setAutoFillBackground(true);
    Construir();
    resize(TwipsAPixeles(kAnchoDatosConexion), TwipsAPixeles(kAltoDatosConexion));
    OpcionesVentana opciones;
    opciones.proporcional = true;
    Ventana::Adjuntar(this, contexto_, opciones);
}

QString frmiplocal::ClaveOculta()
{
    // The count of asterisks is fixed, so the mask does not show the password's length.
    return QString(8, u'*');
}

void frmiplocal::Construir()
{
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(18);
    titulo.setBold(true);
    QFont valor(QStringLiteral("Arial Black"));
    valor.setPointSizeF(27.75);
    valor.setBold(true);
    int fila = 0;
    const auto agregar = [&](const char* nombreTitulo, const char* texto, const char* nombre) {
        const int arriba = kArriba + kPasoRenglon * fila++;
        auto* t = Colocar(new QLabel(QString::fromUtf8(texto), this), nombreTitulo, 120, arriba, 6600, kAltoRenglon);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setFont(titulo);
        auto* v = Colocar(new QLabel(this), nombre, 6840, arriba, 9600, kAltoRenglon);
        v->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        v->setFont(valor);
        QPalette amarillo = v->palette();
        amarillo.setColor(QPalette::WindowText, Qt::yellow);
        v->setPalette(amarillo);
        return v;
    };
    Wifi = agregar("lblWifi", "RED: ", "Wifi");
    Wifi->setCursor(Qt::PointingHandCursor);
    SisSql = agregar("lblSisSql", "SISTEMA DE BASE DE DATOS: ", "SisSql");
    HostName = agregar("lblHostName", "HOST: ", "HostName");
    user = agregar("lbluser", "USUARIO: ", "user");
    Password = agregar("lblPassword", "CONTRASEÑA: ", "Password");
    // Shortened from 9600 to 8400, so the label ends at 6840 + 8400 = 15240, left of the reveal
    // button at 15360.
    Password->resize(TwipsAPixeles(8400), Password->height());
    // A top of 120 + 4 × 840 + 120 = 3600 centres the 480-high button in the password row, which
    // spans 3480 to 4200.
    VerClave = Colocar(new QToolButton(this), "VerClave", 15360, kArriba + kPasoRenglon * 4 + 120, 960, 480);
    VerClave->setText(QStringLiteral("Ver"));
    VerClave->setToolTip(QStringLiteral("Mostrar la contraseña"));
    VerClave->setCheckable(true);
    Basedatos = agregar("lblBasedatos", "BASE DE DATOS: ", "Basedatos");
    Puerto = agregar("lblPuerto", "PUERTO: ", "Puerto");
    PhpFil = agregar("lblPhpFil", "ARCHIVO PHP: ", "PhpFil");
    Servidor = agregar("lblServidor", "SERVIDOR: ", "Servidor");
    cmdOk = Colocar(new QPushButton(QStringLiteral("OK"), this), "cmdOk", 14640, 7740, 1680, 600);
    cmdOk->setCursor(Qt::PointingHandCursor);

    connect(VerClave, &QToolButton::toggled, this, &frmiplocal::MostrarClave);
    // Closes the frame that Ventana wraps around this widget, not the widget alone.
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ventana::De(this)->Marco()->close(); });
    // A label has no click signal, so eventFilter turns a release on it into CambiarWifi.
    Wifi->installEventFilter(this);
}

void frmiplocal::Cargar()
{
    ConBase(contexto_.base, [this] { Wifi->setText(LeerWifi(contexto_.base)); });
    try {
        const DatosMoviles datos = LeerDatosMoviles(contexto_.sesion.UsuarioActual);
        SisSql->setText(datos.sistema);
        HostName->setText(datos.host);
        user->setText(datos.usuario);
        clave_ = datos.clave;
        Basedatos->setText(datos.baseDeDatos);
        Puerto->setText(datos.puerto);
        PhpFil->setText(datos.archivoPhp);
        Servidor->setText(datos.servidor);
    } catch (const ErrorArchivo&) {
        // an unreadable settings file leaves its rows empty
    }
    // Redraws the password row from the new clave_, in the reveal button's current state.
    MostrarClave(VerClave->isChecked());
}

void frmiplocal::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Later shows keep the values already loaded.
    if (cargada_)
        return;
    cargada_ = true;
    Cargar();
}

void frmiplocal::MostrarClave(bool ver)
{
    Password->setText(ver ? clave_ : ClaveOculta());
}

void frmiplocal::CambiarWifi()
{
    const std::optional<QString> nombre =
        Preguntar(contexto_.textos.TraerTexto(objectName(), QStringLiteral("NombreWifi")), CarpetaPrograma());
    // No answer leaves the name unchanged.
    if (!nombre)
        return;
    // The label changes only when ConBase reports that the write succeeded, so it never shows a
    // name the database did not take.
    if (ConBase(contexto_.base, [&] { GrabarWifi(contexto_.base, *nombre); }))
        Wifi->setText(*nombre);
}

bool frmiplocal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Wifi && evento->type() == QEvent::MouseButtonRelease) {
        CambiarWifi();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
