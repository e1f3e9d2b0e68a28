/*
 * Paints one complete frame onto a Superficie from a PropiedadesFramej. Redraw clears the surface,
 * measures the caption, picks the enabled or disabled inks, then switches on Style to one
 * Draw…Style routine that paints the frame and sets FrameTop, CaptionArea and the icon position.
 * ColocarIcono then narrows CaptionArea to make room for the picture, and the caption and the icon
 * are drawn over the frame. The measures, inks, CaptionArea and IconX/IconY are members shared by
 * these steps within one Redraw, so each step depends on the ones before it.
 */
#include "ui/FramejDibujo.h"

#include <QtGui/QPolygon>
#include <algorithm>

namespace zeplar {

namespace {

constexpr ColorBgr Blanco = RGB(255, 255, 255);
constexpr ColorBgr Negro = 0;

// Averages each channel with white, giving a lighter version of the colour that the banded and
// grip styles use for their body.
ColorBgr Tinte(ColorBgr color) { return BlendColors(color, Blanco); }

} // namespace

// The width is the caption plus 10 with a floor of 100, and the height is the caption plus 5. The
// slanted edge ends alto/2 past ancho. Example: caption 300 by 14 on W 300 gives 310 by 19, and
// 9.5 + 310 reaches past 299 - 15, so ancho becomes Redondear(273.5) = 274 and the slant ends at
// Redondear(283.5) = 284, exactly 15 short of column 299.
Pestana MedirPestana(int captionWidth, int captionHeight, int W)
{
    Pestana pestana{std::max(captionWidth + 10, 100), captionHeight + 5};
    const int derecha = W - 1;
    if (pestana.alto / 2.0 + pestana.ancho >= derecha - 15)
        pestana.ancho = Redondear(derecha - pestana.alto / 2.0 - 15 - 1);
    return pestana;
}

void DibujoFramej::Redraw(Superficie& s, const PropiedadesFramej& p)
{
    // Margin, Indent and Gap are reset on every drawing, so changes made to them from outside last
    // only until the next Redraw.
    Margin = 3, Indent = 15, Gap = 6;
    // Restores the full region and clears the transparent-fill flag that the clipped-box style
    // leaves on the surface.
    s.ResetRegion();
    s.Limpiar(p.BackColor);
    // With an empty caption, CaptionWidth and CaptionHeight are left alone. Otherwise FrameTop is
    // half the text height, so the group-box and etched lines pass through the middle of the
    // caption (height 15 gives 7.5, which rounds to 8).
    if (!p.Caption.isEmpty()) {
        const QFontMetrics medidas = s.Medidas();
        CaptionWidth = medidas.horizontalAdvance(p.Caption);
        CaptionHeight = medidas.height();
        FrameTop = Redondear(CaptionHeight / 2.0);
    } else {
        FrameTop = 0;
    }
    // The inks must be set before the switch because every style routine reads them rather than
    // the properties.
    PonerTintas(p);
    // The group-box and etched styles leave this area empty when there is no caption. Any Style
    // outside 0 to 8 sets no area at all, so only the background from Limpiar is painted.
    CaptionArea = {};
    // Styles 1, 2, 3, 4 and 8 overwrite these values; every other style keeps the icon at 0, 0
    // unless ColocarIcono moves it.
    IconX = 0, IconY = 0;
    switch (p.Style) {
    case 0: DrawGroupBoxStyle(s, p); break;
    case 1: DrawBandedStyle(s, p); break;
    case 2: DrawTextBoxStyle(s, p); break;
    case 3: DrawHeaderBoxStyle(s, p); break;
    case 4: DrawGripStyle(s, p); break;
    case 5: DrawTabStyle(s, p); break;
    case 6: DrawFolderTabStyle(s, p); break;
    case 7: DrawEtchedLineStyle(s, p); break;
    case 8: DrawClippedBoxStyle(s, p); break;
    default: break;
    }
    // Placement has to follow the style routine because it shrinks the CaptionArea that the
    // routine set. The caption is drawn before the icon, so the icon ends up on top.
    ColocarIcono(s, p);
    DibujarCaption(s, p);
    DibujarIcono(s, p);
}

// The disabled set is only as good as the last LoadDisabledColors call; until that call it holds
// zeros.
void DibujoFramej::PonerTintas(const PropiedadesFramej& p)
{
    if (p.Enabled) {
        InkFrame = p.FrameColor, InkBox = p.TextBoxColor, InkFill = p.FillColor;
        InkTo = p.ThemeTo, InkFrom = p.ThemeFrom, InkThemeBorder = p.ThemeBorder;
    } else {
        InkFrame = p.DisabledFrame, InkBox = p.DisabledBox, InkFill = p.DisabledFill;
        InkTo = p.DisabledTo, InkFrom = p.DisabledFrom, InkThemeBorder = p.DisabledThemeBorder;
    }
}

// IconX stays at 0 when there is no picture, in the group-box style, or when IconAlignment is
// neither 0 nor 1.
void DibujoFramej::ColocarIcono(const Superficie& s, const PropiedadesFramej& p)
{
    if (p.Picture.isNull() || p.Style == 0)
        return;
    // The caption gives up the icon's width plus one gap; an IconSize of 16 with Gap 6 takes 22
    // pixels.
    const int espacio = p.IconSize + Gap;
    // SetTextFormat centres every Alignment except 0 and 1. Centred text loses the same space on
    // both sides, so it stays centred on the frame.
    const bool centrado = p.Alignment != 0 && p.Alignment != 1;
    if (p.IconAlignment == 0) {
        CaptionArea.left += espacio;
        if (centrado)
            CaptionArea.right -= espacio;
        // In the text-box style the icon sits inside the box at 2 * 6 + 15 = 27; in every other
        // style it sits at Gap.
        IconX = p.Style == 2 ? 2 * Gap + Indent : Gap;
    } else if (p.IconAlignment == 1) {
        CaptionArea.right -= espacio;
        if (centrado)
            CaptionArea.left += espacio;
        // This mirrors the left case: the icon ends 27 or 6 pixels from the right edge.
        IconX = s.W() - (p.Style == 2 ? 2 * Gap + Indent : Gap) - p.IconSize;
    }
}

void DibujoFramej::DibujarCaption(Superficie& s, const PropiedadesFramej& p)
{
    if (p.Caption.isEmpty())
        return;
    // Single-line captions are cut with an ellipsis to the width of the area.
    const QString texto = FitCaption(p.Caption, CaptionArea.right - CaptionArea.left, s.Medidas());
    // A disabled caption takes its colour from the palette and ignores TextColor.
    const ColorBgr color = p.Enabled ? p.TextColor : TranslateColor(ColorTextoGris, s.Paleta());
    // Only style 8 keeps the whole caption and lets it wrap; it skips FitCaption.
    if (p.Style != 8) {
        s.Texto(texto, CaptionArea, p.TextFormat, color);
        return;
    }
    // Wrapped, and centred as a block in the caption's area.
    RectGdi bloque = s.MedirTexto(p.Caption, CaptionArea);
    // MedirTexto keeps the area's left and top, so the difference of the right edges is the free
    // width. Area right 200 and block right 120 give dx = 40. Integer division drops an odd pixel.
    const int dx = (CaptionArea.right - bloque.right) / 2;
    const int dy = (CaptionArea.bottom - bloque.bottom) / 2;
    bloque = {bloque.left + dx, bloque.top + dy, bloque.right + dx, bloque.bottom + dy};
    s.Texto(p.Caption, bloque, p.TextFormat, color);
}

void DibujoFramej::DibujarIcono(Superficie& s, const PropiedadesFramej& p)
{
    // Styles 5 and 6 place their caption in the tab and draw no icon at all.
    if (p.Picture.isNull() || p.Style == 0 || p.Style == 5 || p.Style == 6)
        return;
    // These floors keep the icon below the grip band (8) or the banded style's top stripe (5). In
    // other styles, an icon taller than the header gives a negative IconY, which becomes 3: for
    // example header 22 and icon 32 give (22 - 32) / 2 = -5.
    if (p.Style == 4)
        IconY = std::max(IconY, 2 * Margin + 2);
    else if (p.Style == 1)
        IconY = std::max(IconY, Margin + 2);
    else if (IconY < 0)
        IconY = Redondear(Gap / 2.0);
    // A disabled icon is drawn grey over what is already on the surface, as an IconSize square.
    if (p.Enabled)
        s.Imagen(IconX, IconY, p.IconSize, p.Picture);
    else
        s.DrawDisabledIcon(IconX, IconY, p.IconSize, p.IconSize, p.Picture);
}

// Completo starts the box at FrameTop, so the top border runs through the middle of the caption.
void DibujoFramej::DrawGroupBoxStyle(Superficie& s, const PropiedadesFramej& p)
{
    s.DrawRoundBox(p.RoundedCorner, 10, InkFill, InkFrame, Completo(s));
    if (p.Caption.isEmpty())
        return;
    // Any Alignment other than 0 and 1 centres the caption; right alignment keeps Indent + Gap + 1
    // pixels clear of the right edge.
    int x = Redondear((s.W() - 1 - CaptionWidth) / 2.0);
    if (p.Alignment == 0)
        x = Indent;
    else if (p.Alignment == 1)
        x = s.W() - CaptionWidth - (Indent + Gap + 1);
    // Erases the border under the caption with the fill ink, leaving Gap pixels of padding around
    // the text.
    s.DrawLine(x, FrameTop, x + CaptionWidth + Gap, FrameTop, InkFill);
    // The text is shifted by Margin into that gap: x 15 and width 80 give 18 to 98.
    CaptionArea = {x + Margin, 0, x + CaptionWidth + Margin, CaptionHeight};
}

// Paints in layers: a tinted box, a 3-row top stripe, a header of TextBoxHeight rows (gradient or
// plain), another 3-row stripe, then a gradient body.
void DibujoFramej::DrawBandedStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int W = s.W(), H = s.H(), alto = p.TextBoxHeight;
    // This overrides the FrameTop that Redraw computed, so Completo starts the box at half the
    // header height.
    FrameTop = Redondear(alto / 2.0);
    s.DrawRoundBox(p.RoundedCorner, 10, Tinte(InkFrom), InkThemeBorder, Completo(s));
    s.DrawGradientBox(InkTo, InkFrom, 0, 0, W - 2, 3, 2, true, InkThemeBorder, 2.01);
    if (p.HeaderStyle == 1)
        s.DrawGradientBox(InkFrom, InkTo, 0, 3, W - 2, alto, p.GradientHeaderStyle, true, InkThemeBorder, 2.01);
    else
        s.DrawRoundBox(false, 0, InkFill, InkFrame, {0, 3, W - 1, alto + 5});
    s.DrawGradientBox(InkTo, InkFrom, 0, alto + 3, W - 2, 3, 2, true, InkThemeBorder, 2.01);
    // The body gradient covers H - (alto + 8) - 0.2H rows; H 100 and alto 22 give 50, which leaves
    // the lower part of the frame in the tint.
    s.DrawGradientBox(Tinte(InkFrom), Tinte(InkTo), 1, alto + 6, W - 3, Redondear(H - (alto + 8) - 0.2 * H), 0,
                      false, 0, 0);
    CaptionArea = {6, 4, W - 8, alto + 2};
    // The icon is centred over the header and its top stripe: (22 + 6 - 16) / 2 = 6.
    IconY = Redondear((alto + 6 - p.IconSize) / 2.0);
}

