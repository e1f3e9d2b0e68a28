#pragma once

#include "scoreboard/DiarioFallos.h"
#include "scoreboard/Grabador.h"
#include "scoreboard/EstacionMarcador.h"
#include "scoreboard/RelojMarcha.h"
#include "common/Mensajero.h"
#include "forms/AccionesJoystickFormas.h"
#include "forms/ActaFormas.h"
#include "forms/EnlacesFormas.h"
#include "forms/EstadoFormas.h"
#include "forms/ReglasFormas.h"

#include <QtCore/QList>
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
// commands, the record and its reload, the winner's advance, the one-second
// ticks and idleness. It works on one EstadoFormas; a window shows that state
// and forwards its controls' events here, a test drives it with journal rows.
// Calls into what is built later (draw, level dialog, history, joysticks,
// display, recorder) go through interfaces that do nothing until set.
//
// Database failures: a command's statement throws ErrorBase to the window,
// which tells it; a journal row that cannot be written waits for the next tick
// instead of being lost; a tally that cannot be read keeps the scores shown.
class TableroFormas {
public:
    static constexpr qint16 kIzquierdo = 1;
    static constexpr qint16 kDerecho = 2;
    static constexpr qint16 kMedio = 4;

    TableroFormas(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                  const Sesion& sesion, const FuenteTiempo& tiempo);
    TableroFormas(const TableroFormas&) = delete;
    TableroFormas& operator=(const TableroFormas&) = delete;

    EstadoFormas& estado() { return e_; }
    const EstadoFormas& estado() const { return e_; }
    BaseDatos& base() { return base_; }

    void PonerVentanas(VentanasFormas& ventanas) { ventanas_ = &ventanas; }
    void PonerJoysticks(JoysticksFormas& joysticks) { joysticks_ = &joysticks; }
    void PonerPantalla(PantallaFormas& pantalla) { pantalla_ = &pantalla; }
    void PonerGrabador(Grabador& grabador) { grabador_ = &grabador; }
    VentanasFormas& ventanas() const { return *ventanas_; }
    JoysticksFormas& joysticks() const { return *joysticks_; }
    PantallaFormas& pantalla() const { return *pantalla_; }
    Grabador& grabador() const { return *grabador_; }

    bool ModoPrueba() const;
    QString Generico(const QString& clave) const;
    // Asks a "Generic" text; the state is shown first.
    Respuesta Preguntar(const QString& clave, Botones botones, Icono icono, const QString& sufijo = {});
    // A question is under way: nothing that asks may start inside it.
    bool Ocupado() const { return preguntas_ > 0; }

    // ---- Load, activation, idleness, unload ----
    void Cargar();
    void Activar();
    void MovimientoRaton() { e_.Kto = 0; }
    // Whether the window may close: asks while a round runs unless idleness closes it.
    bool PuedeCerrar();
    void Descargar();

    // ---- Area ----
    void CargarAreaFormas();
    void ReiniciarPuntajesFormas();
    void Terminologia();
    void ElegirArea(qint16 area);
    void ElegirRondas(qint16 rondas);
    void ElegirSistema(qint16 sistema);
    void ElegirDispositivo(qint16 dispositivo);
    void CargarNivelArea();
    void GrabarNivelArea(qint16 nivel);
    // The level radio buttons (1 to 3).
    void ElegirNivel(qint16 nivel);
    // Llave, its category text and Grupo from the station's last ones (1 each by default).
    void RestaurarUltimaLlaveFormas();
    void NombrarCategoria();
    // Llave and Grupo left by the operator: remembered for the station.
    void CambiarLlave(qint16 llave);
    void CambiarGrupo(qint16 grupo);
    void RotularCompetidoresFormas();
    // No competitor pictures: the shared paths are emptied and both boxes cleared.
    void BorrarImagenesFormas();

    // ---- Journal and tally ----
    void InsertarFalloFormas(const QString& operacion, const QString& juez, qint16 round, qint16 color, double puntos);
    void LimpiarFallosFormas();
    // False when the journal could not be read: the scores stay as shown.
    bool CalcularPuntajesFormas();
    void ContarVotosFormas();
    void InfoAut(int juez);
    // A test-mode press (1 left, 2 right, 4 middle) on a judge's score of one colour and round.
    void PulsarPuntaje(int juez, qint16 color, qint16 ronda, qint16 boton);
    void PulsarAsignar();
    // A click on a judge's colour title in the direct-decision mode while a round
    // runs: the judge votes that colour (1 red, 2 blue).
    void VotarJuez(int juez, qint16 color);
    int Pendientes() const { return int(pendientes_.size()); }
    // ---- Judges' buttons and the pre-arranged bout's resets ----
    // What a judge's button press reads of the board now.
    EstadoBotonFormas EstadoBoton(int juez) const;
    // A press as the button rule answered it: the deletion first, then the row
    // (which tallies at once).
    void AplicarBotonFormas(int juez, const RespuestaBotonFormas& respuesta);
    // A reset button (1 red, 2 blue) while a round runs: every judge's rows of
    // the colour in the round give way to one row of minus level 1's cap.
    void ReiniciarColorFormas(qint16 color);

    // ---- Commands ----
    void PulsarBoton1();
    void PulsarBoton2();
    void PulsarBoton3();
    // The right press on Boton3: the next level, 1 to 3 and round again.
    void SiguienteNivel();
    void PulsarBoton4();
    void PulsarBoton5();
    void PulsarBoton6();
    void PulsarBoton7();
    void SiguienteCombateFormas();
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

    // ---- Verdict, record, advance ----
    void MostrarFalloFormas(bool visible);
    void GrabarResultadoFormas();
    void AvanzarGanadorFormas();
    // Puts the record of Registro on the board; false when there is none.
    bool RecuperarCombateFormas();

    // ---- Ticks: each true when the window is to close now (idle) ----
    bool Tic();
    bool TicInactividad();
    void TicMensaje();
    void TicCron();
    void MostrarMensajeFormas(const QString& texto, qint16 segundos);

private:
    // Marks a load under way: the selectors' handlers store nothing meanwhile.
    struct Cargando {
        explicit Cargando(bool& marca) : marca_(marca) { marca_ = true; }
        ~Cargando() { marca_ = false; }
        bool& marca_;
    };

    bool ContarInactividad(bool& activo);
    bool VerificarInicioFormas();
    void IniciarRound();
    void FinalizarRound();
    void Cerrar();
    void Reanudar();
    void NuevoCombate();
    void Alerta(int juez);
    void EscribirPendientes();
    void ArrancarCron(qint32 segundos);
    QString Sonido(const char* archivo) const;

    BaseDatos& base_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    Sonidos& sonidos_;
    const Sesion& sesion_;
    EstacionMarcador estacion_;
    AreaFormas area_;
    DiarioFallos diario_;
    ActaFormas acta_;
    RelojMarcha cron_;
    qint32 cronInicio_ = 0;  // seconds the clock showed when it started
    EstadoFormas e_;
    bool cargando_ = false;

    VentanasFormas sinVentanas_;
    JoysticksFormas sinJoysticks_;
    PantallaFormas sinPantalla_;
    Grabador sinGrabador_;
    Grabador* grabador_ = &sinGrabador_;
    VentanasFormas* ventanas_ = &sinVentanas_;
    JoysticksFormas* joysticks_ = &sinJoysticks_;
    PantallaFormas* pantalla_ = &sinPantalla_;

    QList<FilaFallo> pendientes_;
    int preguntas_ = 0;
};

} // namespace zeplar
