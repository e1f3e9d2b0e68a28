#pragma once

#include <QtCore/QUuid>
#include <QtCore/QVariant>

#include <optional>

namespace zeplar {

class BaseDatos;

// The number of the last input of a station's queue that went into the
// journal, kept in the database beside what it wrote: a row of movtemp of the
// queue's own (its key names the queue's identity), written in the transaction
// that writes the input. After a write whose answer was lost, the number read
// back tells whether the input went in; no row of the journal is looked for.
// Every statement binds its values; a failing one throws ErrorBase.
class ContadorEntradas {
public:
    ContadorEntradas(BaseDatos& base, qint16 estacion) : base_(base), estacion_(estacion) {}

    void PonerIdentidad(const QUuid& identidad);
    // The number of the last input written; 0 when none. None when the row
    // was missing: it is made then, at 0.
    std::optional<qint64> Leer();
    // Stores the number: a part of the transaction that writes its input. A
    // row that went meanwhile (the table made anew) is made again.
    void Escribir(qint64 numero);

private:
    QString Clave() const;
    void Crear(qint64 numero);

    BaseDatos& base_;
    const qint16 estacion_;
    QUuid identidad_;
    QVariant registro_; // the row's key, once known
};

} // namespace zeplar
