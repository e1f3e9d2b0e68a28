/*
 * A modal dialog for typing each judge's score of the current round for one colour. On first show,
 * Cargar labels the five boxes, hides the last two when the scoreboard uses at most three judges,
 * and fills the used boxes from the scoreboard. An event filter on the boxes sends Enter and real
 * focus moves to Dejar. Dejar validates, reformats and saves the value, or beeps and pulls the
 * focus back. The flags cerrando_ and volviendo_ keep the focus changes made by closing and by
 * that pull-back from being handled as leaving a box.
 */
#include "forms/frmforpun.h"

#include "app/Colocacion.h"
#include "app/EntornoVentanas.h"
#include "forms/DialogoFormas.h"
#include "scoreboard/DiarioFallos.h"
#include "common/BaseDatos.h"
#include "common/Textos.h"
#include "forms/PuntajeManualFormas.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/TextoAjustado.h"

#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zeplar {

namespace {

// The dialog's size, in the units TwipsAPixeles converts; with three judges the height drops to
// 4755 - 1620 = 3135.
constexpr int kAnchoPuntajeManual = 5445;
constexpr int kAltoPuntajeManual = 4755;
// What the dialog loses in height with three judges.
constexpr int kAltoDosJueces = 1620;
// The judges' letters in the order of their boxes.
const char* const kLetras[] = {"B", "A", "C", "D", "E"};

// PuntajeMostrado adjusts the value first, then one decimal is written with the current locale's
// separator, so 8.5 may show as "8,5".
QString Formatear(double valor)
{
    return QLocale().toString(PuntajeMostrado(valor), 'f', 1);
}

} // namespace

frmforpun::frmforpun(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero, qint16 color,
                     QWidget* padre)
    : QDialog(padre), entorno_(entorno), tablero_(tablero), color_(color)
{
    setObjectName(QStringLiteral("frmforpun"));
    setWindowTitle(QStringLiteral("Puntaje Manual"));
    for (int k = 0; k < 5; ++k) {
        // Rows are 750 apart from 300, so box 4 starts at 3300.
        const int arriba = 300 + 750 * k;
        // One text for the five labels; each shows its judge's letter in it.
        Label23[k] = Colocar(new EtiquetaAjustada(QStringLiteral("JUEZ ?1:"), this), "Label23", 240, arriba, 2400, 540);
        Label23[k]->setFont(FuenteTexto(14, true));
        Label23[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Puntaje[k] = Colocar(new CuadroTexto(this), "Puntaje", 2820, arriba, 2220, 540);
        Puntaje[k]->setFont(FuenteTexto(20, true));
        Puntaje[k]->setNumerico(true);
        Puntaje[k]->setDecimales(2);
        Puntaje[k]->setMaxLength(6);
        Puntaje[k]->setAlignment(Qt::AlignRight);
        Puntaje[k]->setText(QStringLiteral("0.00"));
        // Lets eventFilter see Enter and the focus-outs of every box before the box handles them.
        Puntaje[k]->installEventFilter(this);
    }
    PrepararDialogoFormas(this, entorno_, kAnchoPuntajeManual, kAltoPuntajeManual, true);
}

void frmforpun::Abrir(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero, qint16 color)
{
    frmforpun ventana(entorno, tablero, color);
    ventana.exec();
}

void frmforpun::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A second show, for example after minimizing, must not reload and overwrite values already
    // typed.
    if (cargada_)
        return;
    cargada_ = true;
    Cargar();
}

void frmforpun::Cargar()
{
    for (int k = 0; k < 5; ++k)
        Label23[k]->setText(ReemplazarMarcas(Label23[k]->text(), {QLatin1String(kLetras[k])}));
    const PuntajesDelTablero* tablero = tablero_.get();
    // Without a scoreboard the boxes keep "0.00" and maxjueces_ stays 0, so only the first box
    // answers Enter or leaving.
    if (!tablero)
        return;
    // maxjueces_ is the index of the last used box, from 0 to 4: a value of 7 becomes 4 and -1
    // becomes 0.
    maxjueces_ = qint16(std::clamp<int>(tablero->Maxjueces(), 0, 4));
    if (maxjueces_ <= 2) {
        setFixedHeight(TwipsAPixeles(kAltoPuntajeManual - kAltoDosJueces));
        for (int k = 3; k < 5; ++k) {
            Label23[k]->hide();
            Puntaje[k]->hide();
        }
    }
    // Any other colour loads no scores, keeps the default background and sets no first focus.
    if (color_ != 1 && color_ != 2)
        return;
    // Boxes past maxjueces_ keep "0.00".
    for (int k = 0; k <= maxjueces_; ++k)
        Puntaje[k]->setText(Formatear(tablero->PuntajeRonda(k, color_)));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, color_ == 1 ? Qt::red : Qt::blue);
    setPalette(fondo);
    Puntaje[0]->setFocus();
    // Selected, so typing replaces the loaded score.
    Puntaje[0]->selectAll();
}

