#pragma once

#include "combat/EnlacesLucha.h"
#include "combat/EstadoLucha.h"
#include "combat/ReglasArea.h"
#include "common/Mensajero.h"
#include "scoreboard/Grabador.h"
#include "scoreboard/LectorDiario.h"
#include "scoreboard/MotorMarcador.h"
#include "scoreboard/PantallasPublicas.h"

namespace zeplar {

class VistaLucha;

// The four counter buttons of warnings and penalty points.
enum class ContadorLucha { AdvertenciasRojo, AdvertenciasAzul, PuntosRojo, PuntosAzul };

// The combat scoreboard's rules without its window: the area's rules, the
// judge-input journal and its tally, warnings and penalty points, the decision of
// the bout and its verdict, disqualification and abandonment, and its part of
// the engine's heartbeat. It works on one EstadoLucha, which only it and its
// rules classes (rounds, joysticks) change; a window shows that state and sends
// its controls' events here as commands, a test drives it with journal rows.
// The rounds, brackets, devices, team match, displays and recorder are reached
// through interfaces (EnlacesLucha.h, Grabador, PantallasPublicas).
//
// Each step of the heartbeat, while a round runs or monitoring is on: the tally
// of what the judges wrote, the running bout's record, then the decision. A
// database failure there throws: the engine shows its lasting notice and tries
// again at the next step. An input made at the station goes through the
// engine's queue, so it waits, in order, while the database is away.
class TableroLucha : public MotorMarcador {
public:
    // Mouse buttons as the handlers receive them.
    static constexpr qint16 kIzquierdo = 1;
    static constexpr qint16 kDerecho = 2;
    static constexpr qint16 kMedio = 4;

    TableroLucha(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                 const Sesion& sesion, const FuenteTiempo& tiempo);

    const EstadoLucha& estado() const { return e_; }
    // For the board's rules classes (its rounds, its joysticks, its recording)
    // and the rules' tests; windows and dialogs read estado() and send commands.
    EstadoLucha& EstadoEditable() { return e_; }
    const EstadoMotor& Comun() const override { return e_; }
    AreaLucha& area() { return area_; }
    VistaLucha* vista() const { return vistaLucha_; }

    void PonerVista(VistaLucha* vista);
    void PonerRondas(RondasLucha& rondas) { rondas_ = &rondas; }
    void PonerLlaves(LlavesLucha& llaves) { llaves_ = &llaves; }
    void PonerDispositivos(DispositivosLucha& dispositivos) { dispositivos_ = &dispositivos; }
    void PonerEquipos(EquiposLucha& equipos) { equipos_ = &equipos; }
    void PonerGrabador(Grabador& grabador) { grabador_ = &grabador; }
    void PonerPantallas(PantallasPublicas& pantallas) { pantallas_ = &pantallas; }
    RondasLucha& rondas() const { return *rondas_; }
    LlavesLucha& llaves() const { return *llaves_; }
    DispositivosLucha& dispositivos() const { return *dispositivos_; }
    EquiposLucha& equipos() const { return *equipos_; }
    Grabador& grabador() const { return *grabador_; }
    PantallasPublicas& pantallas() const { return *pantallas_; }

    // The station's test mode: judges' points from the mouse and test fills.
    bool ModoPrueba() const;
    // A question or the end of a round is under way: nothing that asks or ends a
    // round may start inside it.
    bool Ocupado() const override { return MotorMarcador::Ocupado() || finalizando_; }
    bool CombateEnCurso() const override;

    // Writes the station's inputs that wait, in order (before the writes of a
    // round's start); throws ErrorBase.
    using MotorMarcador::EscribirPendientes;
    // Whatever empties the area's journal or writes it anew (a new bout
    // prepared, a round's start, a continued bout, the tables made anew).
    using MotorMarcador::CambiarDiario;
    using MotorMarcador::CambioDiario;
    using MotorMarcador::PrepararDiario;
    using MotorMarcador::RehacerActas;
    using MotorMarcador::RehacerDiario;
    using MotorMarcador::SeguirConDiario;
    using MotorMarcador::TomaSuDiario;
    // Medical times waiting to be stored are forgotten with the stored ones.
    using MotorMarcador::OlvidarAjustes;

