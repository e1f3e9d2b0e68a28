/*
 * Turns the raw button masks read through ModuloJoystick into edge-detected presses per judge.
 * Detectar arms the buttons, scans the device ids, loads the maps of present judges and then
 * prepares polling; Sondear reads one device and hands the mask to NuevasPulsaciones, which
 * updates the arm flags and looks each press's action up through PrimeraAccion. The maps and arm
 * flags are the state shared by these steps.
 */
#include "devices/BotonesJueces.h"

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "devices/ModuloJoystick.h"

namespace zeplar {

namespace {

bool EsJuez(int juez)
{
    return juez >= 0 && juez < BotonesJueces::kJueces;
}

} // namespace

BotonesJueces::BotonesJueces(ModuloJoystick& joysticks) : joysticks_(joysticks) {}

std::array<bool, BotonesJueces::kJueces> BotonesJueces::Detectar(BaseDatos& base, int ultimoJuez)
{
    Armar(ultimoJuez);
    std::array<bool, kJueces> presentes{};
    const int ultimoId = joysticks_.UltimoId();
    // Every id the module reports is scanned, possibly above 4; an id beyond the judges neither
    // loads a map nor sets an indicator.
    for (int id = 0; id <= ultimoId; ++id) {
        const bool presente = joysticks_.LeerModelo(id) != 0;
        if (presente && id <= ultimoJuez && EsJuez(id))
            CargarBotones(base, id);
        if (EsJuez(id))
            presentes[size_t(id)] = presente;
    }
    // Polling is prepared only after every model has been read.
    joysticks_.PrepararSondeos();
    return presentes;
}

std::array<bool, BotonesJueces::kJueces> BotonesJueces::DetectarAvisando(BaseDatos& base, int ultimoJuez)
{
    try {
        return Detectar(base, ultimoJuez);
    } catch (const ErrorBase& error) {
        base.AvisarError(error.error(), error.clase());
    }
    std::array<bool, kJueces> presentes{};
    for (int id = 0; id < kJueces; ++id)
        presentes[size_t(id)] = joysticks_.LeerModelo(id) != 0;
    joysticks_.PrepararSondeos();
    return presentes;
}

void BotonesJueces::Armar(int ultimoJuez)
{
    for (int juez = 0; juez < kJueces; ++juez)
        armados_[size_t(juez)].fill(juez <= ultimoJuez);
}

void BotonesJueces::CargarBotones(BaseDatos& base, int juez)
{
    if (!EsJuez(juez))
        return;
    mapas_[size_t(juez)] = BotonesDelModelo(base, joysticks_.LeerModelo(juez));
}

QList<PulsacionJuez> BotonesJueces::Sondear(int juez, bool activo)
{
    joysticks_.Sondear(juez);
    // While inactive the arm flags are left as they were, so a button still armed and held down
    // when activity resumes acts at the first active poll.
    if (!activo)
        return {};
    return NuevasPulsaciones(juez, joysticks_.BotonesLeidos());
}

QList<PulsacionJuez> BotonesJueces::NuevasPulsaciones(int juez, quint32 botones)
{
    QList<PulsacionJuez> pulsaciones;
    if (!EsJuez(juez))
        return pulsaciones;
    auto& armados = armados_[size_t(juez)];
    // kBotones is inclusive: indices 0 to 12.
    for (int boton = 0; boton <= kBotones; ++boton) {
        bool& armado = armados[size_t(boton)];
        // A button seen up re-arms; one seen down acts only if armed and is then disarmed.
        // Example: a button held over three polls yields one press, at the first.
        if (!BotonPulsado(botones, boton)) {
            armado = true;
            continue;
        }
        if (!armado)
            continue;
        armado = false;
        pulsaciones.append({boton, PrimeraAccion(juez, boton)});
    }
    return pulsaciones;
}

std::optional<AccionJoystick> BotonesJueces::PrimeraAccion(int juez, int boton) const
{
    const BotonesAcciones& mapa = mapas_[size_t(juez)];
    for (int accion = 0; accion < kAccionesJoystick; ++accion)
        if (mapa[size_t(accion)] != 0 && mapa[size_t(accion)] == boton + 1)
            return AccionJoystick(accion);
    return std::nullopt;
}

} // namespace zeplar
