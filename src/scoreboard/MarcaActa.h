#pragma once

#include <QtCore/QString>

namespace zeplar {

// The progress mark of a bout's record (comrec), the same on both scoreboards:
// "P" while the bout is under way, "F" once it is saved as finished, then
// one-character fields, 0 to 9 and A to Z for 10 to 35, so that no field
// shifts the next. A running mark's second to seventh characters are each
// board's own; the eighth is the bracket stage the bout was handed from, so a
// continued bout still moves its winner on; a ninth, "1", is there when the
// record was written between two rounds, so a continued bout goes on with the
// next round. A shorter mark (an older one) reads the missing fields as 0.
class MarcaActa {
public:
    explicit MarcaActa(const QString& comrec);

    // One field: a value below 0 is written as 0, above 35 as "Z".
    static QChar Campo(qint32 valor);
    // A running mark: the board's own fields (at most six characters, padded
    // with "0"), the bracket stage and whether the bout is between rounds.
    static QString EnCurso(const QString& propios, qint16 instancia, bool descanso);

    bool enCurso() const { return enCurso_; }
    // The field at that position (the letter is position 1); a blank or any
    // other character reads 0.
    qint16 Leer(int posicion) const;
    qint16 Instancia() const;
    bool Descanso() const;

private:
    QString marca_;
    bool enCurso_ = false;
};

} // namespace zeplar
