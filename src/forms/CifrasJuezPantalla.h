#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>

#include <array>

namespace zeplar {

// Where the parts of a judge's frame on the forms display stand, in pixels of
// the frame: the blue and the red strip along its top, the blue (left) and red
// (right) figures of round 1, round 2 and the total, and the line above the
// totals.
struct CajasJuezPantalla {
    QRect tiraAzul, tiraRoja;
    std::array<QRect, 3> azul, rojo; // round 1, round 2, total
    QRect linea;
};

// The frame's parts at its present size, in the proportions of its design,
// with at least `hueco` pixels between any two figures, side by side or one
// above the other, and between the figures and the frame's sides; the two
// columns stand wider apart than the digits of a figure, the first row below
// the strips. At a small size the figures' boxes narrow (their text is drawn
// smaller) rather than meet.
CajasJuezPantalla CajasJuez(const QSize& marco, int hueco);

} // namespace zeplar
