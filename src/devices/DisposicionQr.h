#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>

#include <array>

namespace zeplar {

// Who opened the phone codes window, which decides its layout.
enum class ModoQr : qint16 { Formas = 1, Lucha = 2 };

// Where the phone codes window puts its frames.
struct DisposicionQr {
    std::array<QRect, 5> jueces; // positions 1 to 5
    QRect centro;
    std::array<bool, 5> visibles{};
};

// The frames for a window's inner size, given the judge frame's and the centre
// frame's sizes (as the window scaled them) and the gap between neighbours.
// Positions 1 to 3 always show, 4 with four judges or more, 5 with five.
// Forms: the judge frames in one row along the bottom, each a fifth of the
// width less the gap wide, position 1 centred, 2 and then 4 to its right, 3
// and then 5 to its left; the centre frame centred, one judge frame below the
// top. Combat, with x the centre frame's width plus a judge frame's and y the
// height less a judge frame's: four judges stand in the corners (2 at the top
// left, 3 at x on top, 1 at the bottom left, 4 at x at the bottom); any other
// count puts 1 at the top centre and 2 and 3 half way down at the left edge and
// at x. Position 5 stands a gap to the left of 3. The centre frame stands
// between the left judges and x, half way down.
DisposicionQr DisponerQr(ModoQr modo, int jueces, QSize interior, QSize marcoJuez, QSize marcoCentro, int separacion);

} // namespace zeplar
