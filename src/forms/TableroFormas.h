#pragma once

#include "scoreboard/DiarioFallos.h"
#include "scoreboard/Grabador.h"
#include "scoreboard/EstacionMarcador.h"
#include "scoreboard/MotorMarcador.h"
#include "scoreboard/RelojMarcha.h"
#include "common/Mensajero.h"
#include "forms/AccionesJoystickFormas.h"
#include "forms/ActaFormas.h"
#include "forms/EnlacesFormas.h"
#include "forms/EstadoFormas.h"
#include "forms/RecuentoFormas.h"
#include "forms/ReglasFormas.h"

#include <QtCore/QList>
#include <QtSql/QSqlRecord>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Sonidos;
struct Sesion;

// The first check that keeps a round from starting or ending.
struct FallaInicio {
    QString clave;      // the "Generic" message; empty when nothing fails
    QString sufijo;     // text after it (the judge's number)
    qint16 foco = 0;    // the competitor to put the focus on: 1 red, 2 blue
    bool operator==(const FallaInicio&) const = default;
};
// The judges, president and referee of the state: the first one missing.
FallaInicio VerificarOficialesFormas(const EstadoFormas& e);
// The competitors, once the default names are given: red missing, or both alike.
FallaInicio VerificarCompetidoresFormas(const EstadoFormas& e);

// The colour of the pre-arranged bout's clock showing "mm:ss": red below the
// shortest performance, green up to the longest, red above; none when the area
// sets no time.
std::optional<ColorBgr> ColorRelojFormas(const QString& reloj, const ReglasAreaFormas& reglas);

// The forms scoreboard's rules without its window: the area's rules, the
// judges' journal and its tally, the votes and the verdict, the round and bout
// commands, the record and its reload, the winner's advance. It owns one
// EstadoFormas: a window reads it and sends the commands below, a test drives
// it with journal rows. The windows it opens (draw, level dialog, history,
// bracket board), the judges' joysticks, the display and the recorder are
// reached through interfaces that do nothing until the window sets them.
//
// Its heartbeat (the engine's) tallies the journal, counts the votes and saves
// the running record every second of a running round, reads the judges' calls
// between bouts and writes a decided bout whose record could not be saved. A
// round's start gives the area's journal to the bout's record; a round that
// ends before another writes the record as running between rounds.
// Database failures: a command's statement throws ErrorBase to the window,
// which tells it once; the heartbeat's shows the lasting notice and is tried
// again at the next beat; an input made at the station waits, in order, for
// the database.
class TableroFormas : public MotorMarcador {
public:
    static constexpr qint16 kIzquierdo = 1;
    static constexpr qint16 kDerecho = 2;
    static constexpr qint16 kMedio = 4;

    TableroFormas(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                  const Sesion& sesion, const FuenteTiempo& tiempo);

    const EstadoFormas& estado() const { return e_; }
    const EstadoMotor& Comun() const override { return e_; }

    void PonerVentanas(VentanasFormas& ventanas) { ventanas_ = &ventanas; }
    void PonerJoysticks(JoysticksFormas& joysticks) { joysticks_ = &joysticks; }
    void PonerPantalla(PantallaFormas& pantalla) { pantalla_ = &pantalla; }
    void PonerGrabador(Grabador& grabador) { grabador_ = &grabador; }
    Grabador& grabador() const { return *grabador_; }
    // The bout's video path, which the recording clears as a round is filmed.
    QString& VideoDelCombate() { return e_.Video; }

    bool ModoPrueba() const;
    // The board's own wording of a message it shares by key with the sparring
    // board, else the "Generic" text.
    QString Generico(const QString& clave) const override;

    // ---- Load, activation, unload ----
    // A step that fails is told once, after the others have run.
    void Cargar();
    // A bracket board or the ranking list this scoreboard opened has closed:
    // the bracket it handed over, if any, is taken ("Viene de llave"). False
    // when the station's mark could not be read, so that the next activation
    // tries again.
    bool Activar();
    // The next-bouts display closes with the board; the other displays only
    // while the extended screen is in use.
    void Descargar();

