#pragma once

#include "brackets/LugaresDibujados.h"

namespace zeplar {

// What a place dragged onto another place of the bracket board does.
enum class AccionSoltar {
    Ninguna,      // nothing
    Pitido,       // refused with a beep
    Intercambiar, // the dragged competitor and the target's change places
    Avanzar,      // the dragged competitor advances
    Retroceder    // the dragged competitor is taken back out of his column
};

struct DecisionSoltar {
    AccionSoltar accion = AccionSoltar::Ninguna;
    // A take-back made after the start: it must leave the bracket's places alone.
    bool sen1 = false;
    bool operator==(const DecisionSoltar&) const = default;
};

// The drop of the chosen place (the dragged one) onto the target place, on the
// places as drawn, iniciada telling whether the competition started. Within a
// column two competitors change places (columns 1 and 4 only before the start,
// columns 2, 3 and 5 unless, after the start, someone stands in the next
// column); onto the next column he advances (from column 1 onto another
// competitor before the start they change places); onto his own place in the
// column before he goes back; onto another competitor there they change places
// before the start and it beeps after. Exchanges take the target place as B.
DecisionSoltar DecidirSoltar(const LugaresDibujados& lugares, PosicionLlave elegido, PosicionLlave destino,
                             bool iniciada);

} // namespace zeplar
