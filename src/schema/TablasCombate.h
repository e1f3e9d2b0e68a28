#pragma once

namespace zeplar {

class Creacion;

// The tables a championship fills while it runs: bout records, bracket rows and
// registrations. Each creator drops its table when it exists and creates it
// empty; callers empty a table by creating it again.
void CrearTablaMovcom(Creacion& creacion);
void CrearTablaMovdll(Creacion& creacion);
void CrearTablaMovtor(Creacion& creacion);

} // namespace zeplar
