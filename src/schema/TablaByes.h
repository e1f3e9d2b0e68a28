#pragma once

namespace zeplar {

class Creacion;

// The bye table of the brackets: for n competitors (1 to 32) and each draw
// position, 1 when the competitor starts in the bracket's first stage and 2 when
// the competitor has a bye and starts one stage later. With its rows, the table
// holds the 528 default rows; without, it is left empty for an import.
void CrearTablaMaebra(Creacion& creacion, bool insertarFilas);

} // namespace zeplar
