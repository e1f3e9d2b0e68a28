#pragma once

#include "combat/ActaCombate.h"
#include "combat/EnlacesLucha.h"
#include "combat/EsperaLucha.h"
#include "combat/EstadoLucha.h"
#include "combat/RelojLucha.h"

#include <QtSql/QSqlRecord>

#include <functional>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Sonidos;
class TableroLucha;
struct Sesion;

// The round a start opens, by the bout's stage (EtapaCombate below): round 1
// of a new bout, the one after the round last played, or, in the tie-break
// rounds, the same one again.
qint16 RondaAlIniciar(qint16 etapa, qint16 ronda, qint16 kontEmpate);

// The rounds of a sparring bout on the combat scoreboard, without a window: the
// start button and its checks, the start and end of rounds with rests,
// tie-break rounds and the golden point, pause, medical time, the round clock,
// the bout record each second and at the end, stored bouts loaded back and
// continued, the preparation of a new bout and the competitors' pictures. It
// works on the scoreboard's state; questions go through its Mensajero and the
// waits through EsperaLucha, so a whole bout runs headless.
//
// The stage of a bout (EtapaCombate): 0 the next start opens round 1 of a new
// bout, 1 regular rounds under way, 2 the regular rounds are over. It stays 2
// through the tie-break rounds, and returns to 0 (with the tie-break count)
// once a bout has ended and been saved.
//
// The bout's record is never behind: a round's start writes it, with the busy
// area and the journal cleared where the start clears it, in one transaction
// before anything runs (a refused start leaves clock, recorder, displays and
// state as they were), and gives the area's journal to it; the heartbeat
// saves it at every step of a running round; a round's end that leads to a
// rest saves it between rounds; the closing reads the whole journal again and
// writes the record, the winner's advance and the team result in one
// transaction. A bout left for another (or a close) writes its record from the
// journal as it stands, between rounds too; while the database still names it
// the journal's owner, the journal's rows go to that record again before the
// journal is emptied for another bout (MotorMarcador::CambiarDiario), by
// either board of the station, after the program's end too. A new bout's
// first save adds its own record. A closing that fails
// advances nothing: the operator may try again at once, or leave it to the
// heartbeat, which tries it at every step until it goes through; no round
// starts meanwhile.
class RondasTablero : public RondasLucha {
public:
    RondasTablero(TableroLucha& tablero, Sonidos& sonidos, const FuenteTextos& textos, const Sesion& sesion,
                  const FuenteTiempo& tiempo, EsperaLucha& espera);

    // ---- RondasLucha ----
    bool Disponible() const override { return true; }
    void ArrancarReloj() override;
    void DetenerReloj() override;
    void FinalizarRound() override;
    void GrabarCombate() override;
    void ReintentarCierre() override;
    bool CierrePendiente() const override { return cierre_.has_value(); }
    qint32 RegistroEscrito() const override { return acta_.Escrita(); }
    void GrabarDejado() override;
    bool AsentarActa(qint32 registro) override;
    void Interrumpir() override;
    void Soltar() override;
    void NuevoCombate(qint16 desdeLlave) override;
    void Cargar_Imagen(qint16 color) override;
    void BorrarImagenes() override;

    RelojLucha& reloj() { return reloj_; }

    // ---- Start and end ----
    // Boton1: starts a round (after its checks) or ends the running one.
    void PulsarBoton1();
    // Right press on Boton1: asks, then makes the journal table anew (every area's rows go).
    void VaciarDiario();
    // The checks before a start, in order; false after a refusal was shown.
    bool VerificarInicioLucha();
    // Opens a round when the checks pass: its record first, then the clock,
    // the recorder and the displays. A failure throws with all as it was.
    void IniciarRoundLucha();

    // ---- Clock ----
    // Boton2: pause or continue the round clock (the heartbeat goes on).
    void PulsarBoton2();
    // The round clock's timer: runs the seconds due.
    void TicReloj() { reloj_.Tic(); }
    // Right press on the clock: the last second, while a round is under way.
    void UltimoSegundo();
    // The clock dialog accepted: the clock shows this time from now.
    void PonerReloj(qint16 minutos, qint16 segundos);

