#pragma once

#include "combat/InstantaneaLucha.h"
#include "ui/Unidades.h"

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <array>

namespace zeplar {

constexpr int kCombatesEquipo = 5;

// What the team board shows of the team frame's rows.
struct DatosTableroEquipos {
    QString ScoreRk, ScoreAk; // the extra bout's judges when it has a result, else the totals
    std::array<QString, kCombatesEquipo> Rojok, Azulk;
    std::array<ColorBgr, kCombatesEquipo> colorMarco{};
};

// The board's numbers for bouts 0 to maxLe: each figure as a whole number (0
// when it is none), each frame dark grey for equal figures, red or blue for
// the side with more judges.
DatosTableroEquipos DatosEquipos(const std::array<FilaEquipo, kFilasEquipo>& filas, qint16 maxLe);

// The side that leads, whose big number blinks: 1 red, 2 blue, 0 neither.
int LiderEquipos(const QString& rojo, const QString& azul);

// The board's layout in twips, keyed by element name ("Sistema", "Area",
// "ScoreR", "ScoreA", "CompetidorRojo", "CompetidorAzul", "ScoreRk", "ScoreAk"
// (inside their groups), "MarcoCombate0".."MarcoCombate4"): the bout frames in
// a centred row 600 twips above the bottom, the header, and the two score
// groups between them, the side named by izquierda on the left.
void DisponerEquipos(const QSize& cliente, QHash<QString, QRect>& lugares, qint16 maxLe, const QString& izquierda);

} // namespace zeplar
