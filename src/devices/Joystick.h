#pragma once

#include <QtCore/QString>

#include <array>

namespace zeplar {

// Result codes of a position read.
constexpr qint32 kJoystickConectado = 0;     // the device answered
constexpr qint32 kJoystickDesconectado = 167; // no device at the id, or it was unplugged

// Joysticks are addressed by ids 0 to 15. A device that appears takes the lowest
// free id and keeps it while it stays plugged in.
constexpr int kIdsJoystick = 16;

// Axis positions run from 0 to 65535 (a released stick rests in the middle);
// the hat reads hundredths of a degree clockwise from forward, 65535 centred.
constexpr quint32 kEjeCentrado = 32767;
constexpr quint32 kPovCentrado = 65535;
constexpr quint32 kEjeMaximo = 65535;

// What the record's size and flags fields hold after a device enumeration.
constexpr quint32 kTamanoPosicionJoystick = 52;
constexpr quint32 kDevolverTodo = 255; // six axes, hat and buttons

// The position record of one device: thirteen unsigned 32-bit fields in this
// order. Bit n - 1 of dwButtons is button number n (1 to 32).
struct PosicionJoystick {
    quint32 dwSize = 0;
    quint32 dwFlags = 0;
    quint32 dwXpos = 0;
    quint32 dwYpos = 0;
    quint32 dwZpos = 0;
    quint32 dwRpos = 0;
    quint32 dwUpos = 0;
    quint32 dwVpos = 0;
    quint32 dwButtons = 0;
    quint32 dwButtonNumber = 0;
    quint32 dwPOV = 0;
    quint32 dwReserved1 = 0;
    quint32 dwReserved2 = 0;

    static constexpr int kCampos = 13;
    // The fields in record order.
    std::array<quint32, kCampos> Campos() const
    {
        return {dwSize, dwFlags, dwXpos, dwYpos, dwZpos, dwRpos, dwUpos, dwVpos, dwButtons, dwButtonNumber, dwPOV,
                dwReserved1, dwReserved2};
    }
    // A device that is not there: every button released, sticks in the middle,
    // hat centred. Size and flags stay as they are.
    void Soltar()
    {
        dwXpos = dwYpos = dwZpos = dwRpos = dwUpos = dwVpos = kEjeCentrado;
        dwButtons = dwButtonNumber = 0;
        dwPOV = kPovCentrado;
        dwReserved1 = dwReserved2 = 0;
    }
};

// What a capabilities read tells of the device at an id: its product id (0
// when there is none), its buttons and its axes.
struct CapacidadesJoystick {
    quint16 wPid = 0;
    quint16 wNumButtons = 0;
    quint16 wNumAxes = 0;
};

// The joysticks and gamepads plugged into this computer.
class DispositivosJoystick {
public:
    virtual ~DispositivosJoystick() = default;
    // How many ids the system supports.
    virtual int CantidadIds() = 0;
    // The capabilities of the device at the id; all zero when none is there.
    virtual void LeerCapacidades(int id, CapacidadesJoystick& capacidades) = 0;
    // The position of the device at the id, its result code returned: 0, or 167
    // with the record released (never another device's state) when no device is there.
    // Size and flags are not written.
    virtual qint32 LeerPosicion(int id, PosicionJoystick& posicion) = 0;
};

// The binary digits of the value taken as unsigned, most significant first,
// padded on the left with "0" to the length; never cut.
QString EnteroABinario(quint32 valor, int largo);
// "Connetcted" for 0, "Unplugged" for 167, "Unknown" for any other code.
QString TextoEstadoJoystick(qint32 codigo);
// The path with a separator at its end ("/" added unless it ends in "/" or "\").
QString AgregarBarra(const QString& ruta);
// Button index b (0 to 31: button number b + 1) is down in the mask.
bool BotonPulsado(quint32 botones, int indice);

// The model of a device: its product id read as a signed 16-bit number (49686
// gives -15850); 0 means no device.
qint16 CodigoModelo(quint16 producto);
// The photo file of a model: "Gamepad" + the code as six digits (a negative
// code keeps its minus sign) + ".jpg".
QString NombreFotoGamepad(qint16 modelo);
// That file in the image folder.
QString RutaFotoGamepad(const QString& carpetaImagenes, qint16 modelo);

} // namespace zeplar
