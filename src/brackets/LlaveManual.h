#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// The width of a bracket row's name (movdll.dllnom).
inline constexpr int kLargoNombreCompetidor = 50;

// A competitor's name as a bracket row stores it: without blanks around, cut to
// the width of its column.
QString NombreCompetidor(const QString& texto);

// What a bracket whose competitors are typed or imported writes besides its
// rows: its manual category, a row of maecdc (type "C") or maecdf ("F") marked
// 'LLAVE MANUAL' (grades 1 to 16, ages 0 to 99, sparring weights 0 to 999, not
// a championship category, no groups) whose code is the bracket number, so that
// every later look-up by that number finds it. Other types have no category.
// Failing statements throw ErrorBase.
class LlaveManual {
public:
    LlaveManual(BaseDatos& base, const QString& tcom, qint16 llave);

    // The code of the bracket's category (its bracket number) or 0 without one.
    qint32 CodigoCategoria() const;
    // Writes the category, its name cut to its column and the number of
    // competitors (0 when the number does not fit the column), when the bracket
    // has none; true when it was written. Runs inside the caller's transaction.
    bool CrearCategoria(const QString& nombre, qint32 competidores);
    // The number of competitors of the bracket's category, whatever made it.
    void ActualizarCompetidores(qint32 competidores);

    // A competitor typed into round 1 of a group of the bracket: nothing is
    // written, and false comes back, when that name already stands in the
    // group (in any stage: the placement moves round-1 rows on at once).
    // Otherwise, in one transaction, the category named as given with no
    // competitors when the bracket has none, and the row of a typed name (stage
    // 1, no place yet, the category's code found before or 0).
    bool AgregarCompetidor(qint16 grupo, const QString& categoria, const QString& nombre);

private:
    BaseDatos& base_;
    QString tcom_;
    qint16 llave_;
};

} // namespace zeplar