    // ---- Area ----
    void CargarAreaFormas();
    // After the area settings: their area, when they moved the station to
    // another one, through the gate as the selector's; else the area read again.
    void RecargarAreaFormas();
    void ReiniciarPuntajesFormas();
    // The area selector: another area is another bout's place, through the gate.
    void ElegirArea(qint16 area);
    void ElegirRondas(qint16 rondas);
    void ElegirSistema(qint16 sistema);
    void ElegirDispositivo(qint16 dispositivo);
    void CargarNivelArea();
    // The level radio buttons (1 to 3).
    void ElegirNivel(qint16 nivel);
    // The right press on Boton3: the next level, 1 to 3 and round again.
    void SiguienteNivel();
    // Llave, its category text and Grupo from the station's last ones (1 each by default).
    void RestaurarUltimaLlaveFormas();
    // Llave and Grupo left by the operator: remembered for the station.
    void CambiarLlave(qint16 llave);
    void CambiarGrupo(qint16 grupo);

    // ---- The bout's data on the board ----
    // The Final box ticked or cleared by the operator.
    void CambiarFinal(bool final);
    // The round typed on the board: only a round of the bout (1 up to the
    // bout's rounds) between rounds; anything else is refused with a beep.
    void PonerRonda(qint16 ronda);
    // The bout number typed: refused, with the reason told, when another
    // stored forms bout of the area has it; else the bout's own record, when
    // it has one (a bout under way, a stored bout loaded back), takes it.
    void PonerControl(qint32 control);
    // A form accepted by the draw.
    void PonerForma(const QString& forma);
    // The video of the bout, renamed by the recording.
    void PonerVideo(const QString& video);
    // The competitor's picture stored for every station (1 red, 2 blue), read
    // again and shown.
    void CargarImagen(qint16 color);
    // A picture chosen for a colour: stored for every station, then shown; no
    // file clears it.
    void ElegirImagen(qint16 color, const QString& archivo);
    // The monitoring button between bouts: the judges try their devices.
    // False when a round runs (nothing changes).
    bool AlternarMonitoreo();
    // The second button while it names the performing side (team and
    // pre-arranged systems): the other side performs; in the pre-arranged
    // system during a round its clock starts again from 00:00 and BtnEqu
    // names the other team.
    void CambiarTurnoEquipo();

    // The manual-score dialog holds the round's one-second clock while it is
    // open: the public display counts that time towards its automatic close.
    // The heartbeat goes on meanwhile (each typed score is one whole rewrite).
    void RetenerReloj(bool retenido) { e_.RelojRetenido = retenido; }

    // ---- Journal and tally ----
    // An input made at the station: it goes to the journal behind what waits
    // and the scores follow at once (unless a resumed bout waits for its tally).
    void InsertarFalloFormas(const QString& operacion, const QString& juez, qint16 round, qint16 color, double puntos);
    // A new bout is prepared: the area's journal is emptied, unless another
    // bout still running owns it (MotorMarcador::PrepararDiario).
    void LimpiarFallosFormas();
    // The tally of the area's journal; throws ErrorBase when it cannot be read.
    // Rows it cannot count (judges not on the board, an unknown operation or
    // colour) are the board's lasting notice until a tally counts every row or
    // the journal is emptied; rows of judges it does not know first make it
    // read the area's judges again.
    void CalcularPuntajesFormas();
    void ContarVotosFormas();
    void InfoAut(int juez);
    // A test-mode press (1 left, 2 right, 4 middle) on a judge's score of one colour and round.
    void PulsarPuntaje(int juez, qint16 color, qint16 ronda, qint16 boton);
    void PulsarAsignar();
    // A click on a judge's colour title in the direct-decision mode while a round
    // runs: the judge votes that colour (1 red, 2 blue).
    void VotarJuez(int juez, qint16 color);
    // ---- Judges' buttons and the pre-arranged bout's resets ----
    // What a judge's button press reads of the board now.
    EstadoBotonFormas EstadoBoton(int juez) const;
    // A press as the button rule answered it: the deletion and the row as one
    // input (the scores follow at once).
    void AplicarBotonFormas(int juez, const RespuestaBotonFormas& respuesta);
    // A reset button (1 red, 2 blue) while a round runs: every judge's rows of
    // the colour in the round give way to one row of minus level 1's cap.
    void ReiniciarColorFormas(qint16 color);

