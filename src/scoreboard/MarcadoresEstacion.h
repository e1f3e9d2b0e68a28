#pragma once

#include <QtCore/QtGlobal>

#include <vector>

namespace zeplar {

class MotorMarcador;

// The scoreboards open on this station, so that neither prepares a bout on,
// or empties the journal of, an area whose bout runs on the other one. A
// board counts from its window's load to its close. The list is the
// thread's own: a station is one thread (a test may run several stations,
// each on a thread of its own), and no board ever looks at another thread's.
namespace marcadores_estacion {

void Entrar(MotorMarcador& motor);
void Salir(MotorMarcador& motor);
// Another board of the station whose bout is under way on the area (on any
// area when it is 0); none when there is none.
MotorMarcador* OtroConCombate(const MotorMarcador& propio, qint16 area);
// The station's other boards, in the order they opened.
std::vector<MotorMarcador*> Otros(const MotorMarcador& propio);

} // namespace marcadores_estacion

} // namespace zeplar
