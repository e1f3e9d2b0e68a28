#pragma once

#include "brackets/DisposicionLlave.h"

#include <QtCore/QSizeF>

namespace zeplar {

// The station's places enlarged (or reduced) by a factor: height, width and
// font; the multiplier stays.
MedidasLugar Escaladas(const MedidasLugar& medidas, double factor);

// The board's parameters with the station's places scaled by a factor; below
// 1 (a public board reduced to fit a small window) the whole bracket shrinks
// with them: the podium's places and labels, the first place's margins, the
// separation between columns and the pane's margins.
ParametrosDisposicion Escalados(const ParametrosDisposicion& p, double factor);

// Whether everything of the bracket pane (the columns in play, the winner's
// place and the podium, with the pane's margins) lies inside the pane.
bool CabeEnPanel(const ParametrosDisposicion& p);

// The factor the station's places are scaled by so that the bracket fills the
// pane: the largest one, up to kAmpliacionMaxima, at which it still fits. A
// board that does not fit at the station's own size keeps it (the operator's
// board then scrolls) unless it may be reduced (a public board, which cannot
// scroll), down to kReduccionMinima.
constexpr double kAmpliacionMaxima = 3;
constexpr double kReduccionMinima = 0.1;
double FactorQueCabe(const ParametrosDisposicion& p, bool reducir);

// The smallest public board, at the proportions of its design size (diseno,
// twips), that still lays out a bracket of 32 whole with the station's places
// no lower than altoLugar twips (nor reduced below kReduccionMinima); its
// heading's fields scale with the window and end at finCampos twips at the
// design size.
QSizeF TableroExtendidoMinimo(const MedidasLugar& medidas, double altoLugar, const QSizeF& diseno, double finCampos);

} // namespace zeplar
