#pragma once

#include "scoreboard/EstadoMotor.h"
#include "scoreboard/PalabrasMando.h"
#include "forms/RecuentoFormas.h"
#include "forms/ReglasFormas.h"

#include <QtCore/QString>
#include <array>

namespace zeplar {

// Everything the forms scoreboard knows of its area and of the bout, as values:
// the window shows it and keeps none of it in a control; only the rules
// (TableroFormas) change it. Names follow the scoreboard's own; flags are bool.
// The fields both scoreboards hold alike (the bracket hand-off, the timed
// notice, idleness) are the engine's.
struct EstadoFormas : EstadoMotor {
    // The forms board starts on bracket 1, group 1, with a dialog's answer given.
    EstadoFormas()
    {
        Llave = 1;
        Grupo = 1;
        Cancelar = 0;
    }

    // ---- The station and the area's rules (CargarAreaFormas) ----
    qint16 Tdd = 0;              // 0 tablets and phones, 1 joysticks
    QString RutadelSistema;      // the station's data folder
    ReglasAreaFormas reglas;     // the area's rules as last read
    qint16 Maxjueces = 2;        // the last judge's index: 2 or 4
    qint16 Tempj = -1;           // Maxjueces before the last area load
    std::array<QString, 7> IdJue; // judges 0 to 4, the president (5) and the referee (6)
    std::array<QString, kJuecesFormas> MarcoJuez; // the judge frames' captions, "JUEZ 1" to "JUEZ 5" in Spanish
    std::array<ColorBgr, kJuecesFormas> ColorMarco{kColorMarcoNeutro, kColorMarcoNeutro, kColorMarcoNeutro,
                                                   kColorMarcoNeutro, kColorMarcoNeutro};
    QString NomPre, NomArb;
    PalabrasMando palabras;      // the command and verdict words
    qint16 Rondas = 1;           // the bout's rounds, 1 or 2
    QString Duracion = QStringLiteral("00:00:00");
    QString Reloj = QStringLiteral("00:00");
    ColorBgr ColorReloj = kColorRojo;

    // ---- The bout ----
    bool Start = false;          // a round runs (also while a resumed bout waits for its start)
    bool RondaIniciada = false;  // the round button offers the end word
    QString Modo = QStringLiteral("T"); // "T" loading, "I" idle, "C" a round runs, "S" a stored bout shown
    qint16 Ronda = 1;
    qint32 Control = 1;          // the bout number
    qint16 Hayempate = 0;        // tie-break rounds added to the bout
    bool essegunda = false;      // the second round is due
    bool CombateReanudado = false; // a stored bout was resumed: its journal is kept
    bool CortadoEnDescanso = false; // the stored bout shown was cut between rounds
    qint16 NivelA = 1;
    PuntajesJueces puntajes{};   // the judges' scores as shown
    std::array<std::array<double, 3>, 4> DescontadoNivel{};
    qint16 ScoreRk = 0, ScoreAk = 0; // votes for red and blue
    qint16 Resultado = 0;        // 1 red, 2 blue, 3 tie
    bool FalloVisible = false;   // the verdict banner
    QString FalloTexto;
    ColorBgr FalloColor = 0;
    qint16 FalloLado = 0;        // the banner stands over red (1), blue (2) or the middle (0)
    // The round and the tie-break rounds of the saved verdict the banner shows
    // (the board itself is back at round 1 by then); 0 for any other banner.
    qint16 RondaFallo = 0;
    qint16 DesempatesFallo = 0;
    QString Forma;               // the form to perform
    QString Video, Logorojo, LogoAzul;
    // The decided bout's record and the winner's advance wait for the database:
    // the heartbeat writes them, and no round starts meanwhile.
    bool CierrePendiente = false;
    qint16 TurnoEquipo = 0;      // who performs in the team and pre-arranged systems: 1 red, 2 blue, 0 neither
    bool EquipoRojo = true;      // BtnEqu names the red team (else the blue one)

    // ---- Clock and notices ----
    bool Monitoreo = false;      // the judges try their devices between bouts: presses are recorded and tallied
    bool TcronActivo = false;    // the pre-arranged bout's clock runs
    bool RelojRetenido = false;  // the manual-score dialog holds the round's one-second clock
    QString LeyendaForma;        // the legend at the lower right (the form performed)
    bool LeyendaVisible = false;
    bool MarcoNivelVisible = false; // the level frame and the level button
    QString NivelTexto;          // "NIVEL n", "Round n"
    bool Boton3Nivel = false;    // the level caption (else the draw's, or the clock's pause)
    bool Boton3Habilitado = true;
    bool BotonesLlave = true;    // Boton4 and Boton5
    bool Boton2Habilitado = true, Boton6Habilitado = true, Boton7Habilitado = true, Boton1Habilitado = true;
    bool Recuperable = false;    // Boton6 offers the resume of the stored bout shown
    bool DatosBloqueados = false; // the bout-data frame
    bool CronPausado = false;    // the pre-arranged bout's clock stands ("CONTINUAR")

    // The round button's caption: the end word while a round runs.
    QString TextoBoton1() const { return RondaIniciada ? palabras.txtfin : palabras.txtini; }
    // The heartbeat tallies the journal: while a round runs, or monitoring.
    bool Recontando() const { return Start || Monitoreo; }
};

} // namespace zeplar
