#pragma once

#include <QtCore/QString>

namespace zeplar {

class Creacion;

// The language tables, formularios (texts of the windows) and mensajes (section
// "Generic"), and the judge-input journal fallos. All three start empty.
void CrearTablaFormularios(Creacion& creacion);
void CrearTablaMensajes(Creacion& creacion);
void CrearTablaFallos(Creacion& creacion);
// The journal table under another name, made to take the place of fallos
// (DiarioFallos::PonerTablaNueva) where the engine commits table changes at
// once. Its index keeps its name: on such an engine (a server) an index's
// name is its table's own.
void CrearTablaFallosComo(Creacion& creacion, const QString& nombre);

// The journal is read by area from a key on: its index on both, made with the
// table (and by the table check on a table made without it).
inline constexpr const char* kIndiceFallos = "fallos_area_registro";
void CrearIndiceFallos(Creacion& creacion);

} // namespace zeplar
