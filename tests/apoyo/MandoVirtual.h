/*
 * Plugs a virtual joystick into SDL with the product, button and axis counts given and one hat. It
 * then presses its buttons, moves its axes and hat, and unplugs it on request or when destroyed.
 */
#pragma once

#include <QtCore/QtGlobal>

#include <SDL.h>

namespace zeplar::pruebas {

// A virtual device SDL treats as plugged in; unplugged when it goes.
class MandoVirtual {
public:
    MandoVirtual(quint16 producto, int botones = 12, int ejes = 2)
    {
        SDL_VirtualJoystickDesc descripcion;
        SDL_zero(descripcion);
        descripcion.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        descripcion.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        descripcion.naxes = Uint16(ejes);
        descripcion.nbuttons = Uint16(botones);
        descripcion.nhats = 1;
        descripcion.vendor_id = 0x0458;
        descripcion.product_id = producto;
        // Device indexes shift as devices come and go, so the instance id is kept and Desconectar
        // looks the index up again by it.
        const int indice = SDL_JoystickAttachVirtualEx(&descripcion);
        instancia_ = SDL_JoystickGetDeviceInstanceID(indice);
        joystick_ = SDL_JoystickOpen(indice);
    }
    ~MandoVirtual() { Desconectar(); }

    void Boton(int boton, bool abajo) { SDL_JoystickSetVirtualButton(joystick_, boton, abajo ? 1 : 0); }
    void Eje(int eje, Sint16 valor) { SDL_JoystickSetVirtualAxis(joystick_, eje, valor); }
    void Hat(Uint8 valor) { SDL_JoystickSetVirtualHat(joystick_, 0, valor); }
    bool Abierto() const { return joystick_ != nullptr; }

    void Desconectar()
    {
        // Once unplugged, further calls do nothing, so the destructor can follow an explicit call.
        if (!joystick_)
            return;
        for (int indice = 0; indice < SDL_NumJoysticks(); ++indice)
            if (SDL_JoystickGetDeviceInstanceID(indice) == instancia_)
                SDL_JoystickDetachVirtual(indice);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_JoystickID instancia_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace zeplar::pruebas
