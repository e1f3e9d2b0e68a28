#pragma once

#include <QtCore/QString>

#include <optional>

namespace zeplar {

class BaseDatos;

// What a scoreboard takes from its station's parameter row.
struct ParametrosMarcador {
    bool existe = false;  // the station has a row; otherwise the values below are the defaults
    qint16 area = 1;      // parare; 0 or less is area 1
    QString cuenta;       // the first letter of parcta: "R" counts down, "P" up
    QString sndFin;       // parsdf, the end-of-round sound
    QString sndEspera;    // parsde, the bell at the end of a wait; empty: the program's own
    qint16 tdd = 0;       // partdm: 1 joystick, else phones and mouse
    QString ruta;         // parubi, the station's data folder
};

// What both scoreboards read and write of their station's row (maeparusu) and
// of their area's shared columns (maeare). Every value is bound; a failing
// statement throws ErrorBase.
class EstacionMarcador {
public:
    EstacionMarcador(BaseDatos& base, qint16 estacion) : base_(base), estacion_(estacion) {}

    ParametrosMarcador LeerParametros();
    // The station's idle time-out in minutes (parldi), 1 when it has no row.
    qint16 LeerMinutosInactividad();
    void GuardarArea(qint16 area);
    // The station's area when a settings window moved it away from the
    // board's: the station goes back to the board's area, so that the other
    // one is taken only through the board's gate, as a choice of its selector.
    std::optional<qint16> OtraAreaGuardada(qint16 area);
    // The judges' devices of the station (partdm): 0 phones and mouse, 1 joysticks.
    void GuardarDispositivo(qint16 dispositivo);
    void GuardarRondas(qint16 area, qint16 rondas);
    // Marks the area free (0) or busy (1).
    void MarcarArea(qint16 area, qint16 ocupada);

protected:
    BaseDatos& base_;
    qint16 estacion_;
};

} // namespace zeplar
