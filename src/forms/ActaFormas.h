#pragma once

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
};

// The record of the bouts the forms scoreboard runs: one movcom row of
// competition type 1 per bout, found by bout number, area and type together.
// Every statement binds its values; a failing one throws ErrorBase.
class ActaFormas {
public:
    static constexpr qint16 kTipoFormas = 1;

    explicit ActaFormas(BaseDatos& base) : base_(base) {}

    // "P" + rounds + tie-break rounds + round + direct decision while a round
    // runs; "F" + direct decision after the bout. One character per field:
    // 0 to 9, then A to Z for 10 to 35 (more is Z); marks of digits read as
    // they always did.
    static QString Marca(const EstadoFormas& e);
    static MarcaFormas LeerMarca(const QString& comrec);

    // Writes the bout's row as the state shows it, all five judges' columns;
    // the date is the championship's (today when it has none).
    void Grabar(const EstadoFormas& e, const QDate& fechaTorneo);

private:
    BaseDatos& base_;
};

} // namespace zeplar
