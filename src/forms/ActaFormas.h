#pragma once

#include "scoreboard/ActaMarcador.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
struct EstadoFormas;

// The progress mark of a forms bout's record (comrec) read back; a missing
// position or a blank reads 0.
struct MarcaFormas {
    bool enCurso = false; // "P": the bout was cut before its end
    qint16 rondas = 0, hayempate = 0, ronda = 0, falloDirecto = 0;
    qint16 instancia = 0; // the bracket stage the bout was handed from (a running bout's mark)
    bool descanso = false; // the bout was cut between two rounds
};

// The record of the bouts the forms scoreboard runs: one movcom row of
// competition type 1 per bout, its own from its first save and found by its
// key afterwards (ActaMarcador). Every statement binds its values; a failing
// one throws ErrorBase.
class ActaFormas {
public:
    static constexpr qint16 kTipoFormas = ActaMarcador::kTipoFormas;

    explicit ActaFormas(BaseDatos& base) : base_(base), filas_(base) {}

    // "P" + rounds + tie-break rounds + round + direct decision, two unused
    // fields and the bracket stage while a round runs, and between rounds
    // (then with "1" after them); "F" + direct decision after the bout
    // (MarcaActa). Marks of digits read as they always did.
    static QString Marca(const EstadoFormas& e, bool descanso = false);
    static MarcaFormas LeerMarca(const QString& comrec);

    // Writes the bout's row as the state shows it, all five judges' columns;
    // the date is the championship's (today when it has none). Gives the
    // row's key. Between rounds the row stays running.
    qint32 Grabar(const EstadoFormas& e, const QDate& fechaTorneo, bool descanso = false);
    // The key of the row written last; 0 before the first.
    qint32 Escrita() const { return filas_.Escrita(); }
    // The next save is a new bout's (its own row), or rewrites that record.
    void Nuevo() { filas_.Nuevo(); }
    void Retomar(qint32 registro) { filas_.Retomar(registro); }

private:
    BaseDatos& base_;
    ActaMarcador filas_; // knows the running bout's row once written
};

} // namespace zeplar
