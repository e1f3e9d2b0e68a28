#pragma once

#include <QtGui/QPixmap>

namespace zeplar {

// The judge symbol of the direct-verdict mode, square: 1 neutral, 2 favours a
// corner, 3 waits.
QPixmap IconoJuez(int imagen, int lado);

} // namespace zeplar
