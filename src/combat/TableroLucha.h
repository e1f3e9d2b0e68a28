#pragma once

#include "scoreboard/DiarioFallos.h"
#include "combat/EnlacesLucha.h"
#include "combat/EstadoLucha.h"
#include "scoreboard/Grabador.h"
#include "scoreboard/LectorDiario.h"
#include "scoreboard/PantallasPublicas.h"
#include "combat/ReglasArea.h"
#include "common/Mensajero.h"

#include <QtCore/QList>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Sonidos;
class VistaLucha;
struct Sesion;

// The four counter buttons of warnings and penalty points.
enum class ContadorLucha { AdvertenciasRojo, AdvertenciasAzul, PuntosRojo, PuntosAzul };

// The combat scoreboard's rules without its window: the area's rules, the
// judge-input journal and its tally, warnings and penalty points, the decision of
// the bout and its verdict, disqualification and abandonment, the one-second tick
// and idleness. It works on one EstadoLucha; a window shows that state and
// forwards its controls' events here, a test drives it with journal rows alone.
// Calls into what is built later (rounds and clock, brackets, devices, team
// match, displays, recorder) go through interfaces that do nothing until set.
//
// Database failures: the area's rules and the load throw ErrorBase to their
// caller; a journal row that cannot be written waits for the next tick (with a
// notice) instead of being lost; a tally that cannot be read keeps the counters
// and the tick then skips its decision and its record.
class TableroLucha {
public:
    // Mouse buttons as the handlers receive them.
    static constexpr qint16 kIzquierdo = 1;
    static constexpr qint16 kDerecho = 2;
    static constexpr qint16 kMedio = 4;

    TableroLucha(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                 const Sesion& sesion);
    TableroLucha(const TableroLucha&) = delete;
    TableroLucha& operator=(const TableroLucha&) = delete;

    EstadoLucha& estado() { return e_; }
    const EstadoLucha& estado() const { return e_; }
    BaseDatos& base() { return base_; }
    AreaLucha& area() { return area_; }
    VistaLucha* vista() const { return vista_; }

    void PonerVista(VistaLucha* vista) { vista_ = vista; }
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
    // A "Generic" text.
    QString Generico(const QString& clave) const;

    // ---- Load, activation, idleness, unload ----
    // The load's steps that are not the window's, each run on its own: a step
    // that fails is reported and the next one runs.
    void Cargar();
    // A bracket board may have handed a bout over ("Viene de llave").
    void Activar();
    void AsegurarRondaInicial();
    void MovimientoRaton() { e_.Kto = 0; }
    bool Inactiva() const { return e_.TimeOff > 0 && e_.Kto >= e_.TimeOff * 60; }
    // The one-second tick: tally, decision, the running bout's record, idleness.
    // True when the window is to close now (idle).
    bool Tic();
    // The idle tick between bouts; true when the window is to close now.
    bool TicInactividad();
    // Whether the window may close: asks while a bout runs (and the window is not
    // idle); a refusal keeps the bout, its round and the round's recording.
    bool PuedeCerrar();
    // The window closes: the area is free, the displays close, the ticks stop.
    void Descargar();
    // F1: the bracket search, then that bracket's next bout.
    void BuscarLlave();
    // TxtCat: the bracket number right-aligned in three characters, "-" and
    // its category's name (none when no category has that code).
    void NombrarCategoria();

    // ---- Area rules ----
    void CargarAreaLucha();
    void Terminologia();
    void ElegirArea(qint16 area);
    void ElegirModalidad(qint32 modalidad);
    void ElegirRondas(qint16 rondas);
    void ElegirSistema(qint16 sistema);
    // The judges' devices: 0 phones and mouse, 1 joysticks.
    void ElegirDispositivo(qint16 dispositivo);
    void CambiarFinal(bool final);
    // The settings button: closes the displays, shows the area settings, reloads.
    void AjustesArea();

    // ---- Journal ----
    void RegistrarFalloLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round, qint16 color,
                             qint16 puntos);
    void LimpiarFallosLucha();
    // Whether the area's journal has no row.
    bool DiarioVacio();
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
    // Rows written but waiting for the database.
    int Pendientes() const { return int(pendientes_.size()); }

    // ---- Tally ----
    // False when the journal could not be read: the counters stay as they were.
    bool RecalcularFallosLucha();
    void MostrarMensajeLucha(const QString& texto, qint16 segundos);
    void TicMensaje();

    // ---- Warnings and penalty points ----
    void PulsarContador(ContadorLucha contador, qint16 boton);

    // ---- Decision and verdict ----
    void CalcularResultadoLucha();
    void ActualizarFalloLucha();
    QString Fallo(qint16 rojo, qint16 azul);
    void ColorearJuecesLucha();
    void RestablecerJuecesLucha();
    // MsgPtoYes (true) and MsgPtoNo.
    void ConfirmarPunto(bool si);
    // Reset between bouts, disqualification while a round runs.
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
    void FinalizarRoundLucha();

    // Asks a "Generic" text ("?#" breaks the line); the state is shown first.
    Respuesta Preguntar(const QString& clave, Botones botones, Icono icono);
    // A question or the end of a round is under way: nothing that asks or ends a
    // round may start inside it.
    bool Ocupado() const { return preguntas_ > 0 || finalizando_; }

private:
    qint16 Espera();
    void Avisar(const QString& clave);
    // Runs a step of the load; a database failure is reported and the load goes on.
    template <typename Accion>
    void Paso(Accion paso);
    bool VaciarPendientes();
    std::array<QString, kJuecesLucha> Ids() const;
    qint32 Cuenta(ContadorLucha contador) const;
    void Alerta(const FilaFallo& fila);
    void SeleccionarRondas(qint16 rondas);
    void ContarJueces(qint16& rojo, qint16& azul) const;
    void DecidirPorJueces();
    void DecidirPuntoDeLucha();
    void TerminarPorTope();
    // The golden point's question: true for Yes; No starts the judges again.
    bool PreguntarPuntoDeOro(const QString& clave);
    // The bout is decided: the end sound, the end of the round, the data frame and the idle count.
    void TerminarCombate();
    bool NombraGanador() const;
    // Takes the which-competitor answer: sets the code and shows the notices; false
    // when nothing was chosen.
    bool Excluir(qint16 codigoAmbos, qint16 codigoRojo, qint16 codigoAzul, const QString& texto);
    void DeshacerPuntosJueces();
    QString Sonido(const char* archivo) const;

    BaseDatos& base_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    Sonidos& sonidos_;
    const Sesion& sesion_;
    AreaLucha area_;
    DiarioFallos diario_;
    LectorDiario lector_;
    SumasLucha sumas_;
    EstadoLucha e_;
    VistaLucha* vista_ = nullptr;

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

    QList<FilaFallo> pendientes_;
    int preguntas_ = 0;
    bool finalizando_ = false;
};

} // namespace zeplar
