#pragma once

#include "common/ErrorBase.h"

#include <QtCore/QString>

namespace zeplar {

class Creacion;

// The table check stopped at a step whose creator failed. That table was dropped
// again, so the next check creates it anew; the tables of the later steps were
// not checked. A table that was there and could not get an index it lacked is
// kept as it was.
class ErrorChequeo : public ErrorBase {
public:
    ErrorChequeo(int paso, const QString& tabla, const ErrorBase& causa)
        : ErrorBase(causa.error(), causa.clase()), paso_(paso), tabla_(tabla) {}
    int paso() const { return paso_; }
    const QString& tabla() const { return tabla_; }

private:
    int paso_;
    QString tabla_;
};

// Walks the program's tables in their fixed order (45 steps) and runs the
// creator of each one that is missing; a table that exists keeps its rows and
// gets the indexes and columns it lacks (made by an earlier version of the
// program).
// A missing users table gets its administrator under the name given (empty:
// its name in the current language). Throws ErrorChequeo when a creator fails.
void ChequearTablas(Creacion& creacion, const QString& administrador = QString());

// Adds the indexes an existing table lacks (made by an earlier version of
// the program); its rows stay. Throws ErrorBase when one cannot be made.
void AgregarIndices(Creacion& creacion, const QString& tabla);
// Adds the columns an existing table lacks (made by an earlier version of
// the program); its rows stay, the new columns empty. Throws ErrorBase when
// one cannot be added.
void AgregarColumnas(Creacion& creacion, const QString& tabla);

} // namespace zeplar
