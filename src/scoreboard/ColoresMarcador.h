#pragma once

#include "ui/Unidades.h"

namespace zeplar {

// The colours both scoreboards paint with (blue, green, red bytes as stored).
// Off colour of the scoreboards' push buttons; kColorVerde is on.
constexpr ColorBgr kColorBotonApagado = 0x232020;
constexpr ColorBgr kColorVerde = 65280;
// Neutral fill of the judge frames.
constexpr ColorBgr kColorMarcoNeutro = 4138526;
constexpr ColorBgr kColorRojo = 255;
constexpr ColorBgr kColorAzul = 0xFF0000;
constexpr ColorBgr kColorBlanco = 0xFFFFFF;

} // namespace zeplar
