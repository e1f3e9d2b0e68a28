/*
 * Loads, shows and saves the station constants for the current user. The constructor builds three
 * check boxes and a masked numeric code box over a dark background with white text, fixes the
 * size, attaches the window centred, and then loads the values. Each close goes through
 * GrabarConstantes: true lets the window close, false keeps it open with a message and puts the
 * focus back on the code box. A database error while loading or saving is reported through the
 * database object and never keeps the window open.
 */
#include "app/frmconstantes.h"

#include "app/ClaveMaestra.h"
#include "app/Colocacion.h"
#include "app/ConstantesEstacion.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

constexpr int kAnchoConstantes = 6045;
constexpr int kAltoConstantes = 2985;
constexpr ColorBgr kFondoConstantes = 0x5C3F2D;

} // namespace

frmconstantes::frmconstantes(EntornoVentanas entorno, QWidget* padre)
    : QWidget(padre), entorno_(std::move(entorno)), contexto_(entorno_.contexto)
{
    setObjectName(QStringLiteral("frmconstantes"));
    setWindowTitle(QStringLiteral("Constantes"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondoConstantes, fondo));
    fondo.setColor(QPalette::WindowText, Qt::white);
    fondo.setColor(QPalette::ButtonText, Qt::white);
    setPalette(fondo);
    setAutoFillBackground(true);
    Construir();
    setFixedSize(TwipsAPixeles(kAnchoConstantes), TwipsAPixeles(kAltoConstantes));
    OpcionesVentana opciones;
    opciones.siempreCentrada = true;
    Ventana::Adjuntar(this, contexto_, opciones);
    CargarConstantes();
}

void frmconstantes::Construir()
{
    // Right-to-left puts the box to the right of its label; every box sits at left 240 twips, 3900
    // wide, with rows 480 twips apart.
    const auto casilla = [this](const char* nombre, const char* texto, int arriba) {
        auto* c = Colocar(new QCheckBox(QString::fromUtf8(texto), this), nombre, 240, arriba, 3900, 315);
        c->setLayoutDirection(Qt::RightToLeft);
        return c;
    };
    ModoPrueba = casilla("ModoPrueba", "Activar modo de prueba: ", 240);
    Mensajes = casilla("Mensajes", "Activar mensajes: ", 720);
    lblClave = Colocar(new QLabel(QStringLiteral("Clave maestra: "), this), "lblClave", 240, 1200, 2640, 315);
    lblClave->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Clave = Colocar(new CuadroTexto(this), "Clave", 2940, 1200, 1200, 315);
    Clave->setNumerico(true);
    Clave->setMaxLength(kLargoClaveTecleada);
    // The show button is made by the code box itself and placed just to its right.
    VerClave = Colocar(Clave->CrearBotonVer(this, QStringLiteral("Mostrar la clave")), "VerClave", 4200, 1200, 780, 315);
    Pantalla2 = casilla("Pantalla2", "Pantalla extendida centrada: ", 1680);
    MoverFocoConIntro(Mensajes);
}

void frmconstantes::CargarConstantes()
{
    try {
        // The zeplar:: prefix is needed to reach the free function: unqualified, the name would
        // find this member of the same name.
        const Constantes c = zeplar::CargarConstantes(contexto_.base, contexto_.sesion.UsuarioActual);
        ModoPrueba->setChecked(c.modoPrueba);
        Mensajes->setChecked(c.mensajes);
        Clave->setText(c.clave);
        Pantalla2->setChecked(c.pantallaCentrada);
    } catch (const ErrorBase& error) {
        // On failure the controls keep their empty, unchecked defaults.
        contexto_.base.AvisarError(error.error(), error.clase());
    }
}

bool frmconstantes::GrabarConstantes()
{
    try {
        // A false result is what closeEvent takes as a rejected code.
        return zeplar::GrabarConstantes(contexto_.base, contexto_.sesion,
                                        {ModoPrueba->isChecked(), Mensajes->isChecked(), Clave->text(),
                                         Pantalla2->isChecked()});
    } catch (const ErrorBase& error) {
        contexto_.base.AvisarError(error.error(), error.clase());
        return true; // the failure was told; the window may close
    }
}

void frmconstantes::closeEvent(QCloseEvent* evento)
{
    if (GrabarConstantes()) {
        evento->accept();
        return;
    }
    // Ignoring the event keeps the window open; the message text is "ClaveInvalida" from this
    // window's own texts.
    evento->ignore();
    entorno_.mensajero.Mostrar(contexto_.textos.TraerTexto(objectName(), QStringLiteral("ClaveInvalida")),
                               contexto_.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    Clave->setFocus();
}

frmconstantes* frmconstantes::Mostrar(const EntornoVentanas& entorno)
{
    // Same pattern as the other windows: the class name is the key, and the lambda builds a new
    // window only when the context calls it.
    return static_cast<frmconstantes*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                                [entorno] { return new frmconstantes(entorno); }));
}

} // namespace zeplar
