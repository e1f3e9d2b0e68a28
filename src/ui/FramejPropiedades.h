#pragma once

#include "ui/Unidades.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPalette>

namespace zeplar {

// Text-drawing flags of the caption, with their numeric values.
constexpr int DT_CENTER = 1;
constexpr int DT_RIGHT = 2;
constexpr int DT_VCENTER = 4;
constexpr int DT_WORDBREAK = 16;
constexpr int DT_SINGLELINE = 32;

// What the frame takes from the window that holds it.
struct AmbienteFramej {
    ColorBgr fondo = 0;
    QString nombre;
    QFont fuente;
};

// The frame's properties and the colours derived from them.
struct PropiedadesFramej {
    qint32 Alignment = 2;
    ColorBgr BackColor = 0;
    QString Caption;
    ColorBgr ColorFrom = RGB(255, 158, 158);
    ColorBgr ColorTo = RGB(255, 240, 240);
    bool Enabled = true;
    ColorBgr FillColor = 0;
    QFont Font;
    ColorBgr FrameColor = 0;
    qint32 GradientHeaderStyle = 0;
    qint32 HeaderStyle = 0;
    qint32 IconAlignment = 0;
    qint16 IconSize = 16;
    // A picture with an alpha channel is an icon; one without is a bitmap.
    QImage Picture;
    bool RoundedCorner = true;
    bool RoundedCornerTxtBox = false;
    qint32 Style = 1;
    ColorBgr TextBoxColor = RGB(255, 255, 255);
    qint32 TextBoxHeight = 22;
    ColorBgr TextColor = 0;
    qint32 ThemeColor = 0;
    qint32 TxtBoxShadow = 0;

    // Header colours of the current theme.
    ColorBgr ThemeFrom = RGB(129, 169, 226);
    ColorBgr ThemeTo = RGB(221, 236, 254);
    ColorBgr ThemeBorder = RGB(0, 0, 128);

    // Colours that replace the stored ones while the frame is disabled.
    ColorBgr DisabledFrame = 0;
    ColorBgr DisabledBox = 0;
    ColorBgr DisabledFill = 0;
    ColorBgr DisabledTo = 0;
    ColorBgr DisabledFrom = 0;
    ColorBgr DisabledThemeBorder = 0;

    int TextFormat = DT_VCENTER | DT_SINGLELINE | DT_CENTER;

    void ApplyTheme();
    void SetTextFormat();
    // Gives a new style a usable look; styles outside 0 to 8 change nothing.
    void ApplyStylePreset(ColorBgr fondoContenedor);
    void LoadDisabledColors(ColorBgr fondoContenedor, const QPalette& paleta);
};

} // namespace zeplar
