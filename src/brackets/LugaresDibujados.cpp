/*
 * Keeps the drawn places of a board column by column, in lists sized once. A position outside its
 * column is ignored on write and reads back as an empty place.
 */
#include "brackets/LugaresDibujados.h"

namespace zeplar {

LugaresDibujados::LugaresDibujados()
{
    // Columns are sized here only, so Poner replaces places and never grows a column.
    for (qint16 columna = 1; columna <= kColumnaGanador; ++columna)
        columnas_[columna - 1].resize(Cantidad(columna));
}

qint16 LugaresDibujados::Cantidad(qint16 columna)
{
    // Column 1 gives 64 >> 1 = 32 places, column 5 gives 2 and column 6 gives 1.
    return columna >= 1 && columna <= kColumnaGanador ? qint16(64 >> columna) : 0;
}

bool LugaresDibujados::Existe(PosicionLlave posicion)
{
    return posicion.indice >= 0 && posicion.indice < Cantidad(posicion.columna);
}

const LugarDibujado& LugaresDibujados::Lugar(PosicionLlave posicion) const
{
    // One shared empty place, so the reference returned for a missing position stays valid.
    static const LugarDibujado vacio;
    return Existe(posicion) ? columnas_[posicion.columna - 1].at(posicion.indice) : vacio;
}

void LugaresDibujados::Poner(PosicionLlave posicion, const LugarDibujado& lugar)
{
    if (Existe(posicion))
        columnas_[posicion.columna - 1][posicion.indice] = lugar;
}

bool LugaresDibujados::ColumnaMuestra(qint16 columna, const QString& leyenda) const
{
    // The comparison is exact. An empty caption matches any empty place.
    for (qint16 indice = 0; indice < Cantidad(columna); ++indice)
        if (Lugar({columna, indice}).leyenda == leyenda)
            return true;
    return false;
}

} // namespace zeplar