    // ---- Load, activation, unload ----
    // The load's steps that are not the window's, each run on its own: a step
    // that fails is reported and the next one runs.
    void Cargar();
    // A bracket board this scoreboard opened has closed: the bout it handed
    // over, if any, is prepared ("Viene de llave"). False when the station's
    // mark could not be read, so that the next activation tries again.
    bool Activar();
    void AsegurarRondaInicial();
    // The window closes: the area is free, the displays close.
    void Descargar();
    // F5, and the brackets button between bouts: the bracket board for the
    // next bout, through the gate (OtroCombate). With a bracket window open,
    // this and every bracket command only bring the scoreboard's own to the
    // front, or say whose it is (LlavesLucha::LlaveEnUso).
    void SiguienteCombate();
    // F1, through the gate: the bracket search, then that bracket's next bout.
    void BuscarLlave();
    // TxtCat: the bracket number right-aligned in three characters, "-" and
    // its category's name (none when no category has that code).
    void NombrarCategoria();

    // ---- What the window's fields and dialogs change ----
    // The round typed on the board: only between rounds, one of the bout's (1
    // up to its rounds) after which the next start still opens one of them;
    // anything else is refused with a beep.
    void PonerRonda(qint16 ronda);
    // The bout number typed: refused, with the reason told, when another
    // stored sparring bout of the area has it; else the bout's own record,
    // when it has one (a bout under way, a stored bout loaded back), takes it.
    void PonerControl(qint32 control);
    // The bracket or group typed: kept as the station's last.
    void EscribirLlave(qint16 llave);
    void EscribirGrupo(qint16 grupo);
    // The bout's video, as the recorder names it.
    void PonerVideo(const QString& video) { e_.Video = video; }
    // The team match's bout in progress (1 to 6), stored as the station's.
    void ElegirCombateEquipo(qint16 combate);
    // Asks, then deletes the station's team splits and makes bout 1 the one in progress.
    bool ReiniciarEquipos();
    // The manual-score dialog opens: no tally, record or decision runs until it
    // closes; then the decision runs (the next step re-reads the journal).
    void AbrirPuntajeManual();
    void CerrarPuntajeManual();

    // ---- Area rules ----
    void CargarAreaLucha();
    // The area the station is on as it stands (another board may have moved it).
    qint16 AreaDeEstacion();
    // The judges' devices of that area, for the bout on the board's number of judges.
    void JuecesDelArea(qint16 area);
    void Terminologia();
    void ElegirArea(qint16 area);
    // The operator chose another area: through the gate.
    void CambiarArea(qint16 area);
    void ElegirModalidad(qint32 modalidad);
    void ElegirRondas(qint16 rondas);
    void ElegirSistema(qint16 sistema);
    // The judges' devices: 0 phones and mouse, 1 joysticks.
    void ElegirDispositivo(qint16 dispositivo);
    void CambiarFinal(bool final);
    // The settings button: closes the displays, shows the area settings,
    // reloads; another area chosen there is taken as CambiarArea takes it.
    void AjustesArea();

    // ---- Journal ----
    // Writes the row (it waits in the engine's queue while the database is
    // away), then tallies and decides.
    void RegistrarFalloLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round, qint16 color,
                             qint16 puntos);
    // Empties the running bout's journal, which stays its own (the test fill).
    void LimpiarFallosLucha();
    void LimpiarPuntosJuecesLucha();
    // Replaces one judge's rows of one colour with one row (the manual score); false
    // when it could not be written (the journal stays as it was).
    bool GrabarPuntajeManualLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                  qint16 color, qint16 puntos);
    // A press on a judge's points or colour title (1 red, 2 blue) in test mode.
    void PulsarPuntosJuez(int juez, qint16 color, qint16 boton);
    // Whether a double click on a main score opens the manual-score dialog.
    bool PuedePuntajeManual() const;
    // The right button released over a main score: asks, then deletes the
    // colour's rows of the area.
    void SoltarMarcador(qint16 color);
    // A note to one judge's device.
    void MensajeJuez(int juez);
    // The Asignar button: the phones' codes between bouts, a test fill in a
    // running bout in test mode.
    void PulsarAsignar();
    // How many times this board has taken rows out of a journal: a count that
    // has not moved means the journal still holds what it held.
    qint64 BorradosDiario() const { return borrados_; }

    // ---- Tally ----
    // Reads what the journal holds that was not read yet; throws ErrorBase when
    // it cannot be read (the counters are not taken as they stand).
    void RecalcularFallosLucha();
    void MostrarMensajeLucha(const QString& texto, qint16 segundos) { MostrarAviso(texto, segundos); }
    // Before the bout's record is written for good (its closing, or the bout
    // left): the whole journal read again (settled rows too), the judges'
    // totals and the verdict taken from it; throws ErrorBase.
    void ReleerAlCerrar();

    // ---- Warnings and penalty points ----
    void PulsarContador(ContadorLucha contador, qint16 boton);

    // ---- Decision and verdict ----
    void CalcularResultadoLucha();
    void ActualizarFalloLucha();
    QString Fallo(qint16 rojo, qint16 azul);
    using MotorMarcador::Fallo;
    void ColorearJuecesLucha();
    void RestablecerJuecesLucha();
    // MsgPtoYes (true) and MsgPtoNo.
    void ConfirmarPunto(bool si);
    // Reset between bouts (through the gate), disqualification while a round runs.
    void PulsarBoton4();
    // Brackets between bouts, abandonment while a round runs.
    void PulsarBoton5();

    // ---- Shared steps ----
    void PonerCerosLucha();
    void PonerNombresPorDefectoLucha();
    void ArrancarRelojLucha();
    void DetenerRelojLucha();
    // Stops the sound that plays, or plays the end sound.
    void AlternarSonidoFin();
    // Ends the round on the journal as it stands: what waits is written and the
    // journal read first. When that fails the round is not ended on old
    // figures: the clock stays stopped and the end is done at the next step of
    // the heartbeat that reads the journal (or at the operator's next press);
    // a database that is away is the lasting notice, any other failure throws.
    void FinalizarRoundLucha();
    bool FinPendiente() const { return finPendiente_; }

