#pragma once

#include "combat/RecuentoLucha.h"
#include "scoreboard/EstacionMarcador.h"

#include <QtCore/QString>
#include <array>
#include <optional>

namespace zeplar {

class FuenteTextos;

// The fight systems (aresdl) by their number.
namespace sistema_lucha {
inline constexpr qint16 kPuntoDeLucha = 2, kEquipos = 3;
}

// The rules of one area as the combat scoreboard reads them from its row of maeare.
struct ReglasAreaLucha {
    qint16 rondas = 0;          // arernd
    qint16 minR = 0, segR = 0;  // round time
    qint16 minD = 0, segD = 0;  // rest
    qint16 minE = 0, segE = 0;  // tie-break round
    qint16 minM = 0, segM = 0;  // medical time
    qint16 reiniciaMedico = 0;  // arerem: 1 every medical time counts from the full time
    qint16 parpadeo = 0;        // areblk: 1 the displays' verdict banner blinks
    qint16 rondasFinal = 0;     // areref
    qint16 minF = 0, segF = 0;  // round time of a final
    qint16 jueces = 3;          // arekjl, as JuecesLucha reads it
    std::array<QString, kJuecesLucha> ids;     // areju1 to areju4
    std::array<QString, kJuecesLucha> nombres; // arenj1 to arenj4
    QString idPresidente, idArbitro;           // arepre, arearb
    QString nombrePresidente, nombreArbitro;   // arenpr, arenar
    qint16 sistema = 0;         // aresdl: 1 individual, 2 point fight, 3 team match
    qint16 falloDirecto = 0;    // arelfd
    qint16 puntoDeOro = 0;      // arefpo
    qint16 rondasDesempate = 0; // arerde
    qint16 topePuntos = 0;      // aretlp
    qint16 topeEquipos = 0;     // aretle
    qint16 limitePuntos = 0;    // areldd (0 or less: no limit)
    qint16 limiteAdvertencias = 0; // arelda (0 or less: no limit)
    qint16 espera = 0;          // areepo: seconds before a golden-point or point-fight decision
};

// The combat judges' count as it is stored (an area's arekjl, a record's
// comkju): below 4 is 3 judges, anything else 4.
inline qint16 JuecesLucha(qint16 guardados)
{
    return guardados < 4 ? 3 : 4;
}

// Reading and writing of the rules the combat scoreboard runs by. Every value is
// bound; a failing statement throws ErrorBase.
class AreaLucha : public EstacionMarcador {
public:
    AreaLucha(BaseDatos& base, const FuenteTextos& textos, qint16 estacion)
        : EstacionMarcador(base, estacion), textos_(textos) {}

    // The area's rules; an area without a row gets the default one first. None
    // when it still has no row.
    std::optional<ReglasAreaLucha> LeerReglas(qint16 area);
    // The station's last chosen modality (parmod), 1 when it has no row.
    qint32 LeerModalidad();

    void GuardarModalidad(qint32 modalidad);
    // Copies the modality's rounds and times into the area; false when the
    // modality has no row (nothing is written).
    bool CopiarModalidad(qint32 modalidad, qint16 area);
    // The fight system and the direct verdict that goes with it (1 for the point fight).
    void GuardarSistema(qint16 area, qint16 sistema);

private:
    const FuenteTextos& textos_;
};

} // namespace zeplar
