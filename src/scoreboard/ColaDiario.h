#pragma once

#include "scoreboard/ArchivoEntradas.h"
#include "scoreboard/ContadorEntradas.h"
#include "scoreboard/DiarioFallos.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QLockFile>

#include <functional>
#include <memory>

namespace zeplar {

class BaseDatos;

// The inputs made at the station on their way to the journal: each goes in
// order behind those still waiting, and what the database refuses waits, in
// order, for the next try. An input (a press, a judge's rows rewritten, a
// bout's figures written again, a point's rows taken away) is written whole,
// in one transaction.
//
// What waits is kept on the station's own disk as it comes (ArchivoEntradas,
// one file per scoreboard and station), so the program's end loses none: a
// queue made again on that file takes them up, and writes them once the
// database answers. An input from before the end is written only into the
// journal of the bout it was made in: while the area's journal belongs to
// another bout, it is set aside until the station takes that journal again
// (the bout continued).
//
// Each input goes in once, told apart from any equal row without looking at
// values: every input carries the queue's own increasing number, written with
// it, in the same transaction, into the queue's row of the database
// (ContadorEntradas). After a write whose outcome is unknown (its answer lost,
// the program ended), the stored number says whether it went in.
class ColaDiario {
public:
    // archivo: where the waiting inputs are kept; estacion: the station
    // number, under which the queue's number is stored.
    ColaDiario(BaseDatos& base, DiarioFallos& diario, const QString& archivo, qint16 estacion);
    ~ColaDiario();

    // Queues the input and writes what waits; throws ErrorBase when the
    // database refused (the input waits, in order, kept on the disk).
    void Anotar(const AsientoDiario& asiento);
    // Queues the input, kept on the disk, without writing: the database is away.
    void Guardar(const AsientoDiario& asiento);
    // Writes what waits, in order; throws ErrorBase at the first refusal, the
    // rest still waiting.
    void Vaciar();
    // Forgets the inputs of this run waiting for an area whose journal is emptied.
    void Descartar(qint16 area);
    int Pendientes() const { return int(entradas_.size()); }

    // The area's journal belongs from now on to that bout record (0: to none):
    // the inputs made there are that bout's, and those set aside for it go to
    // the queue at the next write (once the database says it is so).
    void PonerDiario(qint16 area, qint32 registro)
    {
        diarios_.insert(area, registro);
        reclamar_ = true;
    }
    // Every area's journal belongs to none.
    void SoltarDiarios() { diarios_.clear(); }
    // Writes to the disk what waits and is not there yet; false when some of
    // what waits is not kept (the disk refuses).
    bool Conservar();
    // Why some of what waits is not on the station's disk; empty when all is.
    QString DiscoRehusa() const;
    // Called after an input that deleted rows of its area went in.
    void AlBorrar(std::function<void(qint16 area)> aviso) { alBorrar_ = std::move(aviso); }

private:
    struct Entrada {
        EntradaGuardada guardada;
        bool anterior = false; // made before the program last ended: its outcome is not known yet
        bool cortada = false;  // its write was cut off: it may be in the journal already
        bool enDisco = false;  // kept in the file
    };

    void Agregar(const AsientoDiario& asiento);
    // The first write of this run: the inputs from before the end that went in
    // are dropped, those of a bout whose journal is now another's set aside,
    // and what waits is numbered after the last number stored.
    void Conciliar();
    // Inputs set aside whose bout has its journal again (as the database says)
    // go to the queue.
    void Reclamar();
    void QuitarPrimera();
    // The file written anew with all that waits; false when the disk refuses.
    bool Reescribir();
    ContenidoEntradas Contenido() const;
    // At the first use: the queue's identity and the inputs the station left
    // in its file, if the file is this queue's.
    void Abrir();
    void Leer();

    BaseDatos& base_;
    DiarioFallos& diario_;
    ContadorEntradas contador_;
    ArchivoEntradas archivo_;
    std::unique_ptr<QLockFile> cerrojo_;
    QUuid identidad_;
    QString datosBase_; // the database the inputs are for
    QList<Entrada> entradas_;
    QList<EntradaGuardada> apartadas_;
    QHash<qint16, qint32> diarios_; // per area, the bout record its journal belongs to
    qint64 siguiente_ = 1;          // the next input's number
    bool abierta_ = false;
    bool conciliada_ = false;
    bool reclamar_ = false;    // a journal was taken: those set aside for it may go to the queue
    bool usable_ = true;       // the file may be read and written (no other queue holds it)
    bool alDia_ = false;       // the file holds what waits, but for inputs not yet kept, to be added at its end
    bool conEntradas_ = false; // the file holds waiting inputs (some may have gone in since)
    QString rehusa_;          // the disk's last refusal
    std::function<void(qint16)> alBorrar_;
};

} // namespace zeplar
