#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// The command words a scoreboard speaks: the corners, warning and penalty point,
// the captions of its start, pause and reset buttons, and the winner and tie
// words of its verdicts. An area chooses the traditional Korean terms or the
// program's language.
struct PalabrasMando {
    QString txtroj; // the red corner
    QString txtazu; // the blue corner
    QString txtadv; // a warning
    QString txtdct; // a penalty point
    QString txtini; // start (no round runs)
    QString txtfin; // end of the round (a round runs)
    QString txtdet; // stop the clock
    QString txtcon; // continue
    QString txtres; // reset
    QString txtdes; // disqualify
    QString txtgan; // first word of a verdict with a winner
    QString txtemp; // the verdict of a tie

    // The verdict naming a corner (1 red, any other blue) as winner.
    QString TextoGanador(qint16 color) const;

    static PalabrasMando Coreanas();
    // Each word from the "Generic" text of its own name.
    static PalabrasMando DelIdioma(const FuenteTextos& textos);
};

// The words of the area: Korean when its areter is "y", else the language's (also
// when the area has no row). Throws ErrorBase.
PalabrasMando Terminologia(BaseDatos& base, const FuenteTextos& textos, qint16 area);

} // namespace zeplar
