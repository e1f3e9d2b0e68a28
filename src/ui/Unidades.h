#pragma once

#include <QtCore/QtGlobal>
#include <QtGui/QColor>
#include <QtGui/QPalette>

namespace zeplar {

// Sizes in the window layouts are twips; colours are stored as &HBBGGRR integers
// (red in the low byte), or as references to a system colour (&H800000nn).

constexpr int TwipsPorPulgada = 1440;

// The primary screen's logical dots per inch, 96 when there is no screen.
double PuntosPorPulgada();

// Nearest whole pixel.
int TwipsAPixeles(double twips, double puntosPorPulgada);
int TwipsAPixeles(double twips);
// The fewest whole pixels that cover the twips, for lower limits.
int TwipsAPixelesMinimo(double twips, double puntosPorPulgada);
int TwipsAPixelesMinimo(double twips);
int PixelesATwips(double pixeles, double puntosPorPulgada);
int PixelesATwips(double pixeles);

using ColorBgr = qint32;

constexpr ColorBgr RGB(int rojo, int verde, int azul)
{
    return ColorBgr((rojo & 0xFF) | (verde & 0xFF) << 8 | (azul & 0xFF) << 16);
}
constexpr int Rojo(ColorBgr color) { return color & 0xFF; }
constexpr int Verde(ColorBgr color) { return color >> 8 & 0xFF; }
constexpr int Azul(ColorBgr color) { return color >> 16 & 0xFF; }

// System colour references used by the program, with the palette entry that stands for each.
constexpr ColorBgr ColorBordeInactivo = ColorBgr(0x8000000B);
constexpr ColorBgr ColorCaraBoton = ColorBgr(0x8000000F);
constexpr ColorBgr ColorTextoGris = ColorBgr(0x80000011);
constexpr ColorBgr ColorSombra3D = ColorBgr(0x80000015);
constexpr ColorBgr ColorLuz3D = ColorBgr(0x80000016);

bool EsColorSistema(ColorBgr color);

// The RGB value of a colour, system references looked up in the palette; -1 for a
// reference to no known system colour and for any other value with a high byte.
ColorBgr TranslateColor(ColorBgr color, const QPalette& paleta);

// The colour to draw. Untranslatable values draw as their low three bytes, so -1 is white.
QColor ColorDesdeBgr(ColorBgr color, const QPalette& paleta);
ColorBgr ColorABgr(const QColor& color);

} // namespace zeplar
