#pragma once

class QWidget;

namespace zeplar {

class Marcador;
struct EntornoVentanas;

// The scoreboard a bracket window serves: the bracket board, its public copy
// or the ranking list, opened for that scoreboard. None for any other widget,
// and once that scoreboard has closed.
Marcador* MarcadorDeVentana(const QWidget* ventana);

// A scoreboard's bracket command (brackets, categories, a new bracket, F1, F5)
// while a bracket window is open, the bracket board or the ranking list: the
// one this scoreboard opened comes to the front as it stands, its bracket and
// its scoreboard unchanged; one that is not this scoreboard's stays where it
// is and the operator is told which it is (Generic "LlaveAbiertaOtroMarcador").
// False when none is open: the command goes its way.
bool AtenderLlaveAbierta(const EntornoVentanas& entorno, Marcador& marcador);

} // namespace zeplar
