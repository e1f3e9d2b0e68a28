#pragma once

#include "scoreboard/DiarioFallos.h"
#include "scoreboard/ColoresMarcador.h"
#include "forms/ReglasFormas.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>

namespace zeplar {

// The operations of the forms journal rows (the phones also write "aviso").
namespace operacion_formas {
inline const QString nivel1 = QStringLiteral("nivel1");
inline const QString nivel2 = QStringLiteral("nivel2");
inline const QString nivel3 = QStringLiteral("nivel3");
inline const QString total = QStringLiteral("total"); // a phone's running total of one colour
// "nivel" followed by the level's digit (1 to 3).
QString Nivel(qint16 nivel);
} // namespace operacion_formas

// One decimal, halves away from zero, on the value as written.
double RedondearPuntaje(double valor);
// A score as the board shows it: one decimal, at least one integer digit, the
// program locale's decimal separator ("#0.0").
QString FormatoPuntaje(double valor);
// A score's points as the journal keeps them: the decimal that seven significant
// digits of the single-precision value denote (-0.2 stays -0.2, never its binary noise).
double PuntosDiario(double puntos);

// One judge's scores: red and blue of round 1, round 2 and their totals, as shown.
struct PuntajesJuez {
    double rojo1 = 0, azul1 = 0, rojo2 = 0, azul2 = 0, rojo3 = 0, azul3 = 0;
    bool operator==(const PuntajesJuez&) const = default;
};
using PuntajesJueces = std::array<PuntajesJuez, kJuecesFormas>;

// What the tally needs besides the rows.
struct DatosRecuento {
    std::array<QString, kJuecesFormas> ids; // the judges' ids as shown
    qint16 maxjueces = 2;
    double ptf = 0;   // every judge starts the round at it
    qint16 sistema = 1;
    qint16 ronda = 1;
};

struct ResultadoRecuento {
    PuntajesJueces puntajes;
    // Per level (1 to 3) and colour (1 red, 2 blue) the amount deducted over all
    // judges; index 0 of either is not used.
    std::array<std::array<double, 3>, 4> descontadoNivel{};
    // The judge index of each judge's call ("aviso" row) in the rows' order.
    QList<int> avisos;
    // The rows that changed no score and should have: of a judge not on the
    // board, of an operation the board does not know, of a colour other than
    // red or blue, and every score row while the round is neither 1 nor 2. A
    // "mensaje" row (a note to a judge) counts for nothing by design.
    qsizetype sinContar = 0;
    // The ids of those rows that name no judge of the board, each once, in the rows' order.
    QStringList juecesDesconocidos;
};

// Rebuilds every judge's scores from the area's journal rows, in key order. The
// round-1 scores of `anteriores` stay while round 2 is scored; rows of judges not
// in use, of unknown operations or of a colour other than 1 or 2 are skipped,
// and told in sinContar.
ResultadoRecuento CalcularPuntajesFormas(const QList<FilaFallo>& filas, const DatosRecuento& datos,
                                         const PuntajesJueces& anteriores);

// Votes for red and blue: each judge's totals as shown, the strictly higher wins the judge's vote.
struct Votos {
    qint16 rojo = 0, azul = 0;
};
Votos ContarVotosFormas(const PuntajesJueces& puntajes, qint16 maxjueces);

// A judge frame's colour in the direct-decision mode: red, blue or the neutral tie.
ColorBgr ColorMarcoJuez(const PuntajesJuez& puntajes);

// The verdict of two vote counts.
struct DecisionFormas {
    QString texto;        // winner word + " " + colour word, or the tie word
    qint16 resultado = 3; // 1 red, 2 blue, 3 tie
    ColorBgr color = 0;    // the banner's colour: red, blue or black
};
DecisionFormas DefinirGanadorFormas(qint16 rojos, qint16 azules, const QString& txtgan, const QString& txtroj,
                                    const QString& txtazu, const QString& txtemp);

} // namespace zeplar