protected:
    void PasoLatido() override;
    bool GrabacionFinalPendiente() const override;
    void ReintentarGrabacionFinal() override;
    bool RoundEnCurso() const override;
    void ContarDiario() override;
    void GrabarActaEnCurso() override;
    void GrabarInterrumpido() override;
    void Interrumpir() override;
    void SoltarCombate() override;
    qint16 TipoActas() const override;
    qint32 RegistroEnCurso() const override { return rondas_->RegistroEscrito(); }
    qint32 NumeroEnCurso() const override { return e_.Control; }
    bool AsentarActa(qint32 registro) override;
    QString AvisoTablero() const override;
    void DiarioBorrado(qint16 area) override;

private:
    std::array<QString, kJuecesLucha> Ids() const;
    qint32 Cuenta(ContadorLucha contador) const;
    void Alerta(const FilaFallo& fila);
    void SeleccionarRondas(qint16 rondas);
    void ContarJueces(qint16& rojo, qint16& azul) const;
    // The judges' totals against the penalties and the main scores (the judges'
    // systems), without a question.
    void CifrasPorJueces();
    void DecidirPorJueces();
    void DecidirPuntoDeLucha();
    void TerminarPorTope();
    // The golden point's question: true for Yes; No starts the judges again.
    bool PreguntarPuntoDeOro(const QString& clave);
    // The bout is decided: the end sound, the end of the round, the data frame.
    void TerminarCombate();
    bool NombraGanador() const;
    // Takes the which-competitor answer: sets the code and shows the notices; false
    // when nothing was chosen.
    bool Excluir(qint16 codigoAmbos, qint16 codigoRojo, qint16 codigoAzul, const QString& texto);
    // The judges' points the tally counted (the answered exchange) leave the
    // journal, by their keys, as one input of the station.
    void DeshacerPuntosJueces();
    QString Sonido(const char* archivo) const;

    AreaLucha area_;
    LectorDiario lector_;
    SumasLucha sumas_;
    EstadoLucha e_;
    VistaLucha* vistaLucha_ = nullptr;

    RondasLucha sinRondas_;
    LlavesLucha sinLlaves_;
    DispositivosLucha sinDispositivos_;
    EquiposLucha sinEquipos_;
    Grabador sinGrabador_;
    PantallasPublicas sinPantallas_;
    RondasLucha* rondas_ = &sinRondas_;
    LlavesLucha* llaves_ = &sinLlaves_;
    DispositivosLucha* dispositivos_ = &sinDispositivos_;
    EquiposLucha* equipos_ = &sinEquipos_;
    Grabador* grabador_ = &sinGrabador_;
    PantallasPublicas* pantallas_ = &sinPantallas_;

    bool finalizando_ = false;
    bool finPendiente_ = false;
    bool puntajeManual_ = false;
    qint64 borrados_ = 0;
    bool puntosPorBorrar_ = false; // the judges' points of an answered exchange wait to be deleted
    QList<qint32> clavesPuntos_;   // the judges' points rows the tally has counted, by key
};

} // namespace zeplar