    // ---- Commands ----
    // Starts or ends a round; with the database away neither is done (a beep
    // and the lasting notice, the round goes on).
    void PulsarBoton1();
    void PulsarBoton2();
    void PulsarBoton3();
    void PulsarBoton4();
    void PulsarBoton5();
    void PulsarBoton6();
    void PulsarBoton7();
    // The bracket board, or the ranking list, for the next bout. With a
    // bracket window open, this and every bracket command (brackets,
    // categories, a new bracket, F1) only bring the scoreboard's own to the
    // front, or say whose it is (VentanasFormas::LlaveEnUso).
    void SiguienteCombateFormas();
    // Nueva_Llave between rounds: a new forms bracket, group 1, on the bracket board.
    void NuevaLlave();
    void EditarCompetidor(qint16 color);
    // F1 after the bracket search: Llave from Temp, then the next bout.
    void BuscarLlave();
    // The form button: the draw at any time.
    void SortearForma();

    // ---- Maintenance gestures, each asked Yes/No ----
    void VaciarDiario();             // Boton1, right press
    void BorrarLlavesFormas();       // Boton4, right release
    void RehacerTablaLlaves();       // Boton4, middle release
    void RehacerCategoriasFormas();  // Boton5, right or middle release
    void BorrarCombatesArea();       // Boton6, right press
    void RehacerTablaCombates();     // Boton6, middle press

    // ---- Verdict, record ----
    void MostrarFalloFormas(bool visible);
    // The running bout's record as the board shows it.
    void GrabarResultadoFormas();
    // Puts the record of Registro on the board; false when there is none.
    bool RecuperarCombateFormas();
    // The record's values into the board's state, over the rules of the
    // area the board has read: what a stored bout loaded back and a bout
    // taking its journal share.
    MarcaFormas LeerActa(const QSqlRecord& fila);

    // ---- The pre-arranged bout's clock ----
    // Shows the time the clock has run (the window's Tcron asks it every second).
    void TicCron();

protected:
    void PasoLatido() override;
    bool CombateEnCurso() const override;
    bool GrabacionFinalPendiente() const override;
    void ReintentarGrabacionFinal() override;
    bool RoundEnCurso() const override;
    void ContarDiario() override;
    void GrabarActaEnCurso() override;
    void GrabarInterrumpido() override;
    void Interrumpir() override;
    void SoltarCombate() override;
    qint16 TipoActas() const override;
    qint32 RegistroEnCurso() const override { return acta_.Escrita(); }
    qint32 NumeroEnCurso() const override { return e_.Control; }
    bool AsentarActa(qint32 registro) override;
    // A decided bout not saved yet says so for as long as it waits.
    QString AvisoTablero() const override;

    EstadoFormas e_;

private:
    // Marks a load under way: the selectors' handlers store nothing meanwhile.
    struct Cargando {
        explicit Cargando(bool& marca) : marca_(marca) { marca_ = true; }
        ~Cargando() { marca_ = false; }
        bool& marca_;
    };
    // The round the tally folds the journal into, for a while: the state's
    // own round comes back at the end.
    struct RondaPrestada {
        RondaPrestada(qint16& ronda, qint16 otra) : ronda_(ronda), propia_(ronda) { ronda_ = otra; }
        ~RondaPrestada() { ronda_ = propia_; }
        qint16& ronda_;
        qint16 propia_;
    };

