#pragma once

#include <QtCore/QList>

namespace zeplar {

// A bracket holds at most this many competitors: the boards have 32 places and
// no stage exists for 64.
constexpr int kMaximoCompetidoresLlave = 32;

// Values of the bye table's column (maebra.bracol).
constexpr qint16 kColumnaPrimeraEtapa = 1;
constexpr qint16 kColumnaBye = 2;

// The bracket size for a number of competitors: 2 for 1-2, 4 for 3-4, 8 for
// 5-8, 16 for 9-16, 32 for 17-32, 64 for 33-64, and 0 otherwise.
qint16 TamanoLlave(qint32 competidores);

// Where one entry of a bracket starts: its stage (dllins) and its slot in that
// stage (dllord), counted from 1.
struct Ubicacion {
    qint16 instancia = 0;
    qint32 orden = 0;
    bool operator==(const Ubicacion&) const = default;
};

// Places the entries of a bracket, given in draw order, from the bye table's
// column of each draw position (columnas[p - 1] for position p; the number of
// entries is the size of the list). A bracket of S places starts at stage
// 6 - log2(S). An entry of column 1 takes the next place of the first stage; an
// entry with a bye (column 2) takes the next place of the second stage and uses
// up two places of the first; every second first-stage entry reserves the
// second-stage place its bout's winner will take. A column other than 2 counts
// as 1, so that two entries never share a slot. More than 32 entries give no
// places (no stage exists for them), and neither do none.
QList<Ubicacion> UbicarEntradas(const QList<qint16>& columnas);

} // namespace zeplar
