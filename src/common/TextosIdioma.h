#pragma once

#include "common/Textos.h"

namespace zeplar {

class BaseDatos;
struct Sesion;

// The language's column of the language tables ("sp", "en", "pt", "nd") for the
// names "Español", "English", "Português" and "Other", compared with case; empty
// for any other name.
QString ColumnaIdioma(const QString& idioma);
// A file of the Languages folder under the program folder.
QString RutaArchivoIdioma(const QString& archivo);

// The texts the operator sees, by section and label, in the session's current
// language. Section "Generic" lives in table mensajes, every other section in
// formularios; section "Aviso", and every section while no database is open,
// is read from Languages/avisos.csv. Nothing is cached: a change of language
// counts from the next lookup.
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

private:
    bool LeeArchivo(const QString& seccion) const;
    QString BuscarEnTabla(const QString& seccion, const QString& etiqueta, const QString& porDefecto) const;
    QString BuscarEnArchivo(const QString& seccion, const QString& etiqueta) const;

    BaseDatos& base_;
    const Sesion& sesion_;
};

} // namespace zeplar
