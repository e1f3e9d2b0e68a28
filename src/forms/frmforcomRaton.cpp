/*
 * Wires the operator's mouse and keyboard inputs. Double-clicking a vote count opens manual score
 * entry, each colour's reset control resets that colour, and Enter in the rounds list moves focus
 * on. It also sets pointing cursors and hands the joystick devices to the board. Manual entry
 * holds the board's clock while its dialog is open, then recalculates the scores and the votes.
 */
#include "forms/frmforcom.h"

#include "devices/ModuloJoystick.h"
#include "forms/DispositivosVentanaFormas.h"
#include "forms/frmforpun.h"
#include "ui/BotonColor.h"
#include "ui/TextoAjustado.h"
#include "ui/UtilidadesFormulario.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>

namespace zeplar {

namespace {

// Hands the double clicks of the vote counts to the scoreboard.
class DobleClicVotos : public QObject {
public:
    DobleClicVotos(QObject* padre, std::function<void(QObject*)> accion) : QObject(padre), accion_(std::move(accion)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Only left-button double clicks are consumed; every other event is passed on by returning
        // false.
        if (evento->type() != QEvent::MouseButtonDblClick ||
            static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
            return false;
        accion_(objeto);
        return true;
    }

private:
    std::function<void(QObject*)> accion_;
};

} // namespace

void frmforcom::PrepararEntradas()
{
    // One filter serves both counts: ScoreRk opens red (1) and any other watched object opens blue
    // (2).
    auto* votos = new DobleClicVotos(this, [this](QObject* objeto) { AbrirPuntajeManual(objeto == ScoreRk ? 1 : 2); });
    ScoreRk->installEventFilter(votos);
    ScoreAk->installEventFilter(votos);
    connect(LpRstRoj, &QAbstractButton::clicked, this, [this] { Hacer([this] { tablero_.ReiniciarColorFormas(1); }); });
    connect(LpRstAzu, &QAbstractButton::clicked, this, [this] { Hacer([this] { tablero_.ReiniciarColorFormas(2); }); });
    for (QWidget* control : {static_cast<QWidget*>(LpRstRoj), static_cast<QWidget*>(LpRstAzu)})
        control->setCursor(Qt::PointingHandCursor);
    for (int j = 0; j < kJuecesFormas; ++j) {
        Titr[size_t(j)]->setCursor(Qt::PointingHandCursor);
        Tita[size_t(j)]->setCursor(Qt::PointingHandCursor);
    }
    // Enter in the rounds list moves on to the next control.
    MoverFocoConIntro(Rondas);
    dispositivos_ = new DispositivosVentanaFormas(*this, entorno_, ModuloJoystickPrograma());
    tablero_.PonerJoysticks(*dispositivos_);
}

void frmforcom::AbrirPuntajeManual(qint16 color)
{
    // Manual entry works only during a started round in test mode; otherwise the double click does
    // nothing.
    if (!tablero_.estado().Start || !tablero_.ModoPrueba())
        return;
    // Each judge's typed score is one rewrite of the journal: the heartbeat's
    // tallies meanwhile see whole ones only.
    struct Retencion {
        TableroFormas& tablero;
        // The hold is set on construction and released when the block ends, however the dialog
        // returns.
        explicit Retencion(TableroFormas& t) : tablero(t) { tablero.RetenerReloj(true); }
        ~Retencion() { tablero.RetenerReloj(false); }
    };
    {
        const Retencion retencion(tablero_);
        frmforpun::Abrir(entorno_, EnlaceVentana<PuntajesDelTablero>(this), color);
    }
    // After the dialog closes and the hold is released, the scores are recalculated before the
    // votes are counted.
    Hacer([this] {
        tablero_.CalcularPuntajesFormas();
        tablero_.ContarVotosFormas();
    });
}

} // namespace zeplar
