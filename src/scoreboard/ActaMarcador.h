#pragma once

#include "scoreboard/DuenoDiario.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlRecord>
#include <optional>
#include <utility>

namespace zeplar {

class BaseDatos;

// The bout records both scoreboards write in movcom: one row per bout, its
// own from its first save (a new bout's first save adds its row, never takes
// another's) and found by its key afterwards; the number, area and
// competition type tell it to the operator. Every statement binds its values;
// a failing one throws ErrorBase.
//
// It also keeps whose an area's journal is: a round's start gives the journal
// to its bout's record, and emptying it for another bout (a new bout prepared,
// a reset, a hand-over, the table made anew) gives it to none. A continued bout
// keeps the journal only when it is its own; any other is another bout's rows,
// or none, and the bout goes on from its record's figures.
class ActaMarcador {
public:
    // The competition types of the records: a forms bout, a sparring bout.
    static constexpr qint16 kTipoFormas = 1;
    static constexpr qint16 kTipoLucha = 2;

    explicit ActaMarcador(BaseDatos& base) : base_(base) {}

    // Writes the columns of the bout's row: its first save adds the row (its
    // number noted as the area's last in arenco), in one transaction (a part of
    // the caller's when one is open); afterwards the row is rewritten by its key
    // in one statement (the running bout's record, every second), and added
    // again only when it is gone. Gives the row's key.
    qint32 GrabarFila(qint16 tipo, qint32 control, qint16 area, QStringList columnas, QVariantList valores);
    // The next save is a new bout's: it adds a row of its own.
    void Nuevo() { conocida_.reset(); }
    // The next save rewrites the record of that key (a stored bout continued,
    // or taking its journal); a key of 0 is a new bout.
    void Retomar(qint32 registro);
    // The row of that key, if it is there.
    std::optional<QSqlRecord> Leer(qint32 registro);
    // The key of the row this writer wrote last; 0 before its first.
    qint32 Escrita() const { return conocida_.value_or(0); }
    // Whether another stored bout of that type and area has the number: a row
    // other than propio (0 when the bout has none).
    bool NumeroDeOtro(qint16 tipo, qint32 control, qint16 area, qint32 propio);
    // The number the board gives its next bout: the one after the highest
    // record key, or the first after it that no stored bout of that type and
    // area has.
    qint32 NumeroLibre(qint16 tipo, qint16 area);
    // The bout of that record takes another number, the area's last: its row
    // keeps its key, and with it its journal. One transaction.
    void Renumerar(qint32 registro, qint32 control, qint16 area);
    // The competition type of the record of that key when its bout is still
    // marked running ("P"); none when it is decided or gone.
    std::optional<qint16> TipoEnCurso(qint32 registro);
    // Which of the records of those keys are of bouts still marked running,
    // in one reading.
    QSet<qint32> EnCurso(const QList<qint32>& registros);

    // The area's journal is, from now on, that record's.
    void TomarDiario(qint16 area, qint32 registro);
    // The area's journal was emptied for another bout: it is no record's.
    void SoltarDiario(qint16 area);
    // Every area's journal was emptied.
    void SoltarDiarios();
    // The key of the record whose journal the area's is; 0 for none.
    qint32 DiarioDe(qint16 area);
    // An area's journal that is a record's: the record's key, and the
    // setting that says so as it was read.
    struct Diario {
        qint16 area = 0;
        qint32 registro = 0;
        QVariant fila;  // the setting's row
        QVariant valor; // its value as stored
    };
    // Every area whose journal is a record's.
    QList<Diario> Diarios();
    // Each of those journals is released where it is still the record's it
    // was read as, in one statement (a part of the caller's transaction): an
    // owner another station wrote since the reading stays. The areas released.
    QList<qint16> SoltarSiSiguen(const QList<Diario>& diarios);
    // What tells the record of that key from any other (DuenoDiario): its
    // number and type as it stands, and the bout table's creation stamp.
    DuenoDiario Dueno(qint32 registro);
    // Whether the area's journal is still that record's and the record still
    // marked running (or, terminado, finished), in one reading.
    bool DiarioEnCurso(qint16 area, qint32 registro, bool terminado = false);
    // Whether a bout continued from that record keeps the area's journal: it
    // is the record's own and holds rows.
    bool ConservaDiario(qint32 registro, qint16 area);
    // Deletes the area's rows of the type.
    void BorrarArea(qint16 area, qint16 tipo);
    // Deletes the record a round's start added on the area, whose commit's
    // answer was lost: only while it is still that record (its key, number
    // and type in the same bout table) and marked running. Whether it was
    // there.
    bool Retirar(const DuenoDiario& dueno, qint16 area);

private:
    BaseDatos& base_;
    std::optional<qint32> conocida_; // the key of the row this writer writes
};

} // namespace zeplar
