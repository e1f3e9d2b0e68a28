#pragma once

#include "brackets/Marcador.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "scoreboard/ColaDiario.h"
#include "scoreboard/DiarioFallos.h"
#include "scoreboard/EstadoMotor.h"
#include "scoreboard/Latido.h"
#include "scoreboard/VigiaBase.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zeplar {

class FuenteTextos;
class Sonidos;
class VistaMarcador;
struct Sesion;

// What both scoreboards' rules share, without a window: the heartbeat and its
// step, the inputs made at the station on their way to the journal, the
// failure policy, the question guard, the timed notice and idleness.
//
// The heartbeat runs from the moment the window loads (Encender) to its close,
// once a second: what waits for the journal is written and the board's own
// step runs (tally, decision, the running record), as much of it as the
// beat's slice of the window's time holds (kTajada), the notices and the idle
// count follow, and the view is shown. A database failure in the step is no message
// box: it becomes the state's lasting notice (AvisoBase) and the step is tried
// again at the next beat; a lost connection is opened again by itself.
//
// A board derives from it and gives its state (Comun) and its step; windows
// read the board's state and send commands, only the board changes it.
class MotorMarcador {
public:
    // How soon after an input's write a beat on a slow link leaves the
    // database alone, in milliseconds.
    static constexpr qint64 kRespiro = 250;
    // The longest one statement of the engine may hold the window's thread: a
    // statement that waits longer is cut as a lost connection, or on the
    // embedded file fails as a busy file (the inputs wait in the queue, the
    // notice says so) rather than freeze the clock.
    static constexpr std::chrono::milliseconds kEsperaMaxima{150};
    // The slice of the window's time a beat, or an input made at the station,
    // gives the database: the queue's writes go on while it lasts (one at
    // least), and a beat whose slice a reopening or the writes took leaves
    // the board's step to the next one. On a quick network all fits; on a
    // slow link a beat holds the window for one step, not for all that waits.
    static constexpr std::chrono::milliseconds kTajada{250};

    MotorMarcador(const MotorMarcador&) = delete;
    MotorMarcador& operator=(const MotorMarcador&) = delete;
    virtual ~MotorMarcador();

    BaseDatos& base() { return base_; }
    const Sesion& sesion() const { return sesion_; }
    Latido& latido() { return latido_; }
    const VigiaBase& vigia() const { return vigia_; }
    void PonerVista(VistaMarcador* vista) { vista_ = vista; }
    VistaMarcador* vista() const { return vista_; }

    // The window has loaded: the heartbeat starts, the board is one of the
    // station's open scoreboards, and what a journal table made anew that was
    // cut after its swap set aside is carried over. The window closes: it stops, the board is no
    // longer the station's, and the station's statements are no longer
    // bounded for this board.
    void Encender();
    void Apagar();

