/*
 * Asks for a user key in a fixed-size dialog, then shows whose key it is and whether access is
 * granted. Any loss of focus on the key field, except a window switch or a popup, runs
 * ValidacionPrioridad::Validar. That fills the user and access fields and moves focus to Aceptar
 * or Cancelar. Aceptar stores validacion_.Concedida() and closes, while Cancelar either closes or
 * clears the fields, as CancelarCierra decides from the typed key. Pedir is the entry point: it
 * skips the dialog when no validation is configured and otherwise returns the priority the dialog
 * validated.
 */
#include "app/frmvalidacion.h"

#include "app/ClaveMaestra.h"
#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// Sizes are in twips. kAzulEtiquetas is in BGR order and passes through ColorDesdeBgr before use.
constexpr int kAnchoValidacion = 6225;
constexpr int kAltoValidacion = 5190;
constexpr ColorBgr kAzulEtiquetas = 0xC00000;

} // namespace

frmvalidacion::frmvalidacion(ContextoVentanas& contexto, const QString& prioridadesAdmitidas, QWidget* padre)
    : QDialog(padre), contexto_(contexto), validacion_(contexto.base, prioridadesAdmitidas)
{
    setObjectName(QStringLiteral("frmvalidacion"));
    setWindowTitle(QStringLiteral("Validación"));
    // The dialog has a fixed size and only a title and a close button, so it offers no resize or
    // maximize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setAutoFillBackground(true);
    Construir();
    setFixedSize(TwipsAPixeles(kAnchoValidacion), TwipsAPixeles(kAltoValidacion));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = true;
    Ventana::Adjuntar(this, contexto_, opciones);
}

void frmvalidacion::Construir()
{
    Label =
        Colocar(new QLabel(QStringLiteral("Ingrese su clave de acceso"), this), "Label", 0, 0, kAnchoValidacion, 720);
    Label->setAlignment(Qt::AlignCenter);
    // The title band fills its own background, which a label does not do unless told to.
    Label->setAutoFillBackground(true);
    QPalette banda = Label->palette();
    banda.setColor(QPalette::Window, ColorDesdeBgr(kAzulEtiquetas, banda));
    banda.setColor(QPalette::WindowText, Qt::white);
    Label->setPalette(banda);
    QFont titulo = Label->font();
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    Label->setFont(titulo);

    auto* grupo = Colocar(new QGroupBox(this), "GroupBox1", 240, 960, 5745, 2880);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    // Each row is a right-aligned caption in kAzulEtiquetas beside a text box at the same height.
    // The lambda returns the box.
    const auto fila = [&](const char* etiqueta, const char* texto, const char* nombre, int arriba) {
        auto* titulo = Colocar(new QLabel(QString::fromUtf8(texto), grupo), etiqueta, 120, arriba, 1440, 315);
        titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titulo->setFont(arial);
        QPalette azul = titulo->palette();
        azul.setColor(QPalette::WindowText, ColorDesdeBgr(kAzulEtiquetas, azul));
        titulo->setPalette(azul);
        return Colocar(new CuadroTexto(grupo), nombre, 1680, arriba, 3840, 315);
    };
    Clave = fila("lblClave", "Clave: ", "Clave", 480);
    // The key is masked, capped at kLargoClaveTecleada characters and cannot be pasted in.
    Clave->setMaxLength(kLargoClaveTecleada);
    Clave->setEchoMode(QLineEdit::Password);
    Clave->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    Clave->setPegarDesdePortapapeles(false);
    Nombre = fila("lblNombre", "Usuario: ", "Nombre", 1320);
    Acceso = fila("lblAcceso", "Acceso: ", "Acceso", 2160);
    // User and access are results only: they are read-only and out of the focus chain, so Tab goes
    // from the key to Aceptar to Cancelar.
    for (CuadroTexto* soloLectura : {Nombre, Acceso}) {
        soloLectura->setReadOnly(true);
        soloLectura->setFocusPolicy(Qt::NoFocus);
    }

    Aceptar = Colocar(new QPushButton(QStringLiteral("Aceptar"), this), "Aceptar", 1560, 4200, 1920, 540);
    Cancelar = Colocar(new QPushButton(QStringLiteral("Cancelar"), this), "Cancelar", 3720, 4200, 1920, 540);
    for (QPushButton* boton : {Aceptar, Cancelar}) {
        boton->setAutoDefault(true);
        boton->setCursor(Qt::PointingHandCursor);
    }
    setTabOrder(Clave, Aceptar);
    setTabOrder(Aceptar, Cancelar);

    // Enter in the key field moves focus on, and that loss of focus is what triggers Validar
    // through eventFilter.
    MoverFocoConIntro(Clave);
    Clave->installEventFilter(this);
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        // Aceptar does not check the key again; it takes validacion_.Concedida() as it stands.
        respuesta_ = validacion_.Concedida();
        accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, &frmvalidacion::CancelarIntento);
}