    // The area's rules into the state: whether the number of judges changed;
    // none when the area has no row (the state keeps what it had).
    std::optional<bool> LeerAreaFormas();
    // What an area load changes outside the state: the judges' pads, and the
    // displays when the number of judges changed.
    void AplicarAreaFormas(bool otrosJueces);
    void Terminologia();
    void GrabarNivelArea(qint16 nivel);
    // Stops the bout under way and readies the board for the next (a new
    // number); the area's level is set back unless another station has the area.
    void Detener(bool liberarArea);
    void NombrarCategoria();
    void RotularCompetidoresFormas();
    // No competitor pictures: the shared paths are emptied and both boxes cleared.
    void BorrarImagenesFormas();
    // The tally of the given rows into a state: the judges' calls it met and
    // the rows it could not count.
    ResultadoRecuento Recontar(EstadoFormas& e, const QList<FilaFallo>& filas) const;
    // The area's judges as they are stored now, when the board does not have
    // them and the bout keeps its number of judges: whether the board's changed.
    bool TomarJuecesDelArea();
    // What the board says while rows of its area's journal do not count.
    QString AvisoSinContar() const;
    // The scores follow an input at once; a tally that cannot be read waits
    // for the heartbeat.
    void Seguir();
    // The rows read: a row another device added (a judge's phone) is activity.
    void NotarFilas(const QList<FilaFallo>& filas);
    void LeerAvisos();
    void Alerta(int juez);
    // A command that would discard a decided bout not saved yet tries that
    // save again; while it still waits the command is refused, with a message
    // (a beep while the database is away: the lasting notice says why).
    bool RehusarSinGrabar();
    bool VerificarInicioFormas();
    void IniciarRound();
    void FinalizarRound();
    // The round has ended and another follows: the record stays running, marked
    // between rounds, so a bout cut in the rest goes on with the next round.
    void GrabarDescanso();
    // The bout's record, through that writer, from the journal, read whole
    // (what the station typed is written before; between the two rounds the
    // journal is the first one's); its key.
    qint32 GrabarDelDiario(ActaFormas& acta, bool descanso);
    // The second round starts: the rows sent in the rest count in the first
    // one, while the journal is the bout's own.
    void ContarDescanso();
    // The decided bout: record and winner's advance, in one transaction, the
    // journal read again first; throws ErrorBase with nothing written.
    void GrabarCierre(EstadoFormas& c);
    // The verdict its votes give, written into a state (text, colour, result, side).
    static void PonerDecision(EstadoFormas& e);
    // The decided bout that waits, saved now; throws ErrorBase when it still cannot be.
    void GrabarCierrePendiente();
    // What follows a decided bout once saved.
    void CierreGrabado(const EstadoFormas& c);
    void AvanzarGanadorFormas(const EstadoFormas& c);
    void Cerrar();
    void Reanudar();
    void NuevoCombate();
    void ArrancarCron(qint32 segundos);
    // The verdict on the display, where the area shows it.
    void MostrarDecisionEnPantalla();
    void Pitar();
    QString Sonido(const char* archivo) const;
    // The level button's caption for the level of the state ("NIVEL 2").
    QString TextoNivel() const;

    EstacionMarcador estacion_;
    AreaFormas area_;
    ActaFormas acta_;
    RelojMarcha cron_;
    qint32 cronInicio_ = 0;  // seconds the clock showed when it started
    bool cargando_ = false;
    qsizetype filasVistas_ = 0; // the journal's rows at the last reading, and the newest one's key
    qint32 ultimaVista_ = 0;
    // What the last tally could not count: its rows, and the judges' ids among
    // them that are not the board's.
    struct SinContar {
        qsizetype filas = 0;
        QStringList jueces;
    };
    SinContar sinContar_;
    // A decided bout whose record and advance wait for the database.
    std::optional<EstadoFormas> sinGrabar_;

    VentanasFormas sinVentanas_;
    JoysticksFormas sinJoysticks_;
    PantallaFormas sinPantalla_;
    Grabador sinGrabador_;
    Grabador* grabador_ = &sinGrabador_;
    VentanasFormas* ventanas_ = &sinVentanas_;
    JoysticksFormas* joysticks_ = &sinJoysticks_;
    PantallaFormas* pantalla_ = &sinPantalla_;
};

} // namespace zeplar
