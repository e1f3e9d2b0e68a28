#pragma once

#include "combat/ActaCombate.h"
#include "combat/EnlacesLucha.h"
#include "combat/EsperaLucha.h"
#include "combat/RelojLucha.h"

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Sonidos;
class TableroLucha;
struct EstadoLucha;
struct Sesion;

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
    // Opens a round when the checks pass.
    void IniciarRoundLucha();

    // ---- Clock ----
    // Boton2: pause or continue the round clock (the one-second tick goes on).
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
    // Boton7 with nothing loaded: false, after telling so, when no sparring bout
    // is stored; else the key is cleared for the bout history to write.
    bool AbrirEleccionCombate();
    // Loads the stored bout of that key; false when it is no longer there.
    bool RecuperarCombateLucha(qint32 registro);
    // Boton7 on a loaded bout: its figures go back to the journal (unless the
    // area's journal is that bout's own) and its round starts again.
    void ContinuarCombate();
    // Right press on Boton7: asks, then deletes the area's stored sparring bouts.
    void BorrarCombatesArea();
    // Middle press on Boton7: asks, then makes the bout table anew, empty.
    void VaciarCombates();

    // A picture chosen for a competitor (1 red, 2 blue).
    void ElegirImagen(qint16 color, const QString& archivo);

private:
    void AbrirRound();
    void PresetReloj();
    void SeguirNombresAutomaticos();
    void LimpiarDiarioRound();
    void OlvidarTiemposMedicos();
    void MarcarArea(qint16 ocupada);
    void BarraInactiva();
    // Ends the bout: the final record (with retries the operator asks for), the
    // bracket advance, and the stage back to 0.
    void CerrarCombate();
    void GrabarFinal();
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
};

} // namespace zeplar