    // A "Generic" text (a board may word some of them its own way).
    virtual QString Generico(const QString& clave) const;
    // Asks a "Generic" text ("?#" breaks the line, "?1".. take the values, the
    // suffix follows it); the state is shown first. Nothing else that asks may
    // start meanwhile. Enter answers the default given, else the box's first
    // button.
    Respuesta Preguntar(const QString& clave, Botones botones, Icono icono, const QString& sufijo = {},
                        std::optional<Respuesta> porDefecto = {}, const QStringList& valores = {});
    // Asks Yes/No before a gesture whose Yes deletes or resets stored data:
    // Enter answers No. True on Yes.
    bool ConfirmarBorrado(const QString& clave, Icono icono = Icono::Exclamacion);
    // Whether the window may close now, the same on both boards. A decided bout
    // whose final save failed is saved first if the database lets; inputs that
    // wait and that the station's disk refuses to keep are asked about (No on
    // Enter); then, while a bout is under way (that bout still not saved
    // included), the operator is asked with No on Enter. Yes leaves the bout
    // interrupted.
    bool PuedeCerrar();
    // The program ends from outside: what waits is written, a decided bout
    // whose final save failed is tried once more, and a running round's
    // record takes the journal as it stands. Nothing is asked, nothing fails
    // aloud: what cannot be written stays as the last step left it.
    void GuardarAlTerminar();
    // The one gate of the board for another bout in its place: whatever puts
    // another pair, bout or area on it (a bracket board's or the ranking's
    // hand-over, the bracket board opened, a reset, another area, a stored
    // bout) is the step given here, the same on both boards. A decided bout
    // whose final save failed is saved first if the database lets, else
    // refused with its reason; a bout under way is asked about with No on
    // Enter, and Yes leaves it interrupted (its record as its journal stands,
    // still running, under its own number; the next bout takes a new one).
    // The station's other scoreboard is held to the same rule: while its bout
    // is under way on the board's area, or on the area the step moves the
    // board (and the station) to (destino), it is refused with its reason when
    // that board is inside a question or its decided bout waits for its save,
    // else asked about with No on Enter, and Yes leaves that bout interrupted
    // the same way. Every question is answered before anything is left, and
    // what is left is decided on the state as it is then: a bout decided and
    // saved meanwhile stays as it is, one whose save now waits refuses. The
    // bouts left are left together (their records in one transaction) or
    // not at all. Only then does the step run, with the writer of the new bout's pair,
    // bracket, stage and record key. False when refused, or when a record
    // could not be written (the bout then goes on as it was); what the step
    // throws reaches the caller. The question is a "Generic" text; a board
    // may ask in its own words where its rules have them.
    bool OtroCombate(const std::function<void(CombateNuevo&)>& paso,
                     const QString& pregunta = QStringLiteral("CombateEnCursoOtro"), qint16 destino = 0);
    // Whether the station's other scoreboard has a bout under way on the area
    // (on any area when 0): nothing on this board may then empty that journal,
    // start a round on it or prepare a bout there.
    bool AreaDeOtroMarcador(qint16 area) const;
    // The same, and the reason shown when so: in a box where a command was
    // pressed, as the timed notice where no box may show (the window's
    // activation, which a box's close would run again). True when refused.
    bool RehusarPorOtroMarcador(qint16 area, bool enCaja = true);
    // Why a step is refused: a "Generic" text and its values, and the line
    // that follows it (a "Generic" text too), if any.
    struct Rehuso {
        QString clave;
        QStringList valores;
        QString nota{};
    };
    // A round's start changes the board's state before its last checks (the
    // other board's bout on the area the round takes, the journal's owner):
    // while one of these is alive, a refusal is kept, not told, since a box
    // shown then would show a round that never ran, and the heartbeat, which
    // runs under a box, would save its record. The start puts the board back
    // as it was, then tells it (Decir); one not told is forgotten.
    class RehusoRetenido {
    public:
        explicit RehusoRetenido(MotorMarcador& motor);
        ~RehusoRetenido();
        RehusoRetenido(const RehusoRetenido&) = delete;
        RehusoRetenido& operator=(const RehusoRetenido&) = delete;
        void Decir();

    private:
        friend class MotorMarcador;
        MotorMarcador& motor_;
        RehusoRetenido* antes_;
        std::optional<Rehuso> rehuso_;
        bool enCaja_ = true;
    };
    // A press on a command that would put another bout in the board's place
    // and that the running round turned off: it says why, rather than nothing.
    void AvisarComandoEnRound();
    // A bout number typed on the board for the bout it holds, the same on both
    // boards: refused, the number told, when another stored bout of the area
    // and type has it (a record other than propio, the bout's own, 0 while it
    // has none); otherwise the bout's own record takes it at once, so that the
    // bout stays one record under its key. True when the number is the bout's.
    bool TomarNumero(qint16 tipo, qint16 area, qint32 propio, qint32 numero);
    // A bout is under way, from its first round to its saved verdict (rests,
    // tie-break questions and a final save that waits included).
    virtual bool CombateEnCurso() const = 0;
    // A question (or, on a board, something that may not be interrupted) is under way.
    virtual bool Ocupado() const { return preguntas_ > 0; }

