#pragma once

#include "devices/Joystick.h"

#include <array>
#include <optional>

namespace zeplar::pruebas {

// Joysticks a test plugs in, presses and unplugs by hand. An id without a
// device reads as the real layer reads it: product 0, result 167, released.
class JoysticksDePrueba : public DispositivosJoystick {
public:
    struct Mando {
        quint16 producto = 0;
        quint16 botones = 12;
        quint16 ejes = 2;
        PosicionJoystick posicion;
    };

    // Plugs a device in at the id, every button up and the sticks in the middle.
    Mando& Conectar(int id, quint16 producto, quint16 botones = 12, quint16 ejes = 2)
    {
        Mando mando{producto, botones, ejes, {}};
        mando.posicion.Soltar();
        return *(mandos[size_t(id)] = mando);
    }
    void Desconectar(int id) { mandos[size_t(id)].reset(); }
    // The buttons down, as a mask (bit b for button index b).
    void PonerBotones(int id, quint32 botones) { mandos[size_t(id)]->posicion.dwButtons = botones; }
    PosicionJoystick& Posicion(int id) { return mandos[size_t(id)]->posicion; }

    int CantidadIds() override { return kIdsJoystick; }
    void LeerCapacidades(int id, CapacidadesJoystick& capacidades) override
    {
        const Mando* mando = Buscar(id);
        capacidades = mando ? CapacidadesJoystick{mando->producto, mando->botones, mando->ejes} : CapacidadesJoystick{};
    }
    qint32 LeerPosicion(int id, PosicionJoystick& posicion) override
    {
        ++lecturas;
        const Mando* mando = Buscar(id);
        if (!mando) {
            posicion.Soltar();
            return kJoystickDesconectado;
        }
        const quint32 tamano = posicion.dwSize;
        const quint32 banderas = posicion.dwFlags;
        posicion = mando->posicion;
        posicion.dwSize = tamano;
        posicion.dwFlags = banderas;
        return kJoystickConectado;
    }

    std::array<std::optional<Mando>, kIdsJoystick> mandos;
    int lecturas = 0;

private:
    const Mando* Buscar(int id) const
    {
        if (id < 0 || id >= kIdsJoystick || !mandos[size_t(id)])
            return nullptr;
        return &*mandos[size_t(id)];
    }
};

// The default model 12339 (Genius): buttons 4 and 5 add or step red, 1 takes
// red back, 11 clears red; 6 and 7 blue, 2 takes blue back, 10 clears blue.
constexpr quint16 kModeloGenius = 12339;

// The mask of one button number (1 to 32) held down.
constexpr quint32 MascaraBoton(int numero)
{
    return 1u << (numero - 1);
}

} // namespace zeplar::pruebas
