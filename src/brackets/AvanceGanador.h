#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// Moves the winner of a decided bout on in its bracket rows (movdll): into the
// next stage after a bout of stages 1 to 4, champion and runner-up into stage 6
// after the final (stage 5), third and fourth into stage 7 after the
// third-place bout (stage 6). Used by both scoreboards, with their bracket type.
class AvanceGanador {
public:
    explicit AvanceGanador(BaseDatos& base);

    // tipo "C" sparring or "F" forms; ganador and perdedor the captions the
    // scoreboard shows (a school in parentheses is cut off). Every statement
    // runs in one transaction: false when one failed, with the rows as they
    // were and Error() saying why. Stages outside 1 to 6 and a winner not in
    // the bracket and group change nothing and answer true.
    bool Avanzar(const QString& tipo, qint16 llave, qint16 grupo, qint16 etapa, const QString& ganador,
                 const QString& perdedor);
    QString Error() const { return error_; }

private:
    BaseDatos& base_;
    QString error_;
};

} // namespace zeplar
