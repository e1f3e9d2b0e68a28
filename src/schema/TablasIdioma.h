#pragma once

namespace zeplar {

class Creacion;

// The language tables, formularios (texts of the windows) and mensajes (section
// "Generic"), and the judge-input journal fallos. All three start empty.
void CrearTablaFormularios(Creacion& creacion);
void CrearTablaMensajes(Creacion& creacion);
void CrearTablaFallos(Creacion& creacion);

} // namespace zeplar
