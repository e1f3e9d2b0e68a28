#pragma once

#include "scoreboard/DiarioFallos.h"
#include "scoreboard/DuenoDiario.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace zeplar {

// The file of a scoreboard's waiting inputs in the program folder:
// "Entradas" and the scoreboard's name, then the station number in at least
// three digits (EntradasLucha.001), as the station's other files.
QString RutaEntradas(const QString& tablero, qint16 estacion);

// An input of a station's queue as its file keeps it.
struct EntradaGuardada {
    qint64 numero = 0;    // the queue's number of the input; 0 for one set aside
    DuenoDiario diarioDe; // the bout whose journal it was made in; none (key 0) for no bout's
    AsientoDiario asiento;
    bool toma = false;     // a continued bout's figures, as an earlier version queued them
    bool incierta = false; // set aside for good: whether it went in cannot be known
};

// What the file holds: whose queue it is, for which database, whether that
// database has held the queue's number, and its inputs in order.
struct ContenidoEntradas {
    QUuid identidad;
    QString base;
    QList<EntradaGuardada> entradas;  // waiting for the database, in order
    QList<EntradaGuardada> apartadas; // waiting for their bout to go on
    bool numerada = false;            // the database made the queue's number row
};

// The file on the station's own disk in which a scoreboard's queue keeps the
// inputs that wait for the database, so that the program's end (a signal, a
// close, a kill, a crash) loses none. Records follow each other, each with its
// length and checksum: a record cut short by a crash, and anything after it,
// is left out when the file is read. Inputs are added at its end and synced
// before the call returns; the whole file is written anew (a new file synced,
// then put in its place) when inputs leave it. Failures throw ErrorArchivo.
// Fields added since the first files follow a record's older fields, so a
// file of an earlier version reads with them empty.
class ArchivoEntradas {
public:
    // The most the file is read of, and the largest record.
    static constexpr qint64 kBytesMaximos = 16 * 1024 * 1024;
    static constexpr qint64 kBytesRegistro = 1024 * 1024;

    explicit ArchivoEntradas(QString ruta) : ruta_(std::move(ruta)) {}

    const QString& ruta() const { return ruta_; }

    struct Lectura {
        std::optional<ContenidoEntradas> contenido; // none: no regular file, or no whole heading
        bool entera = true;                         // it ended with a whole record
    };
    Lectura Leer() const;
    // Adds the inputs at the end of a file whose records are whole.
    void Agregar(const QList<EntradaGuardada>& entradas) const;
    void Reescribir(const ContenidoEntradas& contenido) const;
    // Puts the file aside under a name of its own (kept, never read again);
    // gives that name.
    QString Apartar() const;

private:
    QString ruta_;
};

} // namespace zeplar
