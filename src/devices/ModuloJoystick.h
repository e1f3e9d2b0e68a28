#pragma once

#include "devices/Joystick.h"

#include <memory>

namespace zeplar {

// The joystick records every poller shares (both testers, both scoreboards):
// the position record, the capabilities record and the result of the last
// position read, over the devices plugged in. Each poller reads the record
// within its own timer tick, right after its own read.
class ModuloJoystick {
public:
    explicit ModuloJoystick(std::unique_ptr<DispositivosJoystick> dispositivos);

    PosicionJoystick EstadoJoystick;
    CapacidadesJoystick CapacidadJoystick;
    qint32 ResultadoJoystick = kJoystickConectado;

    // The ids an enumeration runs over: 0 up to and including this number.
    int UltimoId();
    // Reads the capabilities of the id into CapacidadJoystick; its model code (0: no device).
    qint16 LeerModelo(int id);
    // Reads the position of the id into EstadoJoystick; the result goes to
    // ResultadoJoystick and is returned.
    qint32 Sondear(int id);
    // The buttons of the last read: none when it failed, so a device that is
    // gone never acts with what another device left in the record.
    quint32 BotonesLeidos() const;
    // After an enumeration: the record's size and flags for the polls that follow.
    void PrepararSondeos();

private:
    std::unique_ptr<DispositivosJoystick> dispositivos_;
};

// The program's one module, over SDL (started at its first read).
ModuloJoystick& ModuloJoystickPrograma();

} // namespace zeplar