    // Boton3: medical time for the competitor the operator names.
    void PulsarBoton3();
    // Boton6 while it reads "RESET": clears the judges' points.
    void PulsarBoton6();

    // ---- Stored bouts ----
    // Boton7 with nothing loaded, through the board's gate: tells so when no
    // sparring bout is stored; else the bout history (the step given) writes
    // the chosen record key, and that bout is loaded.
    void ElegirCombateGuardado(const std::function<void()>& historial);
    // Loads the stored bout of that key; false when it is no longer there.
    bool RecuperarCombateLucha(qint32 registro);
    // Boton7 on a loaded bout: its figures go back to the journal (unless the
    // area's journal is that bout's own) and its round starts again, or the
    // next one when it was cut between rounds.
    void ContinuarCombate();
    // Right press on Boton7: asks, then deletes the area's stored sparring bouts.
    void BorrarCombatesArea();
    // Middle press on Boton7: asks, then makes the bout table anew, empty.
    void VaciarCombates();

    // A picture chosen for a competitor (1 red, 2 blue).
    void ElegirImagen(qint16 color, const QString& archivo);

private:
    // A decided bout whose closing is still to go through, as it was decided,
    // and the board's count of journal deletions then.
    struct Cierre {
        EstadoLucha estado;
        qint64 borrados = 0;
    };

    // The round's state and its writes; false, with nothing written, when the
    // area it takes holds a bout under way on the station's other board.
    bool AbrirRound();
    // The start's writes, together: the journal cleared where the start clears
    // it (or taken from another bout), the area busy, the bout's record, a new
    // bout's its own row. False when refused (told why).
    bool GrabarInicio(bool limpiar, bool nuevo);
    void PresetReloj();
    // Stops the bout under way and readies the board for the next (a new
    // number); the area is freed for others unless another station has it.
    void Detener(bool liberarArea);
    void SeguirNombresAutomaticos();
    // The area's medical times go with its journal.
    void OlvidarTiemposMedicos(qint16 area);
    void MarcarArea(qint16 ocupada);
    // The area is busy / free again; a failure only shows in the lasting notice.
    void OcuparArea();
    void LiberarArea();
    void BarraInactiva();
    // Ends the bout: the journal read again, then record, advance and team
    // result together (with the retries the operator asks for); the stage
    // back to 0 once it went through.
    void CerrarCombate();
    void GrabarCierre(bool releer);
    // The round has ended and another follows: the record stays running, marked
    // between rounds, so a bout cut in the rest goes on with the next round.
    void GrabarDescanso();
    // The bout's record, through that writer, from the whole journal, read
    // again (what the station typed is written before); its key.
    qint32 GrabarDelDiario(ActaCombate& acta, bool descanso);
    // The record's values into the board's state, without the area's rules:
    // what a stored bout loaded back and a bout taking its journal share.
    MarcaCombate LeerActa(const QSqlRecord& fila);
    void CierreHecho();
    // A closing waits: it is tried again; when it still waits, the start is
    // refused (told, or a beep while the database is away) and true.
    bool CierreEnEspera();
    // The loaded bout is offered to be continued (again).
    void Recuperable();
    // The competitor's medical countdown, from what is left of it; what is
    // left after it is stored through the station's input queue. The
    // database's failures are the lasting notice only: the countdown runs
    // from the full time when what is left cannot be read, and what waits to
    // be stored (kept on the station's disk) is read first.
    void ContarTiempoMedico();
    QString Esperar(const QString& modo, qint16 min, qint16 seg, qint16 minReset, qint16 segReset);
    QString Generico(const char* clave) const;

    TableroLucha& t_;
    EstadoLucha& e_;
    BaseDatos& base_;
    Sonidos& sonidos_;
    const FuenteTextos& textos_;
    const Sesion& sesion_;
    EsperaLucha& espera_;
    RelojLucha reloj_;
    ActaCombate acta_;
    std::optional<Cierre> cierre_;
};

} // namespace zeplar
