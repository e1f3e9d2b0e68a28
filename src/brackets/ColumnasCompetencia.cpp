/*
 * Maps a competition type code to the fixed set of table and column names its queries use. Both
 * sets are function-local statics built on the first call, so the returned pointers stay valid for
 * the program's life.
 */
#include "brackets/ColumnasCompetencia.h"

namespace zeplar {

const ColumnasCompetencia* ColumnasDe(const QString& tipo)
{
    static const ColumnasCompetencia combate{
        QStringLiteral("C"),      QStringLiteral("torcdc"), QStringLiteral("torgrl"),
        QStringLiteral("torord"), QStringLiteral("torlla"), QStringLiteral("torclu"),
        QStringLiteral("maecdc"), QStringLiteral("cdc"),    QStringLiteral("Ultima llave ingresada en combate"),
        QStringLiteral("Ultimo grupo ingresado en combate")};
    static const ColumnasCompetencia formas{
        QStringLiteral("F"),      QStringLiteral("torcdf"), QStringLiteral("torgrf"),
        QStringLiteral("tororf"), QStringLiteral("torllf"), QStringLiteral("torcfo"),
        QStringLiteral("maecdf"), QStringLiteral("cdf"),    QStringLiteral("Ultima llave ingresada en formas"),
        QStringLiteral("Ultimo grupo ingresado en formas")};
    // The match is exact and case-sensitive: "c" or " C" gets no columns.
    if (tipo == combate.tipo)
        return &combate;
    if (tipo == formas.tipo)
        return &formas;
    return nullptr;
}

} // namespace zeplar
