#pragma once

#include "common/ErrorBase.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// How the rows went in: by INSERT statements, or by the engine's bulk path.
enum class CaminoFilas { Sentencias, Bloque };

// A row the engine refused; fila() is its place in the rows given (from 0).
class ErrorFilaRechazada : public ErrorBase {
public:
    ErrorFilaRechazada(const QSqlError& error, ClaseFallo clase, qsizetype fila)
        : ErrorBase(error, clase), fila_(fila) {}
    qsizetype fila() const { return fila_; }

private:
    qsizetype fila_;
};

// Inserts the rows into the columns of the table (the program's own names) in
// one transaction: all of them, or none. Each statement carries as many rows
// as the engine binds values for in one (Dialecto::FilasPorSentencia), the
// rows left over in one statement of their own size, every value bound; each
// statement is prepared once, when first used. A value missing at the end of
// a row is a null. Many rows go, where the engine
// has one, by its own bulk path (Dialecto::InsertarEnBloque: SQLite's own
// prepared row, MariaDB's loader on a data file of the program's), the values
// never in a statement's text; when that path would refuse a row or store a
// value otherwise, what it did is undone and the rows go by statements after
// all. A row the engine refuses
// undoes the rest and throws ErrorFilaRechazada naming it; a statement that
// cannot be prepared, or a transaction that cannot start or end, throws ErrorBase.
// Answers the path that took the rows.
CaminoFilas InsertarFilas(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                   const QList<QVariantList>& filas);

} // namespace zeplar