// A frame with a text box that is inset Indent pixels from the left and 16 from the right, with an
// optional shadow.
void DibujoFramej::DrawTextBoxStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int W = s.W(), alto = p.TextBoxHeight;
    FrameTop = Redondear(alto / 2.0);
    s.DrawRoundBox(p.RoundedCorner, 10, InkFill, InkFrame, Completo(s));
    // The shadow is the fill ink mixed halfway with a fixed grey.
    const ColorBgr sombra = BlendColors(InkFill, RGB(167, 167, 167));
    if (p.HeaderStyle == 1) {
        if (p.TxtBoxShadow == 1)
            s.DrawRoundBox(false, 0, sombra, sombra, {17, 2, W - 14, alto + 2});
        s.DrawGradientBox(InkFrom, InkTo, Indent, 0, W - 32, alto - 1, p.GradientHeaderStyle, true, InkFrame, 2.01);
    } else {
        // The diameter equals the box height, so a rounded text box has fully round ends.
        const RectGdi caja{Indent, 0, W - 16, alto};
        if (p.TxtBoxShadow == 1)
            s.DrawRoundBox(p.RoundedCornerTxtBox, alto, sombra, sombra,
                           {caja.left + 2, caja.top + 2, caja.right + 2, caja.bottom + 2});
        s.DrawRoundBox(p.RoundedCornerTxtBox, alto, InkBox, InkFrame, caja);
    }
    CaptionArea = {24, 0, W - 25, alto - 1};
    // This is the same position that ColocarIcono gives a left icon in this style, so it holds
    // even when there is no IconAlignment placement.
    IconX = 2 * Gap + Indent;
    IconY = Redondear((alto - p.IconSize) / 2.0);
}

