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

using ColorVB = qint32;

constexpr ColorVB RGB(int rojo, int verde, int azul)
{
    return ColorVB((rojo & 0xFF) | (verde & 0xFF) << 8 | (azul & 0xFF) << 16);
}
constexpr int Rojo(ColorVB color) { return color & 0xFF; }
constexpr int Verde(ColorVB color) { return color >> 8 & 0xFF; }
constexpr int Azul(ColorVB color) { return color >> 16 & 0xFF; }

// System colour references used by the program, with the palette entry that stands for each.
constexpr ColorVB ColorBordeInactivo = ColorVB(0x8000000B);
constexpr ColorVB ColorCaraBoton = ColorVB(0x8000000F);
constexpr ColorVB ColorTextoGris = ColorVB(0x80000011);
constexpr ColorVB ColorSombra3D = ColorVB(0x80000015);
constexpr ColorVB ColorLuz3D = ColorVB(0x80000016);

bool EsColorSistema(ColorVB color);

// The RGB value of a colour, system references looked up in the palette; -1 for a
// reference to no known system colour and for any other value with a high byte.
ColorVB TranslateColor(ColorVB color, const QPalette& paleta);

// The colour to draw. Untranslatable values draw as their low three bytes, so -1 is white.
QColor ColorDesdeVB(ColorVB color, const QPalette& paleta);
ColorVB ColorAVB(const QColor& color);

} // namespace zeplar
