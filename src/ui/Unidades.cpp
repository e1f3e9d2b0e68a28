/*
 * Converts between twips and pixels at the screen's logical resolution. It also resolves stored
 * BGR colours, including system colour references, into palette or RGB values. Each conversion has
 * an overload that reads the primary screen's dots per inch at the time of the call.
 */
#include "ui/Unidades.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <cmath>

namespace zeplar {

double PuntosPorPulgada()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
}

int TwipsAPixeles(double twips, double puntosPorPulgada)
{
    // At 96 dpi, 150 twips gives 150*96/1440 = 10 px.
    return int(std::lround(twips * puntosPorPulgada / TwipsPorPulgada));
}

int TwipsAPixeles(double twips) { return TwipsAPixeles(twips, PuntosPorPulgada()); }

int TwipsAPixelesMinimo(double twips, double puntosPorPulgada)
{
    // Rounds up: 110 twips at 96 dpi is 7.33, which gives 8 px where nearest rounding gives 7. The
    // small offset keeps an exact product such as 96.0000000001 from becoming 97.
    return int(std::ceil(twips * puntosPorPulgada / TwipsPorPulgada - 1e-9));
}

int TwipsAPixelesMinimo(double twips) { return TwipsAPixelesMinimo(twips, PuntosPorPulgada()); }

int PixelesATwips(double pixeles, double puntosPorPulgada)
{
    // At 96 dpi, 10 px gives 10*1440/96 = 150 twips.
    return int(std::lround(pixeles * TwipsPorPulgada / puntosPorPulgada));
}

int PixelesATwips(double pixeles) { return PixelesATwips(pixeles, PuntosPorPulgada()); }

// ColorBgr is signed, so the unsigned cast lets the high byte be compared directly.
bool EsColorSistema(ColorBgr color) { return (quint32(color) & 0xFF000000u) == 0x80000000u; }

namespace {

// The palette entry for each system colour the program uses.
bool EntradaPaleta(ColorBgr color, QPalette::ColorGroup& grupo, QPalette::ColorRole& papel)
{
    grupo = QPalette::Active;
    switch (color) {
    case ColorBordeInactivo: papel = QPalette::Mid; return true;
    case ColorCaraBoton: papel = QPalette::Button; return true;
    case ColorTextoGris: grupo = QPalette::Disabled; papel = QPalette::Text; return true;
    case ColorSombra3D: papel = QPalette::Shadow; return true;
    case ColorLuz3D: papel = QPalette::Midlight; return true;
    default: return false;
    }
}

} // namespace

ColorBgr TranslateColor(ColorBgr color, const QPalette& paleta)
{
    // A high byte of zero is already a plain BGR value and is returned unchanged.
    if ((quint32(color) & 0xFF000000u) == 0)
        return color;
    if (!EsColorSistema(color))
        return -1;
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
    if (!EntradaPaleta(color, grupo, papel))
        return -1;
    // The palette colour is packed with red in the low byte, so QColor(255,0,0) becomes 0x0000FF.
    return ColorABgr(paleta.color(grupo, papel));
}

QColor ColorDesdeBgr(ColorBgr color, const QPalette& paleta)
{
    // Only system references are translated. Other values with a high byte keep only their low
    // three bytes through the masks in Rojo, Verde and Azul.
    const ColorBgr rgb = EsColorSistema(color) ? TranslateColor(color, paleta) : color;
    return QColor(Rojo(rgb), Verde(rgb), Azul(rgb));
}

ColorBgr ColorABgr(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

} // namespace zeplar
