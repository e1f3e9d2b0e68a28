#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// Questions about brackets (movdll) and registrations (movtor), on the
// program's connection. The type is "C" (sparring) or "F" (forms); the
// registration questions answer 0 for any other type without asking the
// database. A failing statement throws ErrorBase. (Counting the rows of one of
// the program's fixed statements is BaseDatos::ContarFilasConsulta.)

// Competitors of a bracket: its distinct names.
qint32 ContarCompetidoresLlave(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo);
// True when the bracket has a row.
bool ExisteLlave(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo);
// True when the bracket has its final result (a stage-6 row).
bool HayCampeon(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo);
// True once the bracket's competition started: some name has more than one row
// (a competitor who advanced has a row for every stage reached).
bool CompetenciaIniciada(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo);

// Registrations of the championship that take part in the type, in the
// category and group.
qint32 ContarInscriptos(BaseDatos& base, qint16 torneo, const QString& tipo, qint32 categoria, qint16 grupo);
// The highest group of the category's registrations taking part, over every
// championship; 0 without any.
qint32 UltimoGrupo(BaseDatos& base, const QString& tipo, qint32 categoria);
// The distinct groups of those registrations.
qint32 ContarGrupos(BaseDatos& base, const QString& tipo, qint32 categoria);

// The code the next new category of the type will get (see
// Dialecto::ProximoAutonumero); 0 for another type.
qint32 ProximoCodigoCategoria(BaseDatos& base, const QString& tipo);
// A new empty bracket of the type: the next category code, with every row left
// under that number (of any group) deleted. Returns the code.
qint32 PrepararLlaveNueva(BaseDatos& base, const QString& tipo);

} // namespace zeplar
