#pragma once

#include <QtCore/QString>
#include <optional>

namespace zeplar {

class BaseDatos;

// One competition modality: its rounds and their times as whole minutes and
// seconds. The rest of a final (modmdf, modsdf) has no field: a new modality
// writes 0 there, a modified one leaves it.
struct Modalidad {
    qint32 codigo = 0;
    QString denominacion;
    qint32 rondas = 0;
    qint32 minutosRonda = 0;
    qint32 segundosRonda = 0;
    qint32 minutosDescanso = 0;
    qint32 segundosDescanso = 0;
    qint32 minutosDesempate = 0;
    qint32 segundosDesempate = 0;
    bool puntoDeOro = false;
    qint32 rondasFinal = 0;
    qint32 minutosFinal = 0;
    qint32 segundosFinal = 0;
};

// Loads and saves the modalities of maemod, every value bound; a new one takes
// the code its auto-number gives, a modified one is written over the code it
// was loaded from. Failing statements throw ErrorBase.
class EdicionModalidades {
public:
    explicit EdicionModalidades(BaseDatos& base) : base_(base) {}

    // The highest code plus 1; 1 for an empty table.
    qint32 ProximoCodigo();
    // The golden point is on only when modoro reads as the number 1.
    std::optional<Modalidad> Cargar(qint32 codigo);
    qint32 Agregar(const Modalidad& modalidad);
    // False, writing nothing, when the row of its code is gone.
    bool Modificar(const Modalidad& modalidad);

private:
    BaseDatos& base_;
};

// The denomination's column holds 30 characters.
inline constexpr int kLargoDenominacion = 30;

} // namespace zeplar
