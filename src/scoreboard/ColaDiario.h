#pragma once

#include "scoreboard/DiarioFallos.h"

#include <QtCore/QList>

namespace zeplar {

// The inputs made at the station on their way to the journal: each goes in
// order behind those still waiting, and what the database refuses waits, in
// order, for the next try. Nothing typed at the station is lost while the
// database is away.
class ColaDiario {
public:
    explicit ColaDiario(DiarioFallos& diario) : diario_(diario) {}

    // Queues the row and writes what waits; throws ErrorBase when the database
    // refused (the row is kept, in order, for the next try).
    void Anotar(const FilaFallo& fila);
    // Writes what waits, in order; throws ErrorBase at the first refusal, the
    // rest still waiting.
    void Vaciar();
    // Forgets the rows waiting for an area whose journal is emptied.
    void Descartar(qint16 area);
    int Pendientes() const { return int(filas_.size()); }

private:
    DiarioFallos& diario_;
    QList<FilaFallo> filas_;
};

} // namespace zeplar
