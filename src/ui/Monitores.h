#pragma once

#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <optional>

class QWidget;

namespace zeplar {

// A monitor of the desktop, in pixels of the virtual desktop.
struct Monitor {
    QRect rectangulo;
    bool principal = false;
};

// The monitors in the system's order (the primary one first).
QList<Monitor> MonitoresDelSistema();

// 1-based index of the last monitor that is not the primary; 0 when none.
int MonitorSecundario(const QList<Monitor>& monitores);
// 1-based index of the monitor nearest the window: the one it overlaps most, else
// the closest; 0 when there is no monitor.
int MonitorMasCercano(const QList<Monitor>& monitores, const QRect& ventana);

// a "div" b: a rounded to a whole number (halves to even), then divided, the
// quotient cut towards zero.
qint64 DividirEntero(double a, qint64 b);

// Where a display window of the size in twips goes so that it shows on the last
// non-primary monitor: to the right of the primary screen, else to its left, else
// centred on the primary screen a third of the way down. In twips from the
// primary screen's top-left corner; none when the window stays where it is (a
// single monitor, or a maximised window). tx and ty are twips per pixel.
std::optional<QPoint> PosicionEnMonitorSecundario(const QList<Monitor>& monitores, const QSize& ventana,
                                                  bool maximizada, double tx, double ty);

// Moves a loaded window onto the last non-primary monitor, as above.
void CentrarEnMonitorSecundario(QWidget* ventana);

// The smallest display worth opening beside the operator's window, in pixels.
constexpr int kAnchoMinimoPantalla = 220;
constexpr int kAltoMinimoPantalla = 130;

// What a display asks of its place on the operator's screen: its design size
// (its proportions, and the largest it gets there), the smallest inside that
// shows it whole, and the frame the window manager puts around it.
struct MedidasPantalla {
    QSize diseno;
    QSize minimo{kAnchoMinimoPantalla, kAltoMinimoPantalla};
    QMargins marco;
};

// Where a display goes on a screen shared with the operator's window, frame
// included: in the largest part of the screen's free area (pantalla) that the
// operator's window leaves (right of it, left of it, below or above) or of the
// part it may cover (cubrible: where the operator's window has no command),
// its inside at its design proportions and never larger than its design size,
// centred in that part. Empty when no part holds its smallest inside.
QRect LugarJuntoAlOperador(const QRect& pantalla, const QRect& operador, const MedidasPantalla& medidas,
                           const QRect& cubrible = {});

// Makes a widget a public display window: a frameless top-level window whose
// closing never ends the program.
void PrepararPantalla(QWidget* ventana);

} // namespace zeplar
