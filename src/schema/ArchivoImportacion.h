#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

// The six tables an organiser fills from ";"-separated files. The number of each
// is its place in the import window's list.
enum class TablaImportada : qint16 { Inscriptos, CategoriasLucha, CategoriasFormas, Byes, Miembros, Escuelas };

constexpr qint16 kTablasImportadas = 6;
// Every table in list order.
QList<TablaImportada> TablasImportadas();
// The table of a list place; registrations for a place outside the list.
TablaImportada TablaDeNumero(qint16 numero);
// The database table: "movtor", "maecdc", "maecdf", "maebra", "miembros", "maeesc".
QString NombreTablaImportada(TablaImportada tabla);
// The label of its text in section "Generic": "Inscriptos", "CategoriasdeLucha", ...
QString ClaveTablaImportada(TablaImportada tabla);

// What an import file may hold, checked as it is read: past a limit the file
// is refused (ErrorArchivo naming the limit, the line and the field) before it
// is held whole, so that neither the reading nor the window's grid holds more.
// The widest table takes 35 fields of at most 255 characters, and a table's
// codes stop at 32767.
constexpr qint64 kBytesImportacion = 16 * 1024 * 1024;
constexpr int kLineasImportacion = 32767;
constexpr int kLargoLineaImportacion = 16384;
constexpr int kCamposImportacion = 40;
constexpr int kLargoCampoImportacion = 1024;

// One record of a file: the fields of one line, cleaned, and the line's number in
// the file (counted from 1, blank lines included).
struct LineaImportada {
    int linea = 0;
    QStringList campos;
};

// A file as read for review. Blank lines hold no record and are left out. The
// first line decides the number of columns: longer lines are cut to it and
// shorter ones filled with empty fields, so every record has `columnas` fields.
struct ArchivoImportado {
    QString ruta;
    int columnas = 0;
    QList<LineaImportada> lineas;
};

// The fields of a line: double quotes and question marks removed, split at every
// ";" (there is no quoting), each apostrophe a blank ("O'Neill" is "O Neill").
// A field that stands as the same field of the line before shares its text
// (files repeat a column's values line after line): one copy held, none made.
QStringList LimpiarLinea(QStringView linea, const QStringList& anterior = {});

// The lines of the file that hold something, read as LeerArchivoImportacion
// reads them. Throws ErrorArchivo.
qint32 ContarFilasUsadas(const QString& ruta);

// Reads the whole file, in UTF-8 or, failing that, Windows-1252, within the
// limits above. Throws ErrorArchivo when it cannot be read or passes a limit.
ArchivoImportado LeerArchivoImportacion(const QString& ruta);

} // namespace zeplar
