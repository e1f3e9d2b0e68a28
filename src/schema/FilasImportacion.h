#pragma once

#include "schema/ArchivoImportacion.h"

#include <QtCore/QVariant>
#include <stdexcept>

namespace zeplar {

// A line of an import file that cannot go into its table: a field that does not
// convert to its column, or a code above 32767 (campo 0), or a row the engine
// refused (campo -1, with the engine's words in detalle).
class ErrorLineaImportacion : public std::runtime_error {
public:
    ErrorLineaImportacion(int linea, int campo, const QString& valor, const QString& detalle = {});
    int linea() const { return linea_; }
    int campo() const { return campo_; }
    const QString& valor() const { return valor_; }
    const QString& detalle() const { return detalle_; }

private:
    int linea_;
    int campo_;
    QString valor_;
    QString detalle_;
};

// A field written otherwise than it stands in the file: a registration's date
// that is no date (31/02/2024, "pronto"), which goes in empty as the file's
// format says. campo counts from 0, as the import window's columns do.
struct FechaVaciada {
    int linea = 0;
    int campo = 0;
    QString valor;
};

// The rows an import writes, in the order they go in, with the columns they fill.
// The auto-number key is never among the columns: the keyed tables (categories,
// members, schools) get one row for every code from 1 to the highest code of the
// file, in order, so that a freshly created table numbers each row with its code;
// the codes the file lacks are placeholder rows. Registrations and bye rows are
// the file's lines in order.
struct FilasImportacion {
    QStringList columnas;
    QList<QVariantList> valores;
    // The file line of each row; 0 for a placeholder.
    QList<int> lineas;
    // The registration dates left empty, in file order.
    QList<FechaVaciada> fechasVaciadas;

    // The rows that come from lines of the file, placeholders left out.
    qsizetype FilasDelArchivo() const;
};

// Converts every line of the file before anything is written. A line whose
// field 0 is empty is passed over; in a keyed table so is a line whose code is
// not a positive number. Of two lines with the same code the later one counts.
// Texts are cut to their column's length; numbers take "," or "." as decimal
// separator; the document number loses its dots; dates become dates (a
// registration date that is no date is left empty, and noted); a field that
// holds a NUL is a bad field whatever its column; an empty number is null,
// or 0 in a column that must hold one. Throws ErrorLineaImportacion for the first
// line that cannot be converted.
FilasImportacion ConvertirFilas(TablaImportada tabla, const ArchivoImportado& archivo);

} // namespace zeplar
