#pragma once

#include "ui/FramejPropiedades.h"
#include "ui/FramejSuperficie.h"

namespace zeplar {

// The label tab of styles 5 and 6: its width, cut so that its slant ends 15 pixels
// short of the right edge, and its height.
struct Pestana {
    int ancho = 0;
    int alto = 0;
};
Pestana MedirPestana(int captionWidth, int captionHeight, int W);

// One complete drawing of a frame, with the values it measures and places; the
// caption's size stays from the last drawing that had a caption.
class DibujoFramej {
public:
    void Redraw(Superficie& s, const PropiedadesFramej& p);

    int Margin = 3;
    int Indent = 15;
    int Gap = 6;
    int CaptionWidth = 0;
    int CaptionHeight = 0;
    int FrameTop = 0;
    ColorBgr InkFrame = 0;
    ColorBgr InkBox = 0;
    ColorBgr InkFill = 0;
    ColorBgr InkTo = 0;
    ColorBgr InkFrom = 0;
    ColorBgr InkThemeBorder = 0;
    RectGdi CaptionArea;
    int IconX = 0;
    int IconY = 0;

private:
    RectGdi Completo(const Superficie& s) const { return {0, FrameTop, s.W() - 1, s.H() - 1}; }
    void PonerTintas(const PropiedadesFramej& p);
    void ColocarIcono(const Superficie& s, const PropiedadesFramej& p);
    void DibujarCaption(Superficie& s, const PropiedadesFramej& p);
    void DibujarIcono(Superficie& s, const PropiedadesFramej& p);

    void DrawGroupBoxStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawBandedStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawTextBoxStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawHeaderBoxStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawGripStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawTabStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawFolderTabStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawEtchedLineStyle(Superficie& s, const PropiedadesFramej& p);
    void DrawClippedBoxStyle(Superficie& s, const PropiedadesFramej& p);
};

} // namespace zeplar
