#pragma once

#include "ui/Unidades.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <optional>

namespace zeplar {

// The rules of the forms public display, as functions of what it copies from the
// scoreboard: the display owns no bout state, it shows a copy. The window wires
// these to its labels on its half-second timer.

constexpr int kJuecesPantalla = 5;
constexpr qint16 kSistemaPreestablecido = 5; // the pre-arranged bout: a clock instead of scores
constexpr ColorBgr kColorRojoPantalla = 255;
constexpr ColorBgr kColorAzulPantalla = 16711680;
constexpr ColorBgr kColorVerdePantalla = 65280;

// One judge's shown scores: round 1, round 2 and the total, red and blue.
struct PuntajesJuezPantalla {
    QString rojo1, azul1, rojo2, azul2, rojo3, azul3;
    bool operator==(const PuntajesJuezPantalla&) const = default;
};

// What the display reads of the scoreboard at one moment.
struct CopiaTableroFormas {
    bool enCurso = false;     // a round runs
    qint16 maxjueces = 2;
    qint16 sistema = 1;       // the forms system, 1 to 5
    bool directo = false;     // direct decision
    qint16 resultado = 0;     // 1 red won, 2 blue won, 3 a tie
    QString txtroj, txtazu, txtgan;
    QString forma;            // the form being performed
    QString nivel;            // the level button's caption
    bool nivelVisible = false;
    QString votosRojo, votosAzul;
    std::array<PuntajesJuezPantalla, kJuecesPantalla> jueces{};
    bool falloVisible = false; // the result banner
    QString fallo;
};

// What the display shows of the bout.
struct VistaPantallaFormas {
    QString votosRojo = QStringLiteral("0"), votosAzul = QStringLiteral("0");
    std::array<PuntajesJuezPantalla, kJuecesPantalla> jueces{};
    std::array<ColorBgr, kJuecesPantalla> colorMarco{};
    QString forma;
    bool falloVisible = false;
    QString fallo;
    ColorBgr colorFallo = kColorVerdePantalla;
    bool parpadea = false;    // the winner's vote count blinks
    bool nivelVisible = false;
    QString nivel;
};

// The frame colour of a judge by the totals: black on equal totals, red when
// red's is higher, blue when blue's is.
ColorBgr ColorMarcoJuez(const QString& azul3, const QString& rojo3);
// The banner's colour: red for the red winner's text, blue for the blue one's,
// green for any other text (the tie).
ColorBgr ColorFallo(const QString& texto, const CopiaTableroFormas& tablero);
// The level shows when the scoreboard shows it, outside direct decision, and in
// neither system 4 nor the pre-arranged bout.
bool MuestraNivel(const CopiaTableroFormas& tablero);
// The station's left colour (maeparusu.parcpe) puts red's name, vote count and
// picture on the left only when it is exactly "rojo"; the judges' columns keep
// blue on the left.
bool RojoALaIzquierda(const QString& izquierda);
// "Round " and the round, or the tie-break word once tie-break rounds were added.
QString TextoRonda(qint16 ronda, qint16 desempates, const QString& desempate);

// Copies the scoreboard into the display: the scores and vote counts only while
// no round runs (the crowd sees them once the round is over), the form always,
// the banner as it appears (blinking when the area asks for it) and the level.
void MostrarDatos(VistaPantallaFormas& vista, const CopiaTableroFormas& tablero, bool parpadeoArea);

// One blink step: which vote counts are shown (true) or hidden (false) at this
// step; none for a count that does not blink. The phase flips.
struct PasoParpadeo {
    std::optional<bool> rojo, azul;
};
PasoParpadeo Parpadear(bool& fase, qint16 resultado);

// The judges' frames in one centred row with a gap between them, in a new
// random order. Positions are whole pixels of any size.
QList<int> PosicionesMarcos(int anchoInterior, int anchoMarco, int separacion, int jueces);

// The automatic close, at each tick of the display's timer: while a bout runs
// with the scoreboard's one-second clock stopped (its manual-score dialog holds
// it), the elapsed milliseconds add up; once they pass the limit in seconds
// (above 0) the display closes and the count starts again. Nothing else resets
// the count, so the stopped periods of a bout add up; the pauses between rounds
// and between bouts never count. True when the display closes.
bool ContarCierre(qint64& milisegundos, int transcurridos, int topeSegundos, bool enCurso, bool relojActivo);

// The height of a competitor's picture shown the given width, in the picture's
// proportions; halves to the even neighbour.
int AltoImagenProporcional(int ancho, int anchoImagen, int altoImagen);

} // namespace zeplar