// A header spanning the full width, either a gradient or a plain box, above the framed body; the
// caption is inset 6 pixels inside it.
void DibujoFramej::DrawHeaderBoxStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int W = s.W(), alto = p.TextBoxHeight;
    FrameTop = Redondear(alto / 2.0);
    s.DrawRoundBox(p.RoundedCorner, 10, InkFill, InkFrame, Completo(s));
    if (p.HeaderStyle == 1)
        s.DrawGradientBox(InkFrom, InkTo, 0, 0, W - 2, alto - 1, p.GradientHeaderStyle, true, InkFrame, 2.01);
    else
        s.DrawRoundBox(p.RoundedCornerTxtBox, 10, InkBox, InkFrame, {0, 0, W - 1, alto});
    CaptionArea = {6, 0, W - 6, alto};
    IconY = Redondear((alto - p.IconSize) / 2.0);
}

// The box starts at row 0 here. A 6-row gradient band with a grip of dots sits on top; below it
// comes a separator line when the header is plain and the frame is enabled, and a gradient header
// otherwise, which is always the case when disabled.
void DibujoFramej::DrawGripStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int W = s.W(), H = s.H(), alto = p.TextBoxHeight;
    FrameTop = 0;
    s.DrawRoundBox(p.RoundedCorner, 10, Tinte(InkFrom), InkThemeBorder, {0, 0, W - 1, H - 1});
    s.DrawGradientBox(InkFrom, Blanco, 0, 0, W - 2, 6, 0, true, InkThemeBorder, 2.01);
    s.DrawGrip(Blanco, BlendColors(Negro, InkFrom), 6);
    if (p.HeaderStyle != 1 && p.Enabled)
        s.DrawLine(0, alto + 7, W - 2, alto + 7, InkThemeBorder);
    else
        s.DrawGradientBox(InkFrom, InkTo, 0, 6, W - 2, alto + 1, p.GradientHeaderStyle, true, InkThemeBorder, 2.01);
    s.DrawGradientBox(Tinte(InkFrom), Tinte(InkTo), 1, alto + 7, W - 3, Redondear(H - (alto + 8) - 0.2 * H), 0,
                      false, 0, 0);
    CaptionArea = {6, 8, W - 7, alto + 6};
    // The icon is centred in the header height and then moved down 6 rows past the grip band.
    IconY = Redondear((alto - p.IconSize) / 2.0 + 6);
}

