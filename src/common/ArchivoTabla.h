#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// What a table file may hold, checked as it is read: past a limit the file is
// refused (ErrorArchivo naming the limit and the line) before it is held
// whole. The language files hold a few thousand lines of seven short fields.
constexpr qint64 kBytesArchivoTabla = 4 * 1024 * 1024;
constexpr int kLineasArchivoTabla = 65536;
constexpr int kLargoLineaArchivoTabla = 4096;
constexpr int kCamposArchivoTabla = 64;
constexpr int kLargoCampoArchivoTabla = 1024;

// A table file read and checked against the table's columns: the rows ready to
// go in, each with its line in the file.
struct FilasArchivoTabla {
    QString ruta;
    QString tabla;
    QStringList columnas;
    QList<int> lineas;
    QList<QVariantList> valores;
};

// Reads a delimited text file for a table, once, and changes nothing. Every
// line that is not blank is one row: its fields go, in order, into the table's
// columns other than the auto-number key, and fields past the last column are
// ignored (such as the row key an export carries). A line with too few fields,
// a number that is not one, or a field holding a NUL is a bad line, and
// ErrorArchivo names it. Numeric columns accept "," or "." as decimal separator
// and read an empty field as null; texts are stored as written. A blank
// separator is the regional list separator. Throws ErrorArchivo or ErrorBase.
FilasArchivoTabla LeerArchivoTabla(BaseDatos& base, const QString& ruta, const QString& tabla,
                                   const QString& separador);
// Writes the rows read into their table with their values bound inside one
// transaction (InsertarFilas), so that a row the engine refuses leaves the table
// as it was; ErrorArchivo then names its line. Returns the rows the table holds
// afterwards. Throws ErrorArchivo or ErrorBase.
qint32 CargarArchivoTabla(BaseDatos& base, const FilasArchivoTabla& filas);
// Both in one: reads the file and writes its rows.
qint32 ImportarArchivoTabla(BaseDatos& base, const QString& ruta, const QString& tabla, const QString& separador);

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