void frmforpun::done(int resultado)
{
    // Set before closing, so the focus-out caused by the close does not validate and save the
    // focused box.
    cerrando_ = true;
    QDialog::done(resultado);
}

bool frmforpun::eventFilter(QObject* objeto, QEvent* evento)
{
    // The index among the used boxes only, so a hidden box or any other object gives -1.
    const auto juez = [this, objeto] {
        for (int k = 0; k <= maxjueces_; ++k)
            if (objeto == Puntaje[k])
                return k;
        return -1;
    };
    // Enter moves on to the next box, as Tab does.
    if (evento->type() == QEvent::KeyPress && juez() >= 0) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // focusNextChild moves with a Tab reason, so the focus-out below runs Dejar for this
            // box. The last box has no next box and is left directly.
            if (juez() == maxjueces_)
                Dejar(juez());
            else
                focusNextChild();
            // Consumed, so neither the box nor the dialog's default-button handling sees the
            // Enter.
            return true;
        }
    }
    if (evento->type() == QEvent::FocusOut && !cerrando_ && !volviendo_ && juez() >= 0) {
        // Changes such as switching windows (ActiveWindowFocusReason) or opening a popup leave the
        // value unchecked.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Only a move to another control of the dialog leaves a box.
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason ||
            razon == Qt::OtherFocusReason)
            Dejar(juez());
    }
    // Always forwarded, so the box still gets its own focus-out.
    return QDialog::eventFilter(objeto, evento);
}

bool frmforpun::Dejar(int juez)
{
    CuadroTexto* caja = Puntaje[juez];
    // The focus is given back on a zero-delay timer, after the current focus change ends.
    // volviendo_ makes the box that loses the focus then skip Dejar. The timer is tied to caja, so
    // it is dropped if the box is destroyed.
    const auto volver = [this, caja] {
        QApplication::beep();
        volviendo_ = true;
        QTimer::singleShot(0, caja, [this, caja] {
            caja->setFocus(Qt::OtherFocusReason);
            caja->selectAll();
            volviendo_ = false;
        });
        return false;
    };
    PuntajesDelTablero* tablero = tablero_.get();
    // Without a scoreboard every value is refused.
    if (!tablero)
        return volver();
    const double valor = LeerPuntajeManual(caja->text());
    const qint16 sistema = tablero->SistemadeFormas();
    // The range comes from the scoreboard's Pmf and Ptf and its forms system.
    if (!ValidarPuntajeManual(valor, tablero->Pmf(), tablero->Ptf(), sistema))
        return volver();
    caja->setText(Formatear(valor));
    // Only colours 1 and 2 are saved; other colours are only checked and reformatted.
    if (color_ == 1 || color_ == 2) {
        DiarioFallos diario(entorno_.contexto.base);
        // The typed value is turned into the points to store, using Ptf and the same system.
        const double puntos = PuntosManuales(valor, tablero->Ptf(), sistema);
        const bool grabado = ConBase(entorno_.contexto.base, [&] {
            GrabarPuntajeManualFormas(diario, tablero->AreaTablero(), tablero->IdJuez(juez), tablero->RondaTablero(),
                                      color_, puntos);
        });
        // A failed database step refuses the value like an out-of-range one.
        if (!grabado)
            return volver();
    }
    if (juez == maxjueces_) {
        cerrando_ = true;
        // Deferred, so the close does not run inside the key or focus event being handled.
        QTimer::singleShot(0, this, &frmforpun::close);
    }
    return true;
}

} // namespace zeplar