void DibujoFramej::DrawTabStyle(Superficie& s, const PropiedadesFramej& p)
{
    // Clipping the tab polygon by the frame's rounded region lets the tab's top-left corner follow
    // the frame's curve.
    const int d = p.RoundedCorner ? 10 : 0;
    const Pestana pestana = MedirPestana(CaptionWidth, CaptionHeight, s.W());
    const RectGdi R{0, 0, s.W() - 1, s.H() - 1};
    const int punta = Redondear(pestana.ancho + pestana.alto / 2.0);
    const QRegion region =
        QRegion(QPolygon({QPoint(0, 0), QPoint(0, pestana.alto), QPoint(pestana.ancho, pestana.alto), QPoint(punta, 0)}),
                Qt::OddEvenFill) &
        RegionRedondeada(R, d);
    // The order matters: the whole box is filled, then the tab is filled, then the tab's bottom
    // and slanted edges are drawn, and last comes an outline-only pass so the frame border stays
    // on top.
    s.DrawRoundBox(p.RoundedCorner, 10, InkFill, InkFill, R);
    s.Rellenar(region, InkBox);
    s.DrawLine(0, pestana.alto, pestana.ancho, pestana.alto, InkFrame);
    s.DrawLine(pestana.ancho, pestana.alto, punta, 0, InkFrame);
    s.DrawRoundBox(p.RoundedCorner, 10, InkFill, InkFrame, R, true);
    // Indent / 2 is 7.5, which rounds to 8; the caption spans from there to the tab's width.
    CaptionArea = {Redondear(Indent / 2.0), 0, pestana.ancho, pestana.alto + 2};
}

