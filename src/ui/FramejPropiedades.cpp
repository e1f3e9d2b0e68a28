/*
 * Derives the colours and caption flags of PropiedadesFramej from its stored properties.
 * ApplyTheme sets the three header colours from ThemeColor, and SetTextFormat builds the text
 * flags from Style and Alignment. ApplyStylePreset overwrites a set of properties for a newly
 * chosen style and then calls both of them. LoadDisabledColors fills the colours used while
 * disabled from the palette and the container's background.
 */
#include "ui/FramejPropiedades.h"

namespace zeplar {

void PropiedadesFramej::ApplyTheme()
{
    // ThemeColor 5 copies ColorFrom, ColorTo and FrameColor; 1 and any value without a case get
    // the default colours.
    switch (ThemeColor) {
    case 0:
        ThemeFrom = RGB(129, 169, 226), ThemeTo = RGB(221, 236, 254), ThemeBorder = RGB(0, 0, 128);
        break;
    case 2:
        ThemeFrom = RGB(181, 197, 143), ThemeTo = RGB(247, 249, 225), ThemeBorder = RGB(63, 93, 56);
        break;
    case 3:
        ThemeFrom = RGB(194, 194, 171), ThemeTo = RGB(248, 248, 242), ThemeBorder = RGB(145, 145, 115);
        break;
    case 4:
        ThemeFrom = RGB(217, 172, 1), ThemeTo = RGB(255, 239, 165), ThemeBorder = RGB(117, 91, 30);
        break;
    case 5:
        ThemeFrom = ColorFrom, ThemeTo = ColorTo, ThemeBorder = FrameColor;
        break;
    default:
        ThemeFrom = RGB(153, 151, 180), ThemeTo = RGB(244, 244, 251), ThemeBorder = RGB(75, 75, 111);
        break;
    }
}

void PropiedadesFramej::SetTextFormat()
{
    // Style 8 with Alignment 2 gives 4 | 16 | 1 = 21; Style 1 with Alignment 1 gives 4 | 32 | 2 =
    // 38.
    TextFormat = DT_VCENTER | (Style == 8 ? DT_WORDBREAK : DT_SINGLELINE);
    if (Alignment == 1)
        TextFormat |= DT_RIGHT;
    else if (Alignment != 0)
        TextFormat |= DT_CENTER;
}

void PropiedadesFramej::ApplyStylePreset(ColorBgr fondoContenedor)
{
    // It returns before TextBoxHeight is reset, so an out-of-range style leaves every property as
    // it was.
    if (Style < 0 || Style > 8)
        return;
    TextBoxHeight = 22;
    switch (Style) {
    case 0:
    case 7:
        TextColor = RGB(3, 54, 207), FrameColor = RGB(195, 195, 195), TextBoxColor = RGB(255, 255, 255);
        Alignment = 0, FillColor = fondoContenedor;
        break;
    case 1:
        TextColor = 0, FrameColor = 0, TextBoxColor = RGB(255, 255, 255), Alignment = 2;
        ThemeColor = 0;
        break;
    case 2:
        TextColor = 0, FrameColor = RGB(106, 106, 106), TextBoxColor = RGB(240, 239, 176), Alignment = 2;
        RoundedCornerTxtBox = true, FillColor = fondoContenedor;
        break;
    case 3:
        TextColor = 0, FrameColor = 0, TextBoxColor = RGB(240, 239, 176), Alignment = 2;
        RoundedCorner = true, RoundedCornerTxtBox = false, FillColor = RGB(255, 255, 224);
        GradientHeaderStyle = 1, HeaderStyle = 0;
        break;
    case 4:
        TextColor = 0, FrameColor = 0, TextBoxColor = RGB(255, 255, 255), Alignment = 2;
        ThemeColor = 0, GradientHeaderStyle = 0, HeaderStyle = 0;
        break;
    case 5:
        TextColor = RGB(255, 255, 255), FrameColor = RGB(192, 0, 0), TextBoxColor = RGB(192, 0, 0);
        Alignment = 0, FillColor = fondoContenedor;
        break;
    case 6:
        TextColor = RGB(255, 255, 255), FrameColor = RGB(0, 0, 166), TextBoxColor = RGB(0, 0, 166);
        Alignment = 0, FillColor = fondoContenedor;
        break;
    case 8:
        TextColor = 0, FrameColor = 0, TextBoxColor = RGB(255, 255, 255), Alignment = 2;
        ThemeColor = 0, GradientHeaderStyle = 2, HeaderStyle = 1;
        break;
    }
    // Only these presets set ThemeColor to 0, so only they need the header colours refreshed.
    if (Style == 1 || Style == 4 || Style == 8)
        ApplyTheme();
    // Always reapplied, so moving to or from style 8 switches between wrapping and a single line.
    SetTextFormat();
}

void PropiedadesFramej::LoadDisabledColors(ColorBgr fondoContenedor, const QPalette& paleta)
{
    DisabledFrame = TranslateColor(ColorBordeInactivo, paleta);
    DisabledBox = TranslateColor(ColorLuz3D, paleta);
    DisabledFill = fondoContenedor;
    DisabledTo = TranslateColor(ColorCaraBoton, paleta);
    // From equals To, so every gradient in a disabled frame comes out flat.
    DisabledFrom = DisabledTo;
    DisabledThemeBorder = DisabledFrame;
}

} // namespace zeplar
