#pragma once

#include "ui/Unidades.h"

#include <QtCore/QList>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
struct Sesion;

// One draw position of the bye table (maebra) for a number of competitors.
struct PosicionBye {
    qint16 posicion = 0; // braitm
    qint16 columna = 0;  // bracol: 2 a bye, anything else the first stage
    qint32 registro = 0; // brareg, the row's key

    // The editor's column of the entry: 2 for a bye, else 1, as the placement
    // reads it.
    int ColumnaGrilla() const;
};

// The positions of a number of competitors, in draw order. Throws ErrorBase.
QList<PosicionBye> ListarByes(BaseDatos& base, qint32 competidores);

// Moves a position to the other column: a click on the first-stage column gives
// it a bye, a click on the bye column puts it back in the first stage. Throws
// ErrorBase.
void CambiarColumnaBye(BaseDatos& base, qint32 registro, int columnaPulsada);

// Drops the bye table and creates it again with its default rows. Throws ErrorBase.
void RestablecerByes(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion);

// The background of each listed entry's cell, in order, read from two switches
// that alternate red and blue down each column: a first-stage entry on red
// turns the first column's switch on and the bye column's off, on blue the
// other way round; a bye alternates on its own switch.
QList<ColorBgr> ColoresByes(const QList<PosicionBye>& posiciones);

} // namespace zeplar
