/*
 * Modal wait-clock dialog: large digits for a CuentaEspera count, the mode text below, and start,
 * reset and end buttons. The count uses the given time source or the dialog's own, the dialog's
 * sounds and the wait data, and the constructor starts it. Every change ends in Mostrar, which
 * redraws the clock and the start button's label and re-arms the single-shot Tcron for the time
 * left to the next whole second. Each tick advances the count and copies the clock and mode text
 * into CuentaEnPantalla for the extended display. EsperaVentana::Esperar runs the dialog modally
 * and returns the clock text it ended with.
 */
#include "combat/frmcronometro.h"

#include "app/Colocacion.h"
#include "combat/InstantaneaLucha.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Sonidos.h"
#include "ui/TextoAjustado.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>

namespace zeplar {

namespace {

constexpr int kAnchoCronometro = 4650;
constexpr int kAltoCronometro = 3450;
constexpr ColorBgr kFondoCronometro = 0x5C3F2D;
constexpr ColorBgr kApagado = 2301984;

// Changes only the text colour of the control's palette.
void PintarLetra(QWidget* control, Qt::GlobalColor color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    control->setPalette(paleta);
}

} // namespace

// Members are initialised in declaration order: cuenta_ dereferences sonidos_ and may bind
// tiempoPropio_, so both must be declared before it.
frmcronometro::frmcronometro(const EntornoVentanas& entorno, std::unique_ptr<Sonidos> sonidos,
                             const DatosEspera& datos, QWidget* padre, const FuenteTiempo* tiempo)
    : QDialog(padre), entorno_(entorno), sonidos_(std::move(sonidos)),
      cuenta_(tiempo ? *tiempo : tiempoPropio_, *sonidos_, datos)
{
    setObjectName(QStringLiteral("frmcronometro"));
    setWindowTitle(entorno_.contexto.textos.TraerTexto(objectName(), QStringLiteral("Caption")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondoCronometro, fondo));
    setPalette(fondo);
    setAutoFillBackground(true);

    Reloj = Colocar(new EtiquetaAjustada(QStringLiteral("00:00"), this), "Reloj", 60, 60, kAnchoCronometro - 120, 1800);
    Reloj->setFont(FuenteDigitos(80, true));
    Reloj->setAlignment(Qt::AlignCenter);
    PintarLetra(Reloj, Qt::green);
    MedL = Colocar(new EtiquetaAjustada(Generico(datos.modo.toUtf8().constData()), this), "MedL", 60, 1920,
                   kAnchoCronometro - 120, 600);
    MedL->setFont(FuenteTexto(18, true));
    MedL->setAlignment(Qt::AlignCenter);
    PintarLetra(MedL, Qt::white);
    MedL->installEventFilter(this);
    const int ancho = (kAnchoCronometro - 120) / 3;
    const auto boton = [this, ancho](const char* nombre, const QString& texto, int k) {
        auto* b = Colocar(new BotonColor(texto), nombre, 60 + ancho * k, 2640, ancho, 585);
        // The button is made without a parent and only then attached to the dialog.
        b->setParent(this);
        b->setFont(FuenteTexto(9.75, true));
        b->setAjustarTexto(true);
        b->setBackColor(kApagado);
        b->setForeColor(0xFFFFFF);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    MedB = boton("MedB", QStringLiteral("&INICIAR"), 0);
    MedR = boton("MedR", QStringLiteral("&RESET"), 1);
    MedF = boton("MedF", Generico("txtfin"), 2);
    MedB->installEventFilter(this);
    // When Pulsar reports the wait is over the dialog is accepted; Mostrar still runs so the last
    // state is drawn.
    connect(MedB, &BotonColor::clicked, this, [this] {
        if (cuenta_.Pulsar())
            accept();
        Mostrar();
    });
    connect(MedR, &BotonColor::clicked, this, [this] {
        cuenta_.Reiniciar();
        Mostrar();
    });
    connect(MedF, &BotonColor::clicked, this, &QDialog::accept);

    Tcron = new QTimer(this);
    Tcron->setObjectName(QStringLiteral("Tcron"));
    Tcron->setTimerType(Qt::PreciseTimer);
    Tcron->setSingleShot(true);
    connect(Tcron, &QTimer::timeout, this, &frmcronometro::TicEspera);

    setFixedSize(TwipsAPixeles(kAnchoCronometro), TwipsAPixeles(kAltoCronometro));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // F8 translates the form's texts only when a harvest target is set.
    auto* cosechar = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(cosechar, &QShortcut::activated, this, [this] {
        if (entorno_.cosecha)
            TraducirFormulario(this, entorno_.contexto.textos, entorno_.cosecha);
    });
    cuenta_.Arrancar();
    Mostrar();
}

frmcronometro::~frmcronometro()
{
    // Leaving the dialog stops the extended display from showing the wait.
    CuentaEnPantalla().Vercrono = false;
}

QString frmcronometro::Generico(const char* clave) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
}

void frmcronometro::TicEspera()
{
    // Vercrono is only ever set true here, on a counted tick; the destructor clears it.
    const bool contado = cuenta_.Tic();
    Mostrar();
    // The extended display shows the wait from its first counted second on,
    // the one that reaches 00:00 included.
    CuentaPublica& publica = CuentaEnPantalla();
    if (contado)
        publica.Vercrono = true;
    publica.MedL = MedL->text();
    publica.Reloj = Reloj->text();
}

void frmcronometro::Mostrar()
{
    Reloj->setText(cuenta_.Reloj());
    switch (cuenta_.boton()) {
    case CuentaEspera::Boton::Iniciar: MedB->setText(Generico("txtini")); break;
    case CuentaEspera::Boton::Detener: MedB->setText(Generico("txtdet")); break;
    case CuentaEspera::Boton::Continuar: MedB->setText(Generico("txtcon")); break;
    case CuentaEspera::Boton::Cerrar: MedB->setText(QStringLiteral("CERRAR")); break;
    }
    // Re-armed on every redraw while counting, so the ticks stay aligned to whole seconds; stopped
    // otherwise.
    if (cuenta_.Contando())
        Tcron->start(cuenta_.HastaSiguienteSegundo());
    else
        Tcron->stop();
}

bool frmcronometro::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // A right press on the start button ends the count; a left press on the mode label rings
        // the bell. Both are consumed.
        if (objeto == MedB && raton->button() == Qt::RightButton) {
            cuenta_.Terminar();
            Mostrar();
            return true;
        }
        if (objeto == MedL && raton->button() == Qt::LeftButton) {
            cuenta_.Campana();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QString EsperaVentana::Esperar(const DatosEspera& datos)
{
    // Built with fresh sounds and no time source, so the count runs on the dialog's own clock.
    frmcronometro ventana(entorno_, CrearSonidos(), datos, padre_);
    ventana.exec();
    return ventana.cuenta().Reloj();
}

} // namespace zeplar
