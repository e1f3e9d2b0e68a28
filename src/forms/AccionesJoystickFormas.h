#pragma once

#include "devices/MapaJoystick.h"

#include <QtCore/QString>

#include <optional>

namespace zeplar {

// What a judge's button press does on the forms scoreboard, as a rule of the
// scoreboard's state: one journal row, a deletion of the judge's rows, both (a
// direct decision) or nothing. The scoreboard applies it for each new press that
// the judges' devices report.

// What the rule reads of the scoreboard for the pressing judge.
struct EstadoBotonFormas {
    qint16 nivel = 1;              // the current level; 4 reads no button
    bool directo = false;          // direct decision: each judge only names a colour
    qint16 sistemaPuntuacion = 0;  // 0 deducts ("-"), 1 adds ("+"); any other only clears
    double paso = 0;               // the current level's step
    double tope = 0;               // the current level's cap
    double descontadoRojo = 0;     // deducted so far at the current level, all judges, red
    double descontadoAzul = 0;     // the same for blue
    double rojo = 0;               // the judge's shown red score of the current round
    double azul = 0;               // the same for blue
    double pmf = 0;                // the area's lowest score
    double ptf = 0;                // the area's highest score
    qint16 maxjueces = 2;          // the last judge's index
};

// A deletion of the judge's rows of one colour: in every round, or in the current one.
struct BorradoBotonFormas {
    qint16 color = 0;
    bool todasLasRondas = false;
    bool operator==(const BorradoBotonFormas&) const = default;
};

// A journal row of the pressing judge in the current round.
struct FilaBotonFormas {
    QString operacion;
    qint16 color = 0;
    double puntos = 0;
    bool operator==(const FilaBotonFormas&) const = default;
};

// The deletion runs before the row.
struct RespuestaBotonFormas {
    std::optional<BorradoBotonFormas> borrado;
    std::optional<FilaBotonFormas> fila;
    bool Nada() const { return !borrado && !fila; }
};

// Sums of steps may pass a cap or a bound by this much and still count as
// reaching it: far below the tenth the scores show.
constexpr double kHolguraFormas = 0.001;

// The action of button number boton (1 to 32) of judge juez, whose device's map
// is mapa. Normal scoring takes the first action of the map, in action order,
// that names the button; direct decision takes a decision before a withdrawal.
RespuestaBotonFormas AccionBotonFormas(int boton, const BotonesAcciones& mapa, int juez, const EstadoBotonFormas& estado);

// The points of a test click on a judge's shown score (boton 1 left, 2 right,
// 4 middle), by the area's scoring (0 "-", 1 "+"); none when the click passes a
// bound or means nothing. The left click deducts a step, the right gives one
// back, the middle one clears the score.
std::optional<double> PuntosClicFormas(qint16 boton, qint16 puntuacion, double mostrado, double paso, double pmf,
                                       double ptf);

} // namespace zeplar