qint16 frmvalidacion::Pedir(ContextoVentanas& contexto, const QString& prioridadesAdmitidas, QWidget* padre)
{
    // A setting the database cannot give grants nothing: the failure is told
    // and the request refused, as no key could be checked either.
    bool sinValidacion = false;
    if (!ConBase(contexto.base, [&] { sinValidacion = ValidacionPrioridad::SinValidacion(contexto.base); }))
        return 0;
    // When no key is required, 1 is returned at once and no dialog is shown.
    if (sinValidacion)
        return 1;
    frmvalidacion prompt(contexto, prioridadesAdmitidas, padre);
    prompt.exec();
    // The dialog is modal, and the priority is read however it was closed.
    return prompt.PrioridadValidada();
}

QString frmvalidacion::Texto(const QString& etiqueta) const
{
    return contexto_.textos.TraerTexto(objectName(), etiqueta);
}

void frmvalidacion::EnfocarLuego(QWidget* control)
{
    // Validar runs inside a FocusOut while focus is still moving. The zero-delay timer lets that
    // move finish before focusing the chosen widget. Because the control is the context object, a
    // deleted control drops the call.
    QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
}

void frmvalidacion::Validar()
{
    using A = ValidacionPrioridad::Acceso;
    std::optional<ValidacionPrioridad::Resultado> resultado;
    try {
        resultado = validacion_.Validar(Clave->text());
    } catch (const ErrorBase& error) {
        // Database errors are reported, and the fields keep what they showed.
        contexto_.base.AvisarError(error.error(), error.clase());
        return;
    }
    if (!resultado)
        return;
    switch (resultado->acceso) {
    case A::SuperUsuario: Nombre->setText(Texto(QStringLiteral("SuperUsuario"))); break;
    case A::Desconocido: Nombre->setText(Texto(QStringLiteral("Desconocido"))); break;
    case A::Permitido:
    case A::Denegado: Nombre->setText(resultado->nombre); break;
    }
    // Granted or not follows the priority, not the kind of access. Any nonzero priority shows
    // Permitido and sends focus to Aceptar, and zero sends it to Cancelar.
    const bool permitido = resultado->prioridad != 0;
    Acceso->setText(Texto(permitido ? QStringLiteral("Permitido") : QStringLiteral("Denegado")));
    EnfocarLuego(permitido ? Aceptar : Cancelar);
}

void frmvalidacion::CancelarIntento()
{
    // CancelarCierra decides from the typed key whether Cancelar closes the dialog or only clears
    // it for another key.
    if (validacion_.CancelarCierra(Clave->text())) {
        reject();
        return;
    }
    Clave->clear();
    Nombre->clear();
    Acceso->clear();
    EnfocarLuego(Clave);
}

bool frmvalidacion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Clave && evento->type() == QEvent::FocusOut) {
        // Leaving the window or opening a menu is no leaving of the field.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            Validar();
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
