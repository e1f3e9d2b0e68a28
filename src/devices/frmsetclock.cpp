/*
 * Runs a small dialog that sets the scoreboard clock from two two-digit numeric fields, minutes
 * and seconds. When a clock is given, the fields start from its text, split by
 * ajuste_reloj::Separar. Aceptar checks both fields, pads them to two digits and passes them to
 * ajuste_reloj::Aceptar. The event filter sends the focus back to a field whose value is out of
 * range, and turns Enter into a move to the next field.
 */
#include "devices/frmsetclock.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Textos.h"
#include "devices/AjusteReloj.h"
#include "devices/InterfacesMarcador.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/TextoAjustado.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>

namespace zeplar {

namespace {

constexpr int kAnchoReloj = 5415;
constexpr int kAltoReloj = 3255;
constexpr ColorBgr kFondo = 0x5C3F2D;

// Trims, then pads on the left with zeros to two characters: "5" gives "05", " 7" gives "07", and
// an empty field gives "00".
QString DosCifras(const QString& texto)
{
    return texto.trimmed().rightJustified(2, QLatin1Char('0'));
}

} // namespace

// marcador may be null; the fields then stay at "00", and accepting only validates them.
frmsetclock::frmsetclock(const EntornoVentanas& entorno, RelojDelMarcador* marcador, QWidget* padre)
    : QDialog(padre), entorno_(entorno), marcador_(marcador)
{
    setObjectName(QStringLiteral("frmsetclock"));
    setWindowTitle(QStringLiteral("Ajustar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondo, fondo));
    setPalette(fondo);
    setAutoFillBackground(true);

    // Each field takes two characters of digits and has this dialog as its event filter, so
    // eventFilter sees its focus and key events; the two fields differ only in their left offset.
    const auto campo = [this](const char* nombre, int izquierda) {
        auto* c = Colocar(new CuadroTexto(this), nombre, izquierda, 240, 2340, 1800);
        c->setNumerico(true);
        c->setMaxLength(2);
        c->setAlignment(Qt::AlignCenter);
        c->setFont(FuenteDigitos(72, true));
        c->setText(QStringLiteral("00"));
        c->installEventFilter(this);
        return c;
    };
    MinR = campo("MinR", 240);
    SegR = campo("SegR", 2835);
    const auto boton = [this](const char* nombre, const char* texto, int izquierda) {
        auto* b = Colocar(new BotonColor(QString::fromUtf8(texto)), nombre, izquierda, 2340, 2340, 585);
        b->setParent(this);
        b->setFont(FuenteTexto(9.75, true));
        b->setAjustarTexto(true);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    CmdAceptar = boton("CmdAceptar", "&Aceptar", 240);
    CmdCancelar = boton("CmdCancelar", "&Cancelar", 2835);
    // The dialog closes only when Aceptar returns true, so an out-of-range field keeps it open.
    connect(CmdAceptar, &BotonColor::clicked, this, [this] {
        if (Aceptar())
            accept();
    });
    connect(CmdCancelar, &BotonColor::clicked, this, &QDialog::reject);

    setFixedSize(TwipsAPixeles(kAnchoReloj), TwipsAPixeles(kAltoReloj));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // The translated caption is looked up by object name, so setObjectName must already have run.
    setWindowTitle(entorno_.contexto.textos.TraerTexto(objectName(), QStringLiteral("Caption")));
    auto* cosechar = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(cosechar, &QShortcut::activated, this, [this] {
        if (entorno_.cosecha)
            TraducirFormulario(this, entorno_.contexto.textos, entorno_.cosecha);
    });
    // Prefills both fields from the clock's current text.
    if (marcador_) {
        const ajuste_reloj::Partes partes = ajuste_reloj::Separar(marcador_->TextoReloj());
        MinR->setText(partes.minutos);
        SegR->setText(partes.segundos);
    }
}

bool frmsetclock::Valido(CuadroTexto* campo) const
{
    // Any field other than MinR is checked against the seconds range.
    return campo == MinR ? ajuste_reloj::MinutosValidos(campo->text()) : ajuste_reloj::SegundosValidos(campo->text());
}

bool frmsetclock::Aceptar()
{
    // Minutes are checked before seconds, and only the first invalid field gets the focus.
    for (CuadroTexto* campo : {MinR, SegR})
        if (!Valido(campo)) {
            campo->setFocus();
            return false;
        }
    // Padding happens before the write, so the clock receives two-digit text, and the fields show
    // that text too.
    MinR->setText(DosCifras(MinR->text()));
    SegR->setText(DosCifras(SegR->text()));
    if (!marcador_)
        return true;
    // A database error is reported through AvisarError, and the method still returns true, so the
    // dialog closes either way.
    try {
        ajuste_reloj::Aceptar(entorno_.contexto.base, *marcador_, MinR->text(), SegR->text());
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
    }
    return true;
}

bool frmsetclock::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = objeto == MinR ? MinR : objeto == SegR ? SegR : nullptr;
    // The refocus is queued so that it runs after the current focus change has finished.
    if (campo && evento->type() == QEvent::FocusOut && !Valido(campo)) {
        // The field keeps the focus until its value is in range.
        QTimer::singleShot(0, campo, [campo] { campo->setFocus(); });
    }
    if (campo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter is consumed here and only moves the focus to the next field.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
