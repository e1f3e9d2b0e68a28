#pragma once

#include <QtCore/QHash>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

namespace zeplar {

// The combat scoreboard's arrangement at a client size, in twips: the judge
// frames in the corners, the data frame and the clock between the top ones,
// the red and blue score groups side by side in the middle, the command bar of
// eight equal buttons between the bottom frames. The places are keyed by
// control name as the window names them ("MarcoJuez1", "ScoreR", "Boton3", ...;
// the controls inside a score group relative to it) and hold their current
// sizes on entry; each rule sets the places and the sizes it names and leaves
// every other value as it was. Halving as an integer rounds to a whole number
// (halves to even) and then cuts. Nothing changes for an empty client area;
// below the size the rules are made for (11190 by 4840) no size comes out
// negative, and the bottom row and right column stop at 32767. The big scores
// take the room between the side frames and the totals; the banner, the
// time-out notice and the team frame stand centred; the small buttons and the
// notice by the clock follow it.
void DisponerLucha(const QSizeF& cliente, QHash<QString, QRectF>& lugares);

// The smallest client area, in twips, where the arrangement keeps every control
// whole and clear of the others: the top row's three boxes side by side, and
// score groups tall enough for the pictures, the big score and the totals.
QSizeF TamanoMinimoLucha();

} // namespace zeplar
