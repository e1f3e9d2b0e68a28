#pragma once

#include "devices/Joystick.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <array>
#include <optional>

namespace zeplar {

class ModuloJoystick;
class Sonidos;

// What both gamepad testers share for the whole program: the Z axis and the hat
// at the last poll of either, and the flags that arm each sound. A sound plays
// once per press (or move) for whichever tester sees it first.
struct EstadoProbadores {
    qint32 UltimoEjeZ = -2000;
    qint32 UltimoPOV = -1;
    bool SonidoEjeZ = false;
    bool SonidoPOV = false;
    std::array<bool, 32> SonidoBoton{};
    // By axis box (0: X and Y, 1: R and U) and zone (0 first axis low, 1 first
    // axis high, 2 second axis low, 3 second axis high).
    std::array<std::array<bool, 4>, 2> SonidoEje{};
};

// The program's one tester state.
EstadoProbadores& EstadoProbadoresPrograma();

// A device the tester lists: its id, its model and the entry's text.
struct EntradaJoystick {
    int id = 0;
    qint16 modelo = 0;
    QString texto;
};

// How one of the 32 button shapes shows.
enum class EstadoBoton {
    NoDisponible, // beyond the device's buttons: light grey
    Suelto,       // grey
    Pulsado,      // red
};

// What one poll of a gamepad tester does, for one tester window: the button
// shapes, the press and release of each button, the number a press writes
// into the focused action box, the sounds and their arm flags, the Z gauge, the
// hat arrow and the two axis crosses. The window only shows the result.
class SondeoProbador {
public:
    // Sounds are "s0.wav" to "s8.wav", "sX.wav", "Up.wav", "Dn.wav", "Ax.wav" and
    // "XY.wav" in the sound folder.
    SondeoProbador(ModuloJoystick& joysticks, EstadoProbadores& compartido, Sonidos& sonidos,
                   const QString& carpetaSonidos);

    // At the window's loading: the last Z and hat are forgotten (both testers'),
    // and the shapes are shaded again at the next poll.
    void Iniciar();

    // The devices at ids 0 up to and including the last id, then the record's
    // size and flags for the polls.
    QList<EntradaJoystick> ListarDispositivos();

    // Assignment by pressing: on while the action box has the focus.
    void EnfocarCaja(int caja);
    void DesenfocarCaja();
    bool AsignandoPorPulsacion() const { return Sen; }
    int CajaEnfocada() const { return PB; }

    // One poll of the device at the id (-1 for none). The button number that the
    // focused box takes, when a new press of an available button was seen (the
    // highest of that poll).
    std::optional<qint16> Sondear(int id);

    EstadoBoton Boton(int indice) const { return botones_[size_t(indice)]; }
    // The hat arrow shown: 0 up to 7 clockwise, none when the hat is centred.
    std::optional<int> Flecha() const { return flecha_; }
    // The Z needle in whole degrees (50 at 0, 130 at 65535); none before the first poll.
    std::optional<int> AnguloAguja() const { return angulo_; }

    // Pure rules of the display.
    static int AnguloEjeZ(quint32 z);
    static QPoint PosicionCruz(QSize caja, quint32 horizontal, quint32 vertical);
    static std::optional<int> DireccionPov(quint32 pov);

    // Up.wav in the normal state, Dn.wav minimised (the window was resized).
    void SonarVentana(bool minimizada);

private:
    void SombrearBotones(int id);
    std::optional<qint16> PulsarBotones(quint32 botones);
    void EjeZ(quint32 z);
    void Cruz(int caja, quint32 horizontal, quint32 vertical);
    void Zona(bool dentro, bool& armado);
    void Pov(quint32 pov);
    void Sonar(const QString& nombre);

    ModuloJoystick& joysticks_;
    EstadoProbadores& compartido_;
    Sonidos& sonidos_;
    QString carpetaSonidos_;

    int PB = 0;
    bool Sen = false;
    int sombreado_ = -1; // the id whose shading the shapes show
    std::optional<quint32> povMostrado_;
    std::array<EstadoBoton, 32> botones_;
    std::optional<int> flecha_;
    std::optional<int> angulo_;
};

} // namespace zeplar
