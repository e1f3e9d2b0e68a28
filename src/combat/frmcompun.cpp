/*
 * Dialog in which the operator types a manual point total per judge for one colour. The caller
 * sets F, Color and Maxjueces before showing it; the first show runs Cargar, which shows
 * Maxjueces+1 boxes (at most 4), fills them from the board's counters for that colour and tints
 * the dialog red or blue. An event filter treats focus moving from a box to another control as
 * leaving it. Dejar then checks and rounds the value and sends it through the board, returning
 * focus to the box on refusal; leaving the last judge's box closes the dialog. cerrando_ and
 * volviendo_ keep focus changes during closing or refocusing from counting as leaves.
 */
#include "combat/frmcompun.h"

#include "app/Colocacion.h"
#include "combat/TableroLucha.h"
#include "common/Conversiones.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cmath>

namespace zeplar {

namespace {

constexpr int kAnchoPuntajeManual = 3720;
constexpr int kAltoPuntajeManual = 2400;
// Inclusive upper bound on a typed total.
constexpr int kPuntajeMaximo = 20;

} // namespace

frmcompun::frmcompun(ContextoVentanas& contexto, QWidget* padre) : QDialog(padre), contexto_(contexto)
{
    setObjectName(QStringLiteral("frmcompun"));
    setWindowTitle(QStringLiteral("Puntaje Manual"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Four rows on a 510-twip step from 240. They all stay hidden until Cargar shows the ones in
    // use.
    for (int k = 0; k < 4; ++k) {
        const int arriba = 240 + 510 * k;
        // One text for the four labels; each shows its judge's number in it.
        auto* etiqueta = new EtiquetaAjustada(QStringLiteral("JUEZ ?1:"), this);
        Label23[k] = Colocar(etiqueta, "Label23", 240, arriba, 1560, 375);
        Label23[k]->setFont(FuenteTexto(12, true));
        Label23[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Puntaje[k] = Colocar(new CuadroTexto(this), "Puntaje", 1980, arriba, 1260, 375);
        Puntaje[k]->setFont(FuenteTexto(12, true));
        Puntaje[k]->setNumerico(true);
        Puntaje[k]->setMaxLength(4);
        Puntaje[k]->setAlignment(Qt::AlignRight);
        Puntaje[k]->setText(QStringLiteral("00"));
        Puntaje[k]->installEventFilter(this);
        Label23[k]->hide();
        Puntaje[k]->hide();
    }
    setFixedSize(TwipsAPixeles(kAnchoPuntajeManual), TwipsAPixeles(kAltoPuntajeManual));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = true;
    Ventana::Adjuntar(this, contexto_, opciones);
}

void frmcompun::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Loaded once, on the first show rather than in the constructor, because F, Color and
    // Maxjueces are set after construction.
    if (cargada_)
        return;
    cargada_ = true;
    Cargar();
}

void frmcompun::Cargar()
{
    if (!F)
        return;
    const EstadoLucha& e = F->estado();
    // Maxjueces 2 gives 3 boxes; negative values give 0 and values above 3 give 4.
    Jueces = qint16(std::clamp<int>(Maxjueces + 1, 0, 4));
    for (int k = 0; k < 4; ++k)
        Label23[k]->setText(ReemplazarMarcas(Label23[k]->text(), {QString::number(k + 1)}));
    for (int k = 0; k < Jueces; ++k) {
        Label23[k]->show();
        Puntaje[k]->show();
        const ContadoresJuez& j = e.contadores.jueces[k];
        // A Color other than 1 or 2 leaves the boxes at "00" and the dialog untinted.
        if (Color == 1)
            Puntaje[k]->setText(QString::number(j.R1p));
        else if (Color == 2)
            Puntaje[k]->setText(QString::number(j.A1p));
    }
    if (Color == 1 || Color == 2) {
        QPalette fondo = palette();
        fondo.setColor(QPalette::Window, Color == 1 ? Qt::red : Qt::blue);
        setPalette(fondo);
        setAutoFillBackground(true);
        for (QLabel* etiqueta : Label23) {
            QPalette blanco = etiqueta->palette();
            blanco.setColor(QPalette::WindowText, Qt::white);
            etiqueta->setPalette(blanco);
        }
    }
    // The first box gets focus with its text selected, ready to be overtyped.
    if (Jueces > 0) {
        Puntaje[0]->setFocus();
        Puntaje[0]->selectAll();
    }
}

void frmcompun::closeEvent(QCloseEvent* evento)
{
    // Set before the base close, so focus lost while closing is not taken as leaving a box.
    cerrando_ = true;
    QDialog::closeEvent(evento);
}

bool frmcompun::eventFilter(QObject* objeto, QEvent* evento)
{
    // Focus changes for other reasons, such as switching window or opening a popup, record
    // nothing.
    if (evento->type() == QEvent::FocusOut && !cerrando_ && !volviendo_) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Only a move to another control of the dialog leaves a box.
        const bool dejada = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
                            razon == Qt::MouseFocusReason || razon == Qt::OtherFocusReason;
        for (int k = 0; k < Jueces && dejada; ++k)
            if (objeto == Puntaje[k]) {
                Dejar(k);
                break;
            }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool frmcompun::Dejar(int indice)
{
    CuadroTexto* caja = Puntaje[indice];
    const double valor = ConvertirADoble(caja->text());
    // The refocus is deferred to the event loop so it runs after the current focus change ends.
    // volviendo_ keeps the box that briefly took focus from being treated as left.
    const auto volver = [this, caja] {
        volviendo_ = true;
        QTimer::singleShot(0, caja, [this, caja] {
            caja->setFocus(Qt::OtherFocusReason);
            caja->selectAll();
            volviendo_ = false;
        });
    };
    // For example, 25 and -1 are refused, while 7.6 is stored as 8. Under the default rounding
    // mode nearbyint rounds halves to even, so 2.5 gives 2.
    if (valor < 0 || valor > kPuntajeMaximo) {
        QApplication::beep();
        volver();
        return false;
    }
    const qint16 puntos = qint16(std::nearbyint(valor));
    caja->setText(QString::number(puntos));
    const EstadoLucha& e = F->estado();
    // The total goes to the board's journal as a sumar operation for that judge, area and colour,
    // with round 0.
    if (!GrabarPuntajeManualLucha(operacion::sumar, e.IdJue[indice], e.Area, 0, Color, puntos)) {
        QApplication::beep();
        volver();
        return false;
    }
    // Leaving the box at index Maxjueces ends the entry. The close is deferred, and cerrando_ is
    // set at once so nothing more is recorded meanwhile.
    if (indice == Maxjueces) {
        cerrando_ = true;
        QTimer::singleShot(0, this, &frmcompun::close);
    }
    return true;
}

bool frmcompun::GrabarPuntajeManualLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                         qint16 color, qint16 puntos)
{
    // False when no board is set.
    return F && F->GrabarPuntajeManualLucha(operacion, juez, area, round, color, puntos);
}

} // namespace zeplar