    // An input made at the station goes to the journal behind those waiting,
    // within the slice of the window's time an input has (kTajada); false
    // when it waits, kept on the station's disk: for the database (the
    // lasting notice says so), or behind inputs the slice left to the
    // heartbeat. While the database is away or busy with another station's
    // writing it only waits: the heartbeat writes it.
    bool Anotar(const FilaFallo& fila);
    // The same for an input that rewrites some of a judge's rows: written whole.
    bool Anotar(const AsientoDiario& asiento);
    // Whether the tally is left to the heartbeat after an input went in: on a
    // slow link every read holds the window a round trip or two more, so the
    // press alone is written at once and shown at the next beat.
    bool RecuentoAlLatido() const;
    int Pendientes() const { return cola_.Pendientes(); }
    // The value of an area's setting that an input stores and that still
    // waits for the database: newer than what the database holds.
    std::optional<QString> AjusteEnEspera(qint16 area, const QString& clave) const
    {
        return cola_.AjusteEnEspera(area, clave);
    }

    // The timed notice over the clock: it goes at the first beat once its
    // seconds have passed.
    void MostrarAviso(const QString& texto, qint16 segundos);
    // The operator worked on the scoreboard, or a judge's input came in.
    void Actividad();
    // The station's idle minutes as just saved: a new value counts from now.
    void CambiarInactividad(qint16 minutos);

    // A failure of a command's database work while a bout runs: the lasting
    // notice, and the reconnection when the connection was lost.
    void Fallo(const ErrorBase& error);
    // Runs a step of the board's load, activation or close: a database failure
    // becomes the lasting notice (Fallo), never a message box, which would
    // activate the window again and so run the step again. False when it failed.
    bool Resguardar(const std::function<void()>& paso);
    // A command is about to use the database (a round's start or end, the
    // final save, a retry the operator asked for): whether it may, found out
    // within the engine's bound. A connection known lost is opened again at
    // once when its server answers, without the heartbeat's pause; one that
    // may have been idle (a rest writes nothing) is checked first, so that a
    // loss nobody noticed is found, and mended, before the command rather than
    // in its middle; then a start whose commit's answer was lost is found out
    // (RetirarInicioIncierto), before the next start reads its number. False,
    // with the lasting notice up, while the database stays away or that
    // cannot be done.
    bool BaseAlMando();
    // A command refused because the database is away: a beep, and the lasting
    // notice says why. No box: there is nothing the operator could answer.
    void RehusarSinBase();
    // While a bout is under way every statement of the station waits at most
    // kEsperaMaxima, whoever runs it (the board, its displays, the windows'
    // settings): taken when a bout begins, let go once it is saved or left.
    // Called after each beat and each command. (Each beat also marks the
    // bout under way on the engine as one this station runs,
    // BaseDatos::MarcarCombate.)
    void SeguirCombate();
    // The lasting notice as it stands: the database's (with the inputs that
    // wait, and whether the station's disk keeps them), then the board's own.
    QString Aviso() const;

    // ---- What the windows read, and what the bracket windows write ----
    virtual const EstadoMotor& Comun() const = 0;
    // The name dialog's correction of a competitor's name (1 red, 2 blue) of
    // the bout on the board; refused while a round runs.
    void CorregirCompetidor(qint16 color, const QString& nombre);
    // The bracket dialogs' answer and mailbox.
    void PonerCancelar(qint16 valor) { ComunEditable().Cancelar = valor; }
    void PonerTemp(const QString& texto) { ComunEditable().Temp = texto; }

protected:
    // tablero names the scoreboard in the file of its waiting inputs.
    MotorMarcador(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                  const Sesion& sesion, const FuenteTiempo& tiempo, const QString& tablero);

