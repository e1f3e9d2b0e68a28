#pragma once

namespace zeplar {

class Creacion;

// The forms catalogue, the picture table and the championships. Each creator
// drops its table when it exists, creates it and inserts its default rows.

// The 24 forms, numbered 1 to 24 in their order, each with its grade.
void CrearTablaFormas(Creacion& creacion);
// Picture paths by identifier; always created empty.
void CrearTablaImagenes(Creacion& creacion);
// The championships, with one national championship dated today (code 1, the
// current championship of the default institution).
void CrearTablaMaeact(Creacion& creacion);

} // namespace zeplar
