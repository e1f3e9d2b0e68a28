#pragma once

#include "scoreboard/DiarioFallos.h"

#include <QtCore/QHash>
#include <QtCore/QList>

namespace zeplar {

// The inputs made at the station on their way to the journal: each goes in
// order behind those still waiting, and what the database refuses waits, in
// order, for the next try. Nothing typed at the station is lost while the
// database is away. An input that rewrites some of a judge's rows (deletions
// and rows) is written whole, in one transaction.
//
// Each input goes in once. When the connection is lost while an input is being
// written, the server may have kept it or not; before it is written again, the
// area's rows above the highest key the station knew before that write are
// searched for it, and an input found there is not written twice. (The
// station's inputs carry its own judges: no other writer stores the same row
// meanwhile.)
class ColaDiario {
public:
    explicit ColaDiario(DiarioFallos& diario) : diario_(diario) {}

    // Queues the row and writes what waits; throws ErrorBase when the database
    // refused (the row is kept, in order, for the next try).
    void Anotar(const FilaFallo& fila);
    void Anotar(const AsientoDiario& asiento);
    // Queues the input without writing: the database is away.
    void Guardar(const AsientoDiario& asiento) { asientos_.append({asiento, false}); }
    // Writes what waits, in order; throws ErrorBase at the first refusal, the
    // rest still waiting.
    void Vaciar();
    // Forgets the inputs waiting for an area whose journal is emptied.
    void Descartar(qint16 area);
    int Pendientes() const { return int(asientos_.size()); }

private:
    struct Pendiente {
        AsientoDiario asiento;
        bool incierto; // its write was cut off: it may be in the journal already
    };

    // Whether an input whose write was cut off is in the journal; the key known
    // follows it when it is.
    bool YaEscrito(const Pendiente& pendiente);

    DiarioFallos& diario_;
    QList<Pendiente> asientos_;
    QHash<qint16, qint32> claves_; // per area, the highest key known in its journal
};

} // namespace zeplar
