#pragma once

#include <QtCore/QString>

namespace zeplar {

// What a competition type names in the registrations, the categories and the
// station's settings: "C" sparring, "F" forms. Every name is one of the
// program's own fixed identifiers, safe to write into a statement.
struct ColumnasCompetencia {
    QString tipo;            // dlltco: "C" or "F"
    QString categoria;       // movtor: torcdc / torcdf
    QString grupo;           //         torgrl / torgrf
    QString orden;           //         torord / tororf, the draw order
    QString instancia;       //         torlla / torllf, the preset stage
    QString participa;       //         torclu / torcfo, 'SI' when taking part
    QString tablaCategorias; // maecdc / maecdf
    QString prefijo;         // cdc / cdf, the stem of the category columns
    QString claveUltimaLlave; // movtemp: the bracket picked last
    QString claveUltimoGrupo; // movtemp: its group

    // A category column by its field code: Categoria("cod") is cdccod or cdfcod.
    QString Categoria(const char* campo) const { return prefijo + QLatin1String(campo); }
};

// The columns of a type; none for any text other than "C" and "F".
const ColumnasCompetencia* ColumnasDe(const QString& tipo);

} // namespace zeplar
