#pragma once

#include "devices/Joystick.h"

#include <array>

struct _SDL_Joystick;

namespace zeplar {

// The joysticks through SDL's raw joystick interface (never its game-controller
// mapping, which renumbers the buttons the stored maps name). SDL starts at the
// first call, not with the program, and reads the devices also while another
// program has the focus. Each call lets SDL take in what changed first: a device
// that appears takes the lowest free id and keeps it while attached; one that is
// unplugged frees its id, which then reads as released. SDL queues no joystick
// events, so nothing piles up between reads.
class JoysticksSdl : public DispositivosJoystick {
public:
    JoysticksSdl() = default;
    ~JoysticksSdl() override;
    JoysticksSdl(const JoysticksSdl&) = delete;
    JoysticksSdl& operator=(const JoysticksSdl&) = delete;

    int CantidadIds() override;
    void LeerCapacidades(int id, CapacidadesJoystick& capacidades) override;
    qint32 LeerPosicion(int id, PosicionJoystick& posicion) override;

    // False when SDL's joystick support could not start: every id then reads as empty.
    bool Iniciado();

private:
    // Takes in the devices plugged in or out since the last call; the device at the id, or none.
    _SDL_Joystick* Dispositivo(int id);
    void Actualizar();

    enum class Estado { SinIniciar, Iniciado, Fallido };
    Estado estado_ = Estado::SinIniciar;
    std::array<_SDL_Joystick*, kIdsJoystick> ranuras_{};
};

} // namespace zeplar
