#pragma once

#include "scoreboard/ActaMarcador.h"

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
struct EstadoLucha;

// The progress mark of a sparring bout's record (comrec) read back: the letter
// and one-character fields by position (0 to 9, then A to Z for 10 to 35); a
// missing position reads 0.
struct MarcaCombate {
    bool enCurso = false; // "P": the bout was cut before its end
    qint16 etapa = 0, kontEmpate = 0, ronda = 0, sistema = 0, combateNumero = 0;
    bool falloDirecto = false;
    qint16 instancia = 0; // the bracket stage the bout was handed from (a running bout's mark)
    bool descanso = false; // the bout was cut between two rounds
};

// The record of the bouts the combat scoreboard runs: one movcom row of
// competition type 2 per bout, its own from its first save and found by its
// key afterwards (ActaMarcador). Every statement binds its values; a failing
// one throws ErrorBase.
class ActaCombate {
public:
    static constexpr qint16 kTipoLucha = ActaMarcador::kTipoLucha;

    explicit ActaCombate(BaseDatos& base) : base_(base), filas_(base) {}

    // "P" + stage, tie-break rounds, round, fight system, team bout, direct
    // verdict and bracket stage while a round runs, and between rounds (then
    // with "1" after them); "F" + system, team bout, direct verdict once the
    // bout is over (MarcaActa).
    static QString Marca(const EstadoLucha& e, bool descanso = false);
    static MarcaCombate LeerMarca(const QString& comrec);

    // Writes the bout's row as the state shows it: a new bout's row is added
    // (and its number noted as the area's last in arenco), an existing one
    // rewritten; gives the row's key. With three judges the fourth judge's
    // columns are left alone. Between rounds the row stays running.
    qint32 Grabar(const EstadoLucha& e, bool descanso = false);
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
