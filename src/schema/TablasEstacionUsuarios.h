#pragma once

namespace zeplar {

class Creacion;

// Who works with the program and where: one parameter row per station, the
// institutions and the program's users. Each creator drops its table when it
// exists, creates it and leaves exactly its default rows.
void CrearTablaMaeparusu(Creacion& creacion);
void CrearTablaMaeemp(Creacion& creacion);
void CrearTablaMaeusu(Creacion& creacion);

} // namespace zeplar
