#pragma once

#include <QtCore/QString>

namespace zeplar {

class Creacion;

// The default rows of the tables that are seeded apart from their creation.
// The users and the station's parameters are written by their table's creator
// right after it has created the table; the other procedures create their table
// first through its creator and then add its rows.

// The two built-in users, "QV" and the administrator under the name given, both
// with privilege 1.
void CrearUsuarios(Creacion& creacion, const QString& administrador);
// The default parameter row of the current station. A row of station 0 is taken
// over and rewritten for the station; otherwise a new row is added.
void CrearParametrosUsuario(Creacion& creacion);
// The six roles of officials.
void CrearCargos(Creacion& creacion);
// The eight age groups.
void CrearEdades(Creacion& creacion);
// The six colours.
void CrearColores(Creacion& creacion);
// The 23 weight classes.
void CrearPesos(Creacion& creacion);
// The two tournament types.
void CrearTiposTorneo(Creacion& creacion);
// The gamepad models of the table's creator, then five more of their own.
void CrearJoysticks(Creacion& creacion);

} // namespace zeplar
