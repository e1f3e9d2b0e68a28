#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

class BaseDatos;

// One row of a table's structure, as the table browser shows it and the source
// generators read it: every cell is the text of its grid column.
struct ColumnaEstructura {
    QString nombre;       // "Nombre de columna": the column's name in lower case
    QString tipoDato;     // "Tipo de dato": the SQL type name
    QString longitud;     // "Longitud": the defined size
    QString permiteNulos; // "Permite Nulos": "Si" or "No"
    QString tipoVariable; // "Tipo de variable": "Integer", "String", ... or empty
};

// ADO field attribute flags the structure is judged by.
constexpr int kAtributoActualizable = 0x4;
constexpr int kAtributoFijo = 0x10;
constexpr int kAtributoAdmiteNulo = 0x20;
constexpr int kAtributoPuedeSerNulo = 0x40;

// The SQL type name of an ADO type number and defined size; empty for a type
// without one.
QString NombreTipoDato(int ado, int tamano);
// The attribute flags of a column: an auto-number key is fixed and nothing
// else; any other column is updatable, fixed unless its type is a text or a
// binary of variable length, and marked nullable when it takes nulls.
int AtributosCampo(int ado, bool autonumerico, bool admiteNulos);
// "No" when the flags are exactly "fixed", as only an auto-number key's are;
// "Si" otherwise.
QString PermiteNulos(int atributos);

// The database's tables in the order the engine gives them, without the
// engine's own.
QStringList TablasDeLaBase(BaseDatos& base);
// True for a name the program may put into a statement as a table's: letters,
// digits and underscores only, or the exact name of one of the database's tables.
bool NombreDeTablaAceptado(BaseDatos& base, const QString& tabla);
// The statement that reads every row of the table, its name quoted.
QString SqlTodasLasFilas(BaseDatos& base, const QString& tabla);
// The table's columns in their order; throws ErrorBase when the table cannot
// be read or its name is not accepted.
QList<ColumnaEstructura> LeerEstructuraTabla(BaseDatos& base, const QString& tabla);

} // namespace zeplar