    // The board's state, of which the engine keeps its part (the board owns it,
    // so it may be changed here).
    EstadoMotor& ComunEditable() { return const_cast<EstadoMotor&>(Comun()); }
    // The board's own part of a beat, run when the database may be used: the
    // tally of what the judges wrote, the decision, the running bout's record.
    // A database failure throws ErrorBase.
    virtual void PasoLatido() = 0;
    // A decided bout whose final save failed waits to be saved.
    virtual bool GrabacionFinalPendiente() const = 0;
    // Saves that bout now (record, advance, the area freed); throws ErrorBase
    // when it still cannot be.
    virtual void ReintentarGrabacionFinal() = 0;
    // A round runs: its record is saved at every step.
    virtual bool RoundEnCurso() const = 0;
    // The running round's tally of the journal into the state; throws ErrorBase.
    virtual void ContarDiario() = 0;
    // The running round's record as the state shows it; throws ErrorBase.
    virtual void GrabarActaEnCurso() = 0;
    // The operator chose to leave a bout under way (a close, another bout),
    // in two steps, so that two boards' bouts are left together or not at
    // all. First its record is written as its journal stands, still running
    // (what the station typed is written before, outside the transaction the
    // records share); throws ErrorBase, with the bout as it was, when it
    // cannot be. Then the board stops the bout (clock, film, stage), so that
    // the history continues it under its own number and the next bout takes a
    // new one.
    virtual void GrabarInterrumpido() = 0;
    virtual void Interrumpir() = 0;
    // Another station took the bout under way (CombatePropio): the board
    // stops it as Interrumpir does, writing nothing at all (the record, the
    // area and the journal are that station's now).
    virtual void SoltarCombate() = 0;
    // Whether a bout left now takes the area's journal into its record (that
    // of key registro): in a round always; between rounds only while the
    // journal is still its own, since another bout's rows never go into it.
    bool TomaSuDiario(bool descanso, qint16 area, qint32 registro);
    // What the board itself has to say for as long as it lasts (a bout decided
    // but not saved yet); empty when nothing.
    virtual QString AvisoTablero() const { return {}; }
    // Writes the station's inputs that wait, in order; throws ErrorBase at the
    // first refusal (the rest still waiting).
    void EscribirPendientes() { cola_.Vaciar(); }
    // ---- The area's journal ----
    // An area's journal belongs to the record the database names as its owner
    // (ActaMarcador::DiarioDe), never to what a board remembers: whatever
    // empties it or writes it anew goes through here. What the station typed
    // goes in first; then, in one transaction, the bout the database names,
    // when it is another bout still marked running, takes the rows into its
    // record first, counted as its continuation counts them (AsentarActa,
    // by the station's board of its kind), and the rows go. So it holds after
    // the program's end and from either board.

