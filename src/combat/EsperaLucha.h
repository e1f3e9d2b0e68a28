#pragma once

#include <QtCore/QString>

namespace zeplar {

// A wait the scoreboard counts down while it blocks: medical time, the rest
// before the next round, the rest before a tie-break round.
struct DatosEspera {
    QString modo;         // "tiempomedico", "proximoround", "desempateen" or "fallo"
    qint16 min = 0, seg = 0;           // the time to count down
    qint16 minReset = 0, segReset = 0; // what the reset button puts back
    QString sonido;       // the bell at zero
};

// Shows the countdown and returns when it is closed, with the time left
// ("mm:ss"). The window is the program's; tests answer at once.
class EsperaLucha {
public:
    virtual ~EsperaLucha() = default;
    virtual QString Esperar(const DatosEspera& datos) = 0;
};

} // namespace zeplar
