#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSize>

class QLabel;
class QWidget;

namespace zeplar {

// A window that lets a display on the operator's screen cover part of it: a
// part where it has no command (the competitors' pictures), in its own
// coordinates; empty when there is none.
class ZonaCubrible {
public:
    virtual ~ZonaCubrible() = default;
    virtual QRect ParteCubrible() const = 0;
};

// The part of zona that none of the occupied rectangles touches and where a
// display of those proportions gets largest (of two alike, the larger part);
// empty when every part is occupied.
QRect MayorParteLibre(const QRect& zona, const QList<QRect>& ocupados, const QSize& proporciones);

// Where a window's visible controls stand, in its coordinates: every button,
// box, list, label or scroll bar, and every other widget that holds no visible
// widget; the panes and frames that hold controls are looked into instead.
// The widgets set apart (aparte) are left out.
QList<QRect> LugaresDeControles(const QWidget* ventana, const QList<const QWidget*>& aparte = {});

// The part of a window without controls where a display of those proportions
// gets largest: MayorParteLibre over the window's controls and the places
// (aVeces, in its coordinates) where others show at times. The labels of
// porSuTexto count only where their text shows (a large counter's digits, not
// the blank around them).
QRect ParteSinControles(const QWidget* ventana, const QSize& proporciones, const QList<QRect>& aVeces = {},
                        const QList<const QLabel*>& porSuTexto = {});

} // namespace zeplar
