/*
 * Reads joysticks through SDL's raw joystick calls and keeps an array of open device handles,
 * indexed by id. Every public read goes through Dispositivo. Dispositivo starts SDL once through
 * Iniciado, then has Actualizar poll SDL, close the handles whose devices are gone and open new
 * devices into the lowest empty slots. It then returns the slot's handle. LeerCapacidades and
 * LeerPosicion copy counts, axes, buttons and the first hat from that handle into the caller's
 * records.
 */
#include "devices/JoysticksSdl.h"

#include <SDL.h>

#include <algorithm>

namespace zeplar {

namespace {

// Six axes fill the record; any axis past the sixth is never read.
constexpr int kEjes = 6; // X, Y, Z, R, U, V

quint32 PosicionEje(SDL_Joystick* joystick, int eje)
{
    // An axis the device lacks reads centred, so a two-axis pad reports Z, R, U and V at rest.
    if (eje >= SDL_JoystickNumAxes(joystick))
        return kEjeCentrado;
    // SDL gives -32768 to 32767, and adding 32768 maps that to 0..65535: -32768 becomes 0, 0
    // becomes 32768 and 32767 becomes 65535.
    return quint32(int(SDL_JoystickGetAxis(joystick, eje)) + 32768);
}

// The first hat in hundredths of a degree clockwise from forward.
quint32 PosicionPov(SDL_Joystick* joystick)
{
    // A device without a hat reads a centred POV.
    if (SDL_JoystickNumHats(joystick) < 1)
        return kPovCentrado;
    switch (SDL_JoystickGetHat(joystick, 0)) {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return 4500;
    case SDL_HAT_RIGHT:
        return 9000;
    case SDL_HAT_RIGHTDOWN:
        return 13500;
    case SDL_HAT_DOWN:
        return 18000;
    case SDL_HAT_LEFTDOWN:
        return 22500;
    case SDL_HAT_LEFT:
        return 27000;
    case SDL_HAT_LEFTUP:
        return 31500;
    // Any other value, SDL_HAT_CENTERED included, reads centred.
    default:
        return kPovCentrado;
    }
}

} // namespace

JoysticksSdl::~JoysticksSdl()
{
    // If SDL never started or failed, no handle was opened and the subsystem is not quit.
    if (estado_ != Estado::Iniciado)
        return;
    for (SDL_Joystick*& joystick : ranuras_)
        if (joystick) {
            // Handles are closed before the subsystem quits, and each slot is cleared as it
            // closes.
            SDL_JoystickClose(joystick);
            joystick = nullptr;
        }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool JoysticksSdl::Iniciado()
{
    // Only the first call tries to start SDL. A failure is kept as Fallido and never retried, so
    // later calls only report the state.
    if (estado_ == Estado::SinIniciar) {
        // Gamepads are read while the operator works in another window, and SDL
        // leaves the program's own signal handling alone.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Every device through the system's joystick driver, numbered as the
        // device reports its buttons.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        // The hints are set first so that they are in place when the subsystem starts.
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
            // With events ignored, device state comes only from the SDL_JoystickUpdate call in
            // Actualizar.
            SDL_JoystickEventState(SDL_IGNORE);
            estado_ = Estado::Iniciado;
        } else
            estado_ = Estado::Fallido;
    }
    return estado_ == Estado::Iniciado;
}

void JoysticksSdl::Actualizar()
{
    // SDL's state is refreshed first, so the attachment flags and the device list below reflect
    // the latest plugs and unplugs.
    SDL_JoystickUpdate();
    // Detached handles are closed before the scan, so their slots are free for the devices opened
    // below.
    for (SDL_Joystick*& joystick : ranuras_)
        if (joystick && !SDL_JoystickGetAttached(joystick)) {
            SDL_JoystickClose(joystick);
            joystick = nullptr;
        }
    const int cantidad = SDL_NumJoysticks();
    for (int indice = 0; indice < cantidad; ++indice) {
        // Devices are matched by instance id, which stays fixed while a device is attached, not by
        // device index, which shifts when another device leaves.
        const SDL_JoystickID instancia = SDL_JoystickGetDeviceInstanceID(indice);
        const bool conocido = std::any_of(ranuras_.begin(), ranuras_.end(), [instancia](SDL_Joystick* joystick) {
            return joystick && SDL_JoystickInstanceID(joystick) == instancia;
        });
        if (conocido)
            continue;
        const auto libre = std::find(ranuras_.begin(), ranuras_.end(), nullptr);
        // With every slot taken, the remaining devices stay unopened until a slot frees on a later
        // call.
        if (libre == ranuras_.end())
            return;
        *libre = SDL_JoystickOpen(indice);
    }
}

SDL_Joystick* JoysticksSdl::Dispositivo(int id)
{
    // The range check comes first, so an out-of-range id returns none without starting SDL.
    if (id < 0 || id >= kIdsJoystick || !Iniciado())
        return nullptr;
    // Each read refreshes the slots, so a device plugged in since the last read is already usable
    // here.
    Actualizar();
    return ranuras_[size_t(id)];
}

int JoysticksSdl::CantidadIds()
{
    return kIdsJoystick;
}

void JoysticksSdl::LeerCapacidades(int id, CapacidadesJoystick& capacidades)
{
    SDL_Joystick* joystick = Dispositivo(id);
    if (!joystick) {
        // No device gives all-zero capabilities, which makes the product id 0.
        capacidades = {};
        return;
    }
    capacidades.wPid = SDL_JoystickGetProduct(joystick);
    // A negative count, which SDL returns on error, is clamped to 0 before narrowing.
    capacidades.wNumButtons = quint16(std::max(0, SDL_JoystickNumButtons(joystick)));
    capacidades.wNumAxes = quint16(std::max(0, SDL_JoystickNumAxes(joystick)));
}

qint32 JoysticksSdl::LeerPosicion(int id, PosicionJoystick& posicion)
{
    SDL_Joystick* joystick = Dispositivo(id);
    if (!joystick) {
        posicion.Soltar();
        return kJoystickDesconectado;
    }
    quint32* ejes[kEjes] = {&posicion.dwXpos, &posicion.dwYpos, &posicion.dwZpos,
                            &posicion.dwRpos, &posicion.dwUpos, &posicion.dwVpos};
    for (int eje = 0; eje < kEjes; ++eje)
        *ejes[eje] = PosicionEje(joystick, eje);
    // Only 32 buttons fit the 32-bit mask and any others are ignored; a negative count gives no
    // loop turns.
    const int botones = std::min(SDL_JoystickNumButtons(joystick), 32);
    posicion.dwButtons = 0;
    posicion.dwButtonNumber = 0;
    for (int boton = 0; boton < botones; ++boton)
        if (SDL_JoystickGetButton(joystick, boton)) {
            // For example, pressing the buttons at indices 0 and 2 gives dwButtons 5 (binary 101)
            // and dwButtonNumber 2.
            posicion.dwButtons |= 1u << boton;
            ++posicion.dwButtonNumber;
        }
    posicion.dwPOV = PosicionPov(joystick);
    // dwSize and dwFlags keep whatever the caller set; only the read fields are written.
    posicion.dwReserved1 = posicion.dwReserved2 = 0;
    return kJoystickConectado;
}

} // namespace zeplar
