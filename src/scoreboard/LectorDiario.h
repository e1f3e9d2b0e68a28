#pragma once

#include "scoreboard/DiarioFallos.h"

#include <QtCore/QList>
#include <QtCore/QSet>

namespace zeplar {

// Reads one area's journal a piece at a time: each reading gives the rows not
// given before, or every row of the area when what was given before may no
// longer hold. Rows are only ever inserted or deleted, so folding what the
// readings give equals folding a full reading.
//
// - Whoever deletes rows of the area through this program calls Releer(): the
//   next reading is a full one.
// - Keys are numbered before their rows are committed, so a row may become
//   visible after a row of a higher key: the rows of the last few readings are
//   read again (and those already given skipped), so a late row is given at the
//   next reading.
// - Rows deleted elsewhere (another station, the whole table made anew) are
//   noticed at once among the rows read again, or when the newest row given is
//   gone, and otherwise every few readings by comparing the count and key sum of
//   the settled rows with the database's: any of them gives a full reading.
class LectorDiario {
public:
    // Readings whose rows are read again, for rows committed late.
    static constexpr int kLecturasRepetidas = 3;
    // Every this many readings the settled rows are compared with the database's.
    static constexpr int kLecturasPorComprobacion = 5;

    struct Lectura {
        bool completa = true;    // the rows are the whole journal of the area: start from nothing
        QList<FilaFallo> filas;  // in key order
    };

    explicit LectorDiario(DiarioFallos& diario) : diario_(diario) {}

    // Throws ErrorBase; a failed reading leaves the reader as it was.
    Lectura Leer(qint16 area);
    // The next reading reads the whole area again.
    void Releer() { releer_ = true; }

private:
    // Every row of the area; the settled key stays when only this program deleted rows.
    Lectura LeerTodo(qint16 area, bool conservarAsentado);
    bool Cambiado(qint16 area);
    // Notes the reading and settles the rows given a few readings ago.
    void Avanzar();

    DiarioFallos& diario_;
    qint16 area_ = 0;
    bool primera_ = true;
    bool releer_ = false;
    qint32 asentado_ = 0;      // rows up to this key are settled: given, and not read again
    DiarioFallos::Firma firmaAsentada_;
    QSet<qint32> dados_;       // keys above asentado_ already given
    QList<qint32> mayores_;    // the highest key given at each of the last readings
    qint32 mayorDado_ = 0;     // the newest row given
    int lecturas_ = 0;
};

} // namespace zeplar