// Unlike style 5, this tab starts at x = 6 and slants outward, so it is wider at the bottom, and
// the frame body begins below it at row alto.
void DibujoFramej::DrawFolderTabStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int d = p.RoundedCorner ? 10 : 0;
    const Pestana pestana = MedirPestana(CaptionWidth, CaptionHeight, s.W());
    const int f = pestana.ancho, alto = pestana.alto;
    const RectGdi R{0, 0, s.W() - 1, s.H() - 1};
    const int pie = Redondear(f + alto / 2.0);
    s.Rellenar(QRegion(QPolygon({QPoint(6, 0), QPoint(6, alto), QPoint(pie, alto), QPoint(f, 0)}), Qt::OddEvenFill),
               InkBox);
    s.DrawRoundBox(p.RoundedCorner, 10, InkBox, InkFrame, {0, 0, Redondear(0.9 * f), Redondear(1.3 * alto)});
    s.DrawRoundBox(p.RoundedCorner, 0, InkBox, InkBox,
                   {Redondear(0.9 * f - 5), 1, Redondear(0.9 * f + 3), Redondear(1.3 * alto)});
    // The DrawRoundBox calls leave colorRelleno at InkFill, and the RoundRect calls below fill
    // with that colour.
    s.DrawRoundBox(p.RoundedCorner, 10, InkFill, InkFill, {-1, -1, s.W() - 1, s.H() - 1}, true);
    s.colorLinea = InkFrame;
    s.DrawLine(6, 0, f, 0, InkFrame);
    s.DrawLine(f, 0, pie, alto, InkFrame);
    // The body's rounded top-left corner is then redrawn square: a 10-pixel outlined square is
    // drawn, and a fill-coloured square inset by one pixel paints over its inner edges, leaving
    // only the left and top lines.
    s.RoundRect({0, alto, R.right, R.bottom}, d);
    s.RoundRect({0, alto, 10, alto + 10}, 0);
    s.colorLinea = InkFill;
    s.RoundRect({1, alto + 1, 10, alto + 10}, 0);
    CaptionArea = {Redondear(Indent / 2.0), 0, f, alto + 2};
}

// A two-line rule at FrameTop, the palette shadow colour above white, with a gap for the caption
// cut through both lines.
void DibujoFramej::DrawEtchedLineStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int W = s.W();
    const ColorBgr linea = TranslateColor(p.Enabled ? ColorSombra3D : ColorTextoGris, s.Paleta());
    s.DrawLine(0, FrameTop, W, FrameTop, linea);
    s.DrawLine(0, FrameTop + 1, W, FrameTop + 1, Blanco);
    if (p.Caption.isEmpty())
        return;
    int x = Redondear((W - CaptionWidth) / 2.0);
    // Left alignment here starts at column 0, not at Indent as in the group-box style.
    if (p.Alignment == 0)
        x = 0;
    else if (p.Alignment == 1)
        x = W - CaptionWidth - Gap;
    s.DrawLine(x, FrameTop, x + CaptionWidth + Gap, FrameTop, InkFill);
    s.DrawLine(x, FrameTop + 1, x + CaptionWidth + Gap, FrameTop + 1, InkFill);
    CaptionArea = {x + Margin, 0, x + CaptionWidth + Margin, CaptionHeight};
}

void DibujoFramej::DrawClippedBoxStyle(Superficie& s, const PropiedadesFramej& p)
{
    const int W = s.W(), H = s.H();
    // RoundRect is called directly, so the surface colours have to be set here rather than through
    // DrawRoundBox.
    s.colorRelleno = InkFill;
    s.colorLinea = p.HeaderStyle != 0 ? InkThemeBorder : InkFrame;
    const int d = p.RoundedCorner ? 9 : 0;
    if (p.HeaderStyle == 1)
        s.DrawGradientBox(InkFrom, InkTo, 0, 0, W, H, p.GradientHeaderStyle, false, 0, 2.03);
    // The region is the full surface intersected with rounded corners of diameter 9, or with the
    // plain rectangle when corners are square.
    s.PonerRegion(QRegion(0, 0, W, H) & RegionRedondeada({0, 0, W, H}, d));
    // With a gradient header the outline pass must not fill over the gradient.
    s.rellenoTransparente = p.HeaderStyle == 1;
    // The outline is skipped only when HeaderStyle is not 0 and the line colour equals the
    // palette-translated BackColor.
    if (s.colorLinea != TranslateColor(p.BackColor, s.Paleta()) || p.HeaderStyle == 0) {
        s.RoundRect({0, 0, W - 1, H - 1}, d);
        s.rellenoTransparente = false;
        s.DrawCornerPixels(s.colorLinea);
    }
    // The caption may use the whole box, because style 8 wraps and centres it as a block.
    CaptionArea = {6, 0, W - 6, H - 2};
    IconY = Redondear((H - p.IconSize) / 2.0);
}

} // namespace zeplar
