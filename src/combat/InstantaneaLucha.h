#pragma once

#include "combat/RecuentoLucha.h"

#include <QtCore/QString>
#include <array>

namespace zeplar {

struct EstadoLucha;

// Rows of the team frame: bouts 1 to 5, the totals, the extra bout.
constexpr int kFilasEquipo = 7;
constexpr int kFilaTotalesEquipo = 5;
constexpr int kFilaExtraEquipo = 6;

// Judges for red, for neither and for blue, as the team frame shows them.
struct FilaEquipo {
    QString rojo, empate, azul;
};

// The countdown window's wait as the displays show it.
struct CuentaPublica {
    bool Vercrono = false; // a wait has counted a second (00:00 included)
    QString MedL;          // what is counted
    QString Reloj;         // the time left
};

// Everything a public display copies of the combat scoreboard, as the
// scoreboard shows it at one moment: texts as its controls carry them.
struct InstantaneaLucha {
    qint16 Area = 1;
    QString ScoreRk, ScoreAk;
    QString SumAdvRoj, SumPtoRoj, SumAdvAzu, SumPtoAzu;
    QString Reloj;
    bool ffalloVisible = false;
    QString ffallo;
    bool RojaL0Visible = false, RojaL1Visible = false;
    QString RojaL0, RojaL1;
    std::array<QString, kJuecesLucha> Rtp, Atp;
    qint16 Maxjueces = 2;
    QString CompetidorRojo, CompetidorAzul;
    qint16 Ronda = 0, KontEmpate = 0, RondasDesempate = 0, Puntodeoro = 0;
    bool Start = false; // a round runs
    bool TcronActivo = false;
    bool FalloDirecto = false;
    qint16 Resultado = 0;
    qint16 Parpadeo = 0; // the verdict banner blinks (the area's areblk 1)
    // The command words the displays show or compare with.
    QString txtdct, txtadv, txtgan, txtroj, txtazu;
    CuentaPublica cuenta;
    // The team match's number of regular bouts.
    qint16 TopeLe = 0;
};

// A figure as a display reads it: its number, 0 when the text is none.
double ValorMostrado(const QString& texto);
// The same, rounded to a whole number (halves to even).
qint64 EnteroMostrado(const QString& texto);

// The snapshot of a scoreboard's state; the disqualification notices read
// their design text when the state leaves them empty.
InstantaneaLucha InstantaneaDe(const EstadoLucha& e, const QString& textoDescalificado);

// The countdown window that counts now, for the displays; Vercrono false while none.
CuentaPublica& CuentaEnPantalla();

// What a display window reads of the combat scoreboard and writes back into it.
class FuentePantallaLucha {
public:
    virtual ~FuentePantallaLucha() = default;
    virtual InstantaneaLucha Instantanea() const = 0;
    // The team frame's rows, read afresh (the team board copies them when it becomes active).
    virtual std::array<FilaEquipo, kFilasEquipo> FilasEquipo() = 0;
    // The Extended button on (green) or off.
    virtual void ColorearExtendida(bool encendida) = 0;
};

} // namespace zeplar
