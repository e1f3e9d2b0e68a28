#pragma once

#include "common/Textos.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

namespace zeplar {

class BaseDatos;
struct Sesion;

// The language's column of the language tables ("sp", "en", "pt", "nd") for the
// names "Español", "English", "Português" and "Other", compared with case; empty
// for any other name.
QString ColumnaIdioma(const QString& idioma);
// A file of the Languages folder under the program folder.
QString RutaArchivoIdioma(const QString& archivo);
// The same file as this version ships it, carried inside the program.
QString RutaArchivoEnviado(const QString& archivo);
// A section and label as the language tables compare them: without regard to case.
QString ClaveTexto(const QString& seccion, const QString& etiqueta);

// The texts the operator sees, by section and label, in the session's current
// language. Section "Generic" lives in table mensajes, every other section in
// formularios; section "Aviso" is read from Languages/avisos.csv (a label
// that file lacks, from the copy the program carries: an operator's own file
// keeps the notices added since). A table is read whole into memory at its
// first lookup (and again at a change of language or after its texts were
// edited), and lookups are answered from memory from
// then on, whatever the database does meanwhile: captions and notices read the
// same during an outage. Before a table of the open database has been read,
// and while no database is open, every section is read from the file.
class TextosIdioma : public FuenteTextos {
public:
    TextosIdioma(BaseDatos& base, const Sesion& sesion) : base_(base), sesion_(sesion) {}

    // The text of the pair; throws ErrorBase or ErrorArchivo when the table or
    // the file cannot be read. From a table: no row gives the default, a row
    // blank in the language gives the Spanish text. From the file: no matching
    // line gives the empty text, and a later matching line overrides an earlier one.
    QString BuscarTraduccion(const QString& seccion, const QString& etiqueta, const QString& porDefecto) const;
    // The text of the pair, the label itself when the table has no row; any
    // failure gives the empty text.
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override;
    // Stores one text in the column of the language, adding the row when the pair
    // has none. Punctuation alone and numbers are not texts and are not stored.
    // Throws ErrorBase.
    void GrabarTraduccion(const QString& seccion, const QString& etiqueta, const QString& texto,
                          const QString& idioma);
    // Reads both language tables of the open database into memory now; a table
    // that cannot be read keeps what memory held of it. Nothing without a database.
    void Recargar();
    // The tables are read again at their next lookup (if they cannot be, what
    // memory holds answers).
    void Renovar() const override;

private:
    // The texts of one table, the first row of each pair: sp, en, pt, nd.
    struct Tabla {
        QHash<QString, QStringList> filas;
        bool vigente = false; // false: read again at the next lookup
    };

    QString BuscarEnTabla(const QString& seccion, const QString& etiqueta, const QString& porDefecto) const;
    QString BuscarEnArchivo(const QString& seccion, const QString& etiqueta) const;
    // The text of the pair in the notices file's content; empty when none.
    QString BuscarEnTexto(const QString& contenido, const QString& seccion, const QString& etiqueta) const;
    // The table's texts in memory, read when missing or due; nullptr when they
    // were never read and no database is open. Throws ErrorBase when a read
    // fails and memory holds nothing of the table; when it holds something,
    // that answers until the next Recargar or Renovar.
    const Tabla* TablaEnMemoria(const QString& tabla) const;
    void LeerTabla(const QString& tabla) const;

    BaseDatos& base_;
    const Sesion& sesion_;
    mutable QHash<QString, Tabla> tablas_;
    mutable QString origen_; // the database the tables were read from
};

} // namespace zeplar
