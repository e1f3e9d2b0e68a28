#pragma once

#include "scoreboard/ArchivoEntradas.h"
#include "scoreboard/ContadorEntradas.h"
#include "scoreboard/DiarioFallos.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QLockFile>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zeplar {

class BaseDatos;

// The inputs made at the station on their way to the journal: each goes in
// order behind those still waiting, and what the database refuses waits, in
// order, for the next try. An input (a press, a judge's rows rewritten, a
// point's rows taken away, a competitor's medical time left) is written
// whole, in one transaction.
//
// What waits is kept on the station's own disk as it comes (ArchivoEntradas,
// one file per scoreboard and station), so the program's end loses none: a
// queue made again on that file takes them up, and writes them once the
// database answers. An input from before the end that was made in a bout's
// journal is written only once this run's board has taken that bout's
// journal (the bout continued from the history): until then it is set aside,
// so another bout, which empties the journal, never takes it away. A
// continued bout's figures that an earlier version queued are never written
// after the end: continuing that bout decides afresh. An input whose bout is
// gone stays aside in the file, given to no bout.
//
// Each input goes in once, told apart from any equal row without looking at
// values: every input carries the queue's own increasing number, written with
// it, in the same transaction, into the queue's row of the database
// (ContadorEntradas). After a write whose outcome is unknown (its commit's
// answer lost, the program ended), the stored number says whether it went in;
// a write whose connection was lost before its commit wrote nothing. When that
// row is gone though the database held it (the settings table made anew),
// nothing tells: such an input is set aside for good rather than risk it
// going in twice.
//
// The window's thread writes them, in slices of its time: each input written
// is a step (and so is finding out whether an input whose commit was cut
// went in), and a call given a slice takes one step at least, then the next ones
// only while the slice lasts. What it leaves waits, in order, kept on the
// disk, for the next call: on a slow link a beat holds the window for a step
// or two, not for all that waited.
class ColaDiario {
public:
    using Reloj = std::chrono::steady_clock;

    // archivo: where the waiting inputs are kept; estacion: the station
    // number, under which the queue's number is stored.
    ColaDiario(BaseDatos& base, DiarioFallos& diario, const QString& archivo, qint16 estacion);
    ~ColaDiario();

    // Queues the input and writes what waits, within the slice that ends at
    // hasta; true when nothing waits any more (the input went in). Throws
    // ErrorBase when the database refused (the input waits, in order, kept on
    // the disk).
    bool Anotar(const AsientoDiario& asiento, Reloj::time_point hasta = Reloj::time_point::max());
    // Queues the input, kept on the disk, without writing: the database is away.
    void Guardar(const AsientoDiario& asiento);
    // Writes what waits, in order, within the slice that ends at hasta; true
    // when nothing waits any more. Throws ErrorBase at the first refusal, the
    // rest still waiting.
    bool Vaciar(Reloj::time_point hasta = Reloj::time_point::max());
    // Forgets this run's waiting values of the area's settings whose key
    // begins with the prefix (the settings themselves are being deleted).
    void OlvidarAjustes(qint16 area, const QString& prefijo);
    int Pendientes() const { return int(entradas_.size()); }
    // The value of the area's setting that waits to be written, the last one
    // given in this run (or taken up for a bout this run goes on with); none
    // when no such value waits.
    std::optional<QString> AjusteEnEspera(qint16 area, const QString& clave) const;

    // The area's journal belongs from now on to that bout (key 0: to none):
    // the inputs made there are that bout's, and those set aside for it go to
    // the queue at the next write (once the database says it is so).
    void PonerDiario(qint16 area, const DuenoDiario& dueno)
    {
        diarios_.insert(area, dueno);
        reclamar_ = true;
    }
    // Every area's journal belongs to none.
    void SoltarDiarios() { diarios_.clear(); }
    // The bout this run gave the area's journal to may no longer have it
    // (another station took it): the inputs made in that journal that wait
    // are set aside, written only once the database gives the journal to
    // that bout again (the same bout, continued there), else given to no
    // bout. An input whose commit was cut is first found in or out. Throws
    // ErrorBase when that cannot be found out, with nothing set aside.
    void ApartarDiario(qint16 area);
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
        bool cortada = false;  // its commit was cut off: it may be in the journal already
        bool enDisco = false;  // kept in the file
    };

    void Agregar(const AsientoDiario& asiento);
    // The first write of this run: the inputs from before the end that went in
    // are dropped, so are the continued bouts' figures an earlier version
    // queued, those of a bout set aside, and what waits is numbered after the
    // last number stored.
    void Conciliar();
    // Inputs set aside whose bout has taken its journal in this run (and the
    // database says it is so) go to the queue.
    void Reclamar();
    void QuitarPrimera();
    // The first input, whose write's outcome cannot be known, set aside for good.
    void ApartarIncierta();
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
    QHash<qint16, DuenoDiario> diarios_; // per area, the bout this run gave its journal to
    qint64 siguiente_ = 1;          // the next input's number
    bool abierta_ = false;
    bool conciliada_ = false;
    bool reclamar_ = false;    // a journal was taken: those set aside for it may go to the queue
    bool usable_ = true;       // the file may be read and written (no other queue holds it)
    bool alDia_ = false;       // the file holds what waits, but for inputs not yet kept, to be added at its end
    bool conEntradas_ = false; // the file holds waiting inputs (some may have gone in since)
    bool numerada_ = false;    // the database made the queue's number row (the file says so)
    QString rehusa_;          // the disk's last refusal
    std::function<void(qint16)> alBorrar_;
};

} // namespace zeplar
