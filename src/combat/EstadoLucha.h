#pragma once

#include "combat/RecuentoLucha.h"
#include "scoreboard/ColoresMarcador.h"
#include "scoreboard/EstadoMotor.h"
#include "scoreboard/PalabrasMando.h"

#include <QtCore/QString>
#include <array>

namespace zeplar {

// Everything the combat scoreboard knows of its area and of the bout, as values:
// the window shows it and never keeps any of it in a control. Names follow the
// scoreboard's own; flags are bool. What both scoreboards hold alike (the area,
// the bracket hand-off, the timed notice, idleness) is the engine's part.
struct EstadoLucha : EstadoMotor {
    // ---- The station and the area's rules (CargarAreaLucha) ----
    QString Cuenta = QStringLiteral("R"); // "R" the clock counts down, "P" up
    QString SndFin;                       // end-of-round sound
    QString SndEsp;                       // the bell at the end of a wait, empty: the program's own
    qint16 Tdd = 0;                       // 0 phones and mouse, 1 joysticks
    QString RutadelSistema;               // the station's data folder
    QString Duracion = QStringLiteral("00:00:00"); // of a round, "00:mm:ss"
    qint32 Cronometro = 0;                // the round clock, in seconds
    QString Reloj = QStringLiteral("00:00");
    qint16 MinR = 0, SegR = 0, MinE = 0, SegE = 0, MinD = 0, SegD = 0, Minm = 0, Segm = 0, Minf = 0, SegF = 0;
    bool ReiniciaMedico = false;          // every medical time counts from the full time (arerem)
    qint16 Parpadeo = 0;                  // the displays' verdict banner blinks (areblk 1)
    qint16 Maxjueces = 2;                 // the last judge's index
    std::array<QString, 6> IdJue;         // judges 0 to 3, the president (4) and the referee (5)
    std::array<QString, kJuecesLucha> NombreJuez; // the captions of the judge frames
    QString Nom_Pre, Nom_Arb;
    qint16 SistemadeLucha = 1;            // 1 individual, 2 point fight, 3 team match
    bool FalloDirecto = false;            // the judge frames show the corner each judge favours
    qint16 Puntodeoro = 0;
    qint16 RondasDesempate = 0;
    qint16 TopeLp = 9999;
    qint16 TopeLe = 0;
    qint16 Ldd = 0;                       // penalty-point limit; 0 or less is none
    qint16 Lda = 0;                       // warning limit; 0 or less is none
    qint16 SegundosEspera = 0;            // steps a golden-point or point-fight decision waits (areepo)
    qint16 CombateNumero = 0;             // bout of a team match, 0 until one is chosen
    PalabrasMando palabras;

    // ---- The bout-data frame and the selectors ----
    qint16 Rondas = 1;     // rounds of the bout, as the rounds selector shows them
    qint16 Ronda = 0;      // the current round
    qint32 Control = 0;    // the bout number
    qint32 Modalidad = 0;  // the modality selected, 0 none

    // ---- Life of the window and of the bout ----
    QString Modo;          // "" loading, "I" idle, "C" clock running, "P" paused, "S" a stored bout
    bool Start = false;    // a bout runs
    bool Monitoreo = false; // the judges' inputs are shown between bouts
    bool Firstime = true;  // the window is loading: the selectors do nothing
    bool FormularioListo = false;
    bool CargandoArea = false;
    qint16 EtapaCombate = 0;
    qint16 KontEmpate = 0;
    qint16 Descalificacion = 0;
    qint16 Resultado = 0;  // 1 red wins, 2 blue, 3 nobody
    bool CombateConcluido = false;
    bool RecuperandoCombate = false;
    bool CortadoEnDescanso = false; // the stored bout loaded back was cut between rounds
    bool Sencom = false;
    QString Respuesta;     // the which-competitor answer

    // ---- Point fight ----
    qint16 lpRojo = 0, LpAzul = 0;
    qint16 UltimoCastigoRojo = 0, UltimoCastigoAzul = 0;
    bool MarcadorMostrado = false;
    bool ConfirmacionPendiente = false;
    QString RespuestaConfirmacion; // "6" yes, "7" no, empty none
    qint16 TicsEspera = 0;
    bool EnTicSegundo = false; // the decision runs in the one-second step, which counts the waits

    // ---- Rounds, clock and the bout record ----
    bool TcronActivo = false;  // the round clock runs (not paused, no medical time or rest)
    qint16 SegundosAviso = 0;  // the count-down's second at which the end is announced, 0 none
    QString Hora;              // "hh:mm" of the latest round start
    QString Logorojo, LogoAzul; // the competitors' picture files, empty none
    QString Video;             // the bout's recording
    bool GrabacionPausada = false; // the recorder was paused for medical time
    bool TiempoMedico = false; // the medical countdown runs: the figures follow, nothing is decided
    bool Boton1Habilitado = true, Boton5Habilitado = true, Boton6Habilitado = true, Boton7Habilitado = true,
         Boton8Habilitado = true;
    bool Boton6Reset = false;  // Boton6 shows "RESET" and clears the judges' points
    enum class Recuperacion { Elegir, Continuar, Hecha };
    Recuperacion Boton7Estado = Recuperacion::Elegir; // "fallos", "recuperar", "FALLOS"

    // For what polls the judges' devices: a round has started and not ended
    // (paused, medical time or not).
    bool RoundEnCurso() const { return Start; }
    // The round clock is running: not paused, no medical time or rest under way.
    bool RelojEnMarcha() const { return TcronActivo; }

    // ---- The command buttons' roles ----
    bool OfreceFin = false;             // Boton1 ends the round (else starts one)
    bool RelojEnPausa = false;          // Boton2 continues (else stops)
    bool OfreceDescalificacion = false; // Boton4 disqualifies (else resets)
    bool OfreceAbandono = false;        // Boton5 takes an abandonment (else opens the brackets)
    bool PdatosHabilitado = true;

    // ---- What the tally and the decision show ----
    ContadoresLucha contadores;
    qint32 ScoreRk = 0, ScoreAk = 0;
    QString ffallo;
    ColorBgr colorFallo = kColorBotonApagado;
    bool ffalloVisible = false;
    bool RojaL0Visible = false, RojaL1Visible = false;
    QString RojaL0, RojaL1; // their captions when a disqualification or abandonment set them
    bool MsgPtoVisible = false;
    ColorBgr MsgPtoColor = kColorRojo;
    QString MsgPtoTxt;
    std::array<ColorBgr, kJuecesLucha> colorMarco{kColorMarcoNeutro, kColorMarcoNeutro, kColorMarcoNeutro,
                                                 kColorMarcoNeutro};
    std::array<qint16, kJuecesLucha> imagenJuez{1, 1, 1, 1}; // 1 neutral, 2 favours a corner, 3 waits
};

} // namespace zeplar
