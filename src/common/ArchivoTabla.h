#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// Loads a delimited text file into a table. Every line that is not blank is
// one row: its fields go, in order, into the table's columns other than the
// auto-number key, and fields past the last column are ignored (such as the row
// key an export carries). The whole file is read and checked first, then every
// row goes in with its values bound inside one transaction (InsertarFilas), so a line
// with too few fields, a number that is not one, or a row the engine refuses
// leaves the table as it was; ErrorArchivo then names the line. Numeric columns
// accept "," or "." as decimal separator and read an empty field as null; texts
// are stored as written. A blank separator is the regional list separator.
// Returns the rows the table holds afterwards. Throws ErrorArchivo or ErrorBase.
qint32 ImportarArchivoTabla(BaseDatos& base, const QString& ruta, const QString& tabla, const QString& separador);
// Reads and checks the whole file as ImportarArchivoTabla does, against the
// table's columns, and changes nothing: a caller that empties or re-creates the
// table before loading it learns of a bad line while the table still holds its
// rows. Throws ErrorArchivo or ErrorBase.
void RevisarArchivoTabla(BaseDatos& base, const QString& ruta, const QString& tabla, const QString& separador);

// Writes the rows of a query to a file in UTF-8: one line per row ended by CR LF,
// the fields in the query's order joined by the separator (the regional list
// separator when blank), a null as nothing, numbers with a point, texts as they
// are except that a separator or line break inside one becomes a blank, so
// that every line keeps its fields. One more line break ends the file. Returns
// the rows written. The query's "?" take the values in order. Throws ErrorBase
// or ErrorArchivo.
qint32 ExportarConsultaArchivo(BaseDatos& base, const QString& ruta, const QString& consulta,
                               const QString& separador, const QVariantList& valores = {});

} // namespace zeplar