    // A new bout is prepared on the area: its journal is emptied and given to
    // no bout; one that is another bout's, still marked running, stays as it
    // is and that bout's (its judges' phones may still send it rows) until a
    // round starts on the area or that bout goes on, its record taking what
    // it holds now where the station can count it. alVaciar runs in the
    // same transaction when the journal is emptied (what else goes with it:
    // the area's medical times). Whether it was emptied; throws ErrorBase,
    // with nothing changed.
    bool PrepararDiario(qint16 area, const std::function<void()>& alVaciar = {});
    // What a step does to the journal of an area.
    struct CambioDiario {
        qint16 area = 0;
        // The bout the step is for, whose own journal is no other bout's; 0
        // for a new bout, which has no record yet.
        qint32 propio = 0;
        // The rows go whoever they belong to; else only when they are another
        // bout's (a round's start that keeps a journal of its own, or none).
        bool vaciar = true;
        // Written once the rows went.
        QList<FilaFallo> filas{};
        // Runs once the other bout took its rows, before they go (only when they go).
        std::function<void()> antes{};
        // Runs last: the key of the record the journal belongs to from then
        // on (a start writes its record here); without it, propio's.
        std::function<qint32()> dueno{};
        // Takes back what dueno marked on the area (the sparring board's busy
        // mark, the forms board's level), when the record it added is taken
        // back after a commit whose answer was lost.
        std::function<void()> devolver{};
        // How a refusal is told: a box, or the timed notice (an activation).
        bool enCaja = true;
    };
    // Does it in one transaction. False, with nothing changed and the reason
    // told, when the rows of another bout still marked running cannot be
    // given to it (no board of its kind is open on the station) or its bout
    // runs on the station's other board. Throws ErrorBase, with nothing
    // changed, when the database refuses; once it has committed nothing
    // fails. A commit whose answer was lost (the connection dropped at it)
    // throws too: a record dueno added then is found out as soon as the
    // database answers (BaseAlMando, the heartbeat), and taken back if it
    // went in, so the step wrote nothing either way.
    bool CambiarDiario(const CambioDiario& cambio);
    // The journal table is made anew, the same from either board and on
    // any station: the journal of every bout still marked running (under way
    // here or on another station, or left interrupted) goes on in the new
    // table as it was, its rows under their own keys, so that its board
    // counts every row it counted and every row sent since; every other
    // area's journal goes, given to no bout. No row a phone sends meanwhile
    // is lost: where the engine's table changes belong to the transaction,
    // the table is made anew in it and the phone's insert waits for its end;
    // elsewhere a new table made beside the old one takes its place in one
    // step once the transaction committed, and the rows the old one got since
    // its reading are carried over under their keys
    // (DiarioFallos::PonerTablaNueva). Throws ErrorBase when the database
    // refuses: before the commit with nothing done, after it with the
    // journals as they were and every row sent since kept (the heartbeat
    // then carries over those set aside).
    // A journal another station's step changed meanwhile is left as that
    // step left it: a row it deleted, or gave to a bout's record, does not
    // come back into the new table, and an owner it wrote stays.
    // On a server the swap waits a second at most for another connection
    // that holds the old table (a report, a backup); when it cannot be made
    // the old table stays with every row, what was made beside it goes, and
    // the operator is told in a box that the journal table was not made
    // anew and why (or, the connection lost as the swap ran, that it may or
    // may not have been, what it set aside carried over by the heartbeat).
    void RehacerDiario();
    // The bout table is made anew (crear): no journal is any bout's afterwards
    // (the new table's keys start again).
    void RehacerActas(const std::function<void()>& crear);
    // A stored bout goes on: the area's journal becomes its own in one step.
    // When it is that bout's already and holds rows it is kept as it stands
    // (the rows sent since the record was last saved count); otherwise it is
    // emptied and written anew with the rows the board makes from the record
    // (rehacer), in the same transaction as the owner change, so that a start
    // refused afterwards leaves the journal that bout's and no other bout
    // takes those rows for its own. The inputs kept for that bout from before
    // the program's end go in after them. False when refused as CambiarDiario
    // refuses; throws ErrorBase when the database refuses.
    bool SeguirConDiario(qint32 registro, qint16 area, const std::function<QList<FilaFallo>()>& rehacer);
    // Forgets the waiting values of the area's settings whose key begins with
    // the prefix, before those settings are deleted.
    void OlvidarAjustes(qint16 area, const QString& prefijo) { cola_.OlvidarAjustes(area, prefijo); }
    // The kind of bout records the board writes (the competition type).
    virtual qint16 TipoActas() const = 0;
    // The key of the record of the bout under way; 0 before its first save.
    virtual qint32 RegistroEnCurso() const = 0;
    // The number of the bout on the board, as the operator knows it.
    virtual qint32 NumeroEnCurso() const = 0;
    // The record of that key, a bout of the board's kind still marked running
    // on the area, takes the area's journal as its continuation would count
    // it (over the area's judges); the board's own bout and tally are as they
    // were afterwards.
    // False when this board cannot count such a bout. Throws ErrorBase.
    virtual bool AsentarActa(qint32 registro) = 0;
    // An input of the station that deleted rows of the area went into the journal.
    virtual void DiarioBorrado(qint16 area) { Q_UNUSED(area) }
    // The journal table made anew has read whose each area's journal is
    // and written none yet (RehacerDiario): what another station commits
    // from here on must not be undone by it.
    virtual void TablaNuevaLeida() {}

    BaseDatos& base_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    Sonidos& sonidos_;
    const Sesion& sesion_;
    const FuenteTiempo& tiempo_;
    qint64 escrita_ = -1; // when the last input made here went in (time source's ms); -1: none yet
    DiarioFallos diario_;

private:
    class Escritura;

