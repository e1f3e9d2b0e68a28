#pragma once

#include <QtCore/QString>

namespace zeplar {

class DiarioFallos;

// The manual score of a forms judge: the operator types the judge's score of one
// colour for the round, and one level-1 row replaces the judge's rows of that
// colour so that the tally arrives at the typed score.

// The forms system that sums the judges' scores (its tally negates every row).
constexpr qint16 kSistemaSuma = 3;

// The typed text as a number, "," or "." as the decimal separator; what is no
// number reads 0.
double LeerPuntajeManual(const QString& texto);
// Accepted: any value in the summing system, else from the lowest to the highest
// score, both included.
bool ValidarPuntajeManual(double valor, double pmf, double ptf, qint16 sistema);
// The value as shown, with one decimal.
double PuntajeMostrado(double valor);
// The points of the row that brings the judge's score to the value as shown:
// value - highest score, or -value in the summing system.
double PuntosManuales(double valor, double ptf, qint16 sistema);
// Replaces the judge's rows of the colour in the area (all rounds) by one level-1
// row of the points, in one transaction. Throws ErrorBase.
void GrabarPuntajeManualFormas(DiarioFallos& diario, qint16 area, const QString& juez, qint16 round, qint16 color,
                               double puntos);

} // namespace zeplar
