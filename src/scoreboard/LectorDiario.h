#pragma once

#include "scoreboard/DiarioFallos.h"

#include <QtCore/QList>
#include <QtCore/QSet>

namespace zeplar {

class FuenteTiempo;

// Reads one area's journal a piece at a time: each reading gives the rows not
// given before, or every row of the area when what was given before may no
// longer hold. Rows are only ever inserted or deleted, so folding what the
// readings give equals folding a full reading.
//
// - Whoever deletes rows of the area through this program calls Releer(): the
//   next reading is a full one.
// - Keys are numbered before their rows are committed, so a row may become
//   visible after a row of a higher key: the rows of the last few readings,
//   and of the last seconds, are read again (and those already given skipped),
//   so a late row is given at the next reading. Older rows are settled: never
//   read again.
// - Rows deleted elsewhere (another station, the whole table made anew) are
//   noticed at once among the rows read again, or, among the settled ones, when
//   the oldest or the newest row given is gone; either gives a full reading.
//   Settled rows deleted elsewhere while both of those stay are not noticed
//   until the next full reading: one station runs an area, it deletes the
//   area's rows only through this program, and the journal is emptied at the
//   start of each bout.
class LectorDiario {
public:
    // Readings whose rows are read again, for rows committed late ...
    static constexpr int kLecturasRepetidas = 3;
    // ... and for at least this long.
    static constexpr qint64 kMilisegundosRepetidos = 2000;

    struct Lectura {
        bool completa = true;    // the rows are the whole journal of the area: start from nothing
        QList<FilaFallo> filas;  // in key order
    };

    // Times the readings on the machine's monotonic clock.
    explicit LectorDiario(DiarioFallos& diario);
    LectorDiario(DiarioFallos& diario, const FuenteTiempo& tiempo) : diario_(diario), tiempo_(tiempo) {}

    // Throws ErrorBase; a failed reading leaves the reader as it was.
    Lectura Leer(qint16 area);
    // The next reading reads the whole area again.
    void Releer() { releer_ = true; }

private:
    struct Dados {
        qint32 mayor = 0;    // the highest key given up to a reading
        qint64 momento = 0;  // when that reading was made
    };

    Lectura LeerTodo(qint16 area);
    void Dar(qint32 registro);
    // Notes the reading and settles the rows given long enough ago.
    void Avanzar();

    DiarioFallos& diario_;
    const FuenteTiempo& tiempo_;
    qint16 area_ = 0;
    bool releer_ = true;
    qint32 asentado_ = 0;      // rows up to this key are settled: given, and not read again
    QSet<qint32> dados_;       // keys above asentado_ already given
    QList<Dados> lecturas_;    // the readings whose rows are not settled yet
    qint32 menorDado_ = 0;     // the oldest row given since the last full reading
    qint32 mayorDado_ = 0;     // the newest row given
};

} // namespace zeplar
