#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

namespace zeplar {

// The places of a bracket board as it was last drawn: columns 1 to 5 with 32,
// 16, 8, 4 and 2 places (place i of column k shows the row of stage k and slot
// i + 1; places 2j and 2j + 1 feed place j of the next column) and column 6, the
// winner's single place. A bracket edit reads the places from here, so it acts
// on what the operator saw, and finds the rows by each place's stored name.

constexpr qint16 kColumnaGanador = 6;

// One place: the name its row stores (dllnom) and the caption shown, which may
// add the school in parentheses. An empty caption is an empty place.
struct LugarDibujado {
    QString nombre;
    QString leyenda;
    bool Lleno() const { return !leyenda.isEmpty(); }
};

// A place by its column (1 to 6) and its index in that column, from 0.
struct PosicionLlave {
    qint16 columna = 0;
    qint16 indice = 0;
    bool operator==(const PosicionLlave&) const = default;
};

class LugaresDibujados {
public:
    LugaresDibujados();

    // Places of a column: 32, 16, 8, 4, 2, 1 for columns 1 to 6; 0 otherwise.
    static qint16 Cantidad(qint16 columna);
    static bool Existe(PosicionLlave posicion);

    // The place at a position; an empty place for one that does not exist.
    const LugarDibujado& Lugar(PosicionLlave posicion) const;
    void Poner(PosicionLlave posicion, const LugarDibujado& lugar);
    // True when some place of the column shows that caption.
    bool ColumnaMuestra(qint16 columna, const QString& leyenda) const;

private:
    std::array<QList<LugarDibujado>, kColumnaGanador> columnas_;
};

} // namespace zeplar
