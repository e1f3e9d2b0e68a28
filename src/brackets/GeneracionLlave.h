#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// The bracket rows of movdll: a bracket is the rows of one type ("C" sparring,
// "F" forms), number (the category's code) and group; one row per competitor
// and stage reached. These routines run on the program's connection, each in
// one transaction: a failure (ErrorBase) leaves the bracket as it was.

// The bye table's column for a draw position of a bracket of that many
// competitors, as stored (1 first stage, 2 bye); 1 when the table has no row.
qint16 ColumnaInicial(BaseDatos& base, qint32 competidores, qint32 posicion);

// Gives every row of stage 1 or more of the bracket its first stage and slot
// from its place in the order of its slots and stages (see UbicarEntradas).
// False, with nothing changed, when the bracket has more than 32 such rows.
bool UbicarLlave(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo);

// Adds a row for each registration of the championship in the category and
// group, in draw order, and places the bracket when one was added; the rows
// already there stay and are placed with the new ones. A registration whose
// name the bracket already holds is not added again: the bracket is read
// inside a transaction that runs alone among the generations of every station
// (Transaccion's exclusive form), so two stations that find the same bracket
// empty and generate it at once add its entrants once. Each row is made by the
// program ("A", entry type 1); a member number that does not fit 16 bits is
// stored as 0, a name is cut to 50 characters, and a preset stage that is not a
// stage number (0, empty, not numeric) is stored as 1, so the bye table places
// that entrant like every other. The rows added; none for a type other than
// "C" and "F".
int GenerarLlave(BaseDatos& base, qint16 torneo, const QString& tipo, qint32 llave, qint16 grupo);

} // namespace zeplar
