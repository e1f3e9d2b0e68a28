#pragma once

#include <QtCore/QString>

namespace zeplar {

class Creacion;

// Who works with the program and where: one parameter row per station, the
// institutions and the program's users. Each creator drops its table when it
// exists, creates it and leaves exactly its default rows.
void CrearTablaMaeparusu(Creacion& creacion);
void CrearTablaMaeemp(Creacion& creacion);
// The users; the administrator under its name in the current language.
void CrearTablaMaeusu(Creacion& creacion);
// The users, the administrator under the name given (empty: its name in the
// current language).
void CrearTablaMaeusuConAdministrador(Creacion& creacion, const QString& administrador);

} // namespace zeplar
