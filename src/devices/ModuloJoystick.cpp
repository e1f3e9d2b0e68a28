/*
 * Forwards each read to the device interface and keeps its result in the public records, which
 * pollers read right after calling Sondear or LeerModelo.
 */
#include "devices/ModuloJoystick.h"

#include "devices/JoysticksSdl.h"

namespace zeplar {

ModuloJoystick::ModuloJoystick(std::unique_ptr<DispositivosJoystick> dispositivos)
    : dispositivos_(std::move(dispositivos))
{
}

int ModuloJoystick::UltimoId()
{
    return dispositivos_->CantidadIds();
}

qint16 ModuloJoystick::LeerModelo(int id)
{
    dispositivos_->LeerCapacidades(id, CapacidadJoystick);
    // CodigoModelo turns the product id into a model code; a missing device gives product 0.
    return CodigoModelo(CapacidadJoystick.wPid);
}

qint32 ModuloJoystick::Sondear(int id)
{
    ResultadoJoystick = dispositivos_->LeerPosicion(id, EstadoJoystick);
    return ResultadoJoystick;
}

quint32 ModuloJoystick::BotonesLeidos() const
{
    return ResultadoJoystick == kJoystickConectado ? EstadoJoystick.dwButtons : 0;
}

void ModuloJoystick::PrepararSondeos()
{
    EstadoJoystick.dwSize = kTamanoPosicionJoystick;
    EstadoJoystick.dwFlags = kDevolverTodo;
}

ModuloJoystick& ModuloJoystickPrograma()
{
    // Created at first use and kept for the life of the program.
    static ModuloJoystick modulo(std::make_unique<JoysticksSdl>());
    return modulo;
}

} // namespace zeplar