    // Whether another bout may take the board's place now (the gate's questions).
    bool PermitirOtroCombate(const QString& pregunta, qint16 destino);
    // Leaves the bouts under way of these boards interrupted, all or none:
    // their records in one transaction, then each board stops its bout. False,
    // every bout as it was and the failure in the lasting notice, when a
    // record cannot be written.
    bool DejarCombates(const std::vector<MotorMarcador*>& marcadores);
    // The station's board that counts a running bout of that kind: this one
    // first; none when none is open.
    MotorMarcador* AsentadorDe(qint16 tipo);
    // The rows of the area's journal that are another bout's than propio,
    // still marked running, go to its record; why not when they cannot.
    // Inside the caller's transaction: nothing is told.
    std::optional<Rehuso> EntregarDiario(qint16 area, qint32 propio);
    // Tells it: in a box, or as the timed notice (an activation); kept
    // instead while a RehusoRetenido is alive.
    void Rehusar(const Rehuso& rehuso, bool enCaja);
    // The area's journal was emptied and is that bout's from now on: the
    // queue knows, and each board's tally reads it afresh.
    void Vaciado(qint16 area, const DuenoDiario& dueno);
    // The station's other boards with a bout under way on the board's area or
    // on destino, into otros; false, told, when one of them cannot be left now.
    bool OtrosEnCurso(qint16 destino, std::vector<MotorMarcador*>& otros);
    // One beat.
    void Latir();
    void ContarAviso(EstadoMotor& e);
    // Tells it at once: in a box, or as the timed notice.
    void DecirRehuso(const Rehuso& rehuso, bool enCaja);

    // The bout the station's mark names for this board (0: none).
    void MarcarCombate(qint32 registro);
    // A start whose commit's answer was lost: the record it added, if it went
    // in, is taken back in one transaction (its row, and the area's journal
    // owner and marks while they are still that record's), unless a station
    // runs that bout since. Throws ErrorBase, still to be found out.
    void RetirarInicioIncierto();
    // Whether no such start waits to be found out (it is tried now); false,
    // the failure in the lasting notice, while it cannot be.
    bool InicioResuelto();
    // Whether the bout the station's mark names is still this board's, asked
    // before anything of it is written or tallied: its mark held without a
    // break since it was checked, or taken anew and the database still
    // giving the area's journal to its record, still running. Another
    // station took it (its mark held there, or the journal or record no
    // longer its): the board stops it (CombateTomado). False also while the
    // mark waits to be taken again (one of the station's own lost sessions
    // still holds it), or while a mark taken anew waits to be checked
    // (comprobar false: a beat whose slice the reopening took leaves the
    // check to the next): its inputs wait at the station. A mark the board
    // still holds for a bout it no longer runs (saved, left, or followed by
    // a start of its own, its answer perhaps lost: that start moved the
    // journal) is let go at the next beat and checks nothing. Throws
    // ErrorBase, the failure that kept the mark from being taken among them.
    bool CombatePropio(bool comprobar = true);
    // The board stops a bout another station took, writing nothing over it;
    // the inputs made for it are set aside (ColaDiario::ApartarDiario), and
    // the operator is told, naming the area and the bout, once the beat or
    // command is over.
    void CombateTomado();
    // Carries over what the journal table made anew here set aside when it
    // was cut after its swap; a failure leaves it to the next beat.
    void TerminarTablaApartada();
    // What a journal table made anew, here or on another station, set aside
    // when cut after its swap goes over (DiarioFallos::TerminarTablaNueva):
    // before anything empties or writes an area's journal anew, so that no
    // row of it reaches a bout it is not of. Throws ErrorBase.
    void LlevarApartadas();
    // CambiarDiario, what was set aside carried over already.
    bool Cambiar(const CambioDiario& cambio);
    // Why a step is refused when the journal is in use by the bout of that
    // kind, area and number: running on another station (enOtra), or needing
    // its kind of scoreboard to take its rows.
    static Rehuso RehusoDiarioDe(qint16 tipo, qint16 area, qint32 numero, bool enOtra);

    ColaDiario cola_;
    VigiaBase vigia_;
    std::optional<BaseDatos::EsperasAcotadas> acotadas_; // while a bout is under way
    Latido latido_;
    VistaMarcador* vista_ = nullptr;
    int preguntas_ = 0;
    RehusoRetenido* retenido_ = nullptr; // the innermost one alive
    qint32 combateMarcado_ = 0;
    // A start whose commit's answer was lost, and what it wrote.
    struct InicioIncierto {
        qint16 area = 0;
        DuenoDiario dueno; // the record it added
        bool vaciado = false; // the journal was emptied with it
        std::function<void()> devolver;
    };
    std::optional<InicioIncierto> inicioIncierto_;
    quint64 tomaVerificada_ = 0; // the taking of that mark found to be the board's own
    bool tablaApartada_ = false; // the journal table made anew here was cut after its swap
};

} // namespace zeplar
