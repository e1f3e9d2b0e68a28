#pragma once

#include "devices/MapaJoystick.h"

#include <QtCore/QList>

#include <array>
#include <optional>

namespace zeplar {

class BaseDatos;
class ModuloJoystick;

// One new press of a judge's button: its index (0 for button number 1) and the
// first of the eight actions, in action order, whose map names it (none when no
// action does).
struct PulsacionJuez {
    int boton = 0;
    std::optional<AccionJoystick> accion;

    bool operator==(const PulsacionJuez&) const = default;
};

// The judges' joysticks as a scoreboard sees them: judge i uses the device at
// id i. Per judge it keeps the eight button maps of its device's model and an
// arm flag per scanned button, and turns each poll of a judge's device into its
// new presses: a button acts on the first poll that sees it down while armed,
// and is armed again once a poll sees it up. So a held button is one press, a
// button held since before the bout acts at the first scan, and a judge whose
// device is absent or unplugged never presses anything.
//
// A scoreboard calls Detectar when it loads its area or starts monitoring, and
// Sondear for each judge from its poll timers (a few ms, Qt::PreciseTimer),
// telling whether a bout runs or monitoring is on; it then applies each
// press's action in order.
class BotonesJueces {
public:
    static constexpr int kJueces = 5;  // judges 0 to 4
    static constexpr int kBotones = 12; // highest button index scanned: button numbers 1 to 13
    static constexpr int kIntervaloSondeo = 4; // milliseconds between two polls of a judge's device

    explicit BotonesJueces(ModuloJoystick& joysticks);

    // Arms every scanned button of judges 0 to the last judge (the others'
    // stay disarmed), reads which ids hold a device and loads the map of each
    // present device from id 0 to the last judge. A judge whose device is
    // absent keeps the map it had. Which of the ids 0 to 4 hold a device
    // (an indicator each). The map query may throw ErrorBase.
    std::array<bool, kJueces> Detectar(BaseDatos& base, int ultimoJuez);
    // Detectar for a scoreboard: a map query that fails is told to the operator
    // and the devices still show, each judge keeping the map it had.
    std::array<bool, kJueces> DetectarAvisando(BaseDatos& base, int ultimoJuez);
    // The arming step of the detection alone.
    void Armar(int ultimoJuez);
    // Loads the judge's map from the model of the device at its id: eight zeros
    // for a model without a row.
    void CargarBotones(BaseDatos& base, int juez);

    // Polls the judge's device. While a bout runs or monitoring is on, its new
    // presses in button order; otherwise the device is read and nothing changes.
    QList<PulsacionJuez> Sondear(int juez, bool activo);
    // The new presses in one polled button mask.
    QList<PulsacionJuez> NuevasPulsaciones(int juez, quint32 botones);

    const BotonesAcciones& Mapa(int juez) const { return mapas_[size_t(juez)]; }
    void PonerMapa(int juez, const BotonesAcciones& mapa) { mapas_[size_t(juez)] = mapa; }
    bool Armado(int juez, int boton) const { return armados_[size_t(juez)][size_t(boton)]; }
    // The first action, in action order, whose map names the button index.
    std::optional<AccionJoystick> PrimeraAccion(int juez, int boton) const;

private:
    ModuloJoystick& joysticks_;
    std::array<BotonesAcciones, kJueces> mapas_{};
    std::array<std::array<bool, kBotones + 1>, kJueces> armados_{};
};

} // namespace zeplar
