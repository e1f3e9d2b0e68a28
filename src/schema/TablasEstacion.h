#pragma once

namespace zeplar {

class Creacion;

// What each station keeps between runs: the settings store movtemp, the last
// login config, the window geometry maefrm and the grid column widths maegrd.
// Only config starts with a row, the current station's.
void CrearTablaMovtemp(Creacion& creacion);
void CrearTablaConfig(Creacion& creacion);
void CrearTablaMaefrm(Creacion& creacion);
void CrearTablaMaegrd(Creacion& creacion);

// Each station writes and deletes its own settings by its number and key,
// during a round too: the index on both lets the server lock those rows
// alone, never every station's. Made with the table (and by the table check
// on one without it).
inline constexpr const char* kIndiceMovtemp = "movtemp_tmpusr_tmpkey";
void CrearIndiceMovtemp(Creacion& creacion);

// The current station's login row: the default administrator remembered, no
// automatic login.
void CrearConfiguracion(Creacion& creacion);

} // namespace zeplar
