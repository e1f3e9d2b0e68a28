#pragma once

#include "scoreboard/PantallasPublicas.h"

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Mensajero;
struct Sesion;

// The public display windows of one scoreboard, by window name. A scoreboard
// without a team board leaves its name empty.
struct NombresPantallas {
    QString extendida; // the extended scoreboard
    QString proximos;  // the next-bouts board
    QString equipos;   // the team-match board
    QString llave;     // the bracket board
};

// What the control asks of the program's windows. A window that is not loaded
// is loaded hidden when it is placed or made the popup's target.
class AnfitrionPantallas {
public:
    virtual ~AnfitrionPantallas() = default;
    virtual bool Visible(const QString& nombre) const = 0;
    // Loads the window (hidden) when needed and places it on the display monitor.
    virtual void Colocar(const QString& nombre) = 0;
    // Shows it, not modal, and lets its activation run; false when it found
    // no room on the operator's screen (nothing shown).
    virtual bool Mostrar(const QString& nombre) = 0;
    // Makes an open window copy again what it copies when it becomes active.
    virtual void Reactivar(const QString& nombre) = 0;
    // Unloads every window of that name.
    virtual void Descargar(const QString& nombre) = 0;
    // Whether there is a monitor besides the operator's for the displays.
    virtual bool HayMonitorPublico() const = 0;
    // Loads it when needed and opens the main window's display popup on it.
    virtual void MenuPantalla(const QString& nombre) = 0;
};

// The scoreboard's display buttons, as the control sees them.
class BotonesPantallas {
public:
    virtual ~BotonesPantallas() = default;
    // Green (on) or the off colour.
    virtual bool ExtendidaEncendida() const = 0;
    virtual void ColorearExtendida(bool encendida) = 0;
    virtual bool TvEncendida() const = 0;
    virtual void ColorearTv(bool encendida) = 0;
    // The focus goes back to the scoreboard.
    virtual void TraerAlFrente() = 0;
};

// The scoreboard's control of its public displays: the station's switch of the
// extended screen (Tv, stored in maeparusu.parpex and held in the session), the
// Extended button that shows or closes the extended scoreboard, the team board's
// button, their right-press menus, and the refresh the rounds call. What the
// program opens by itself follows the stored switch as it stands (a change of
// it counts at once) and needs a monitor besides the operator's; what the
// operator opens shows on the operator's screen too (the host keeps it clear
// of the scoreboard). It knows the displays by name only, so the combat and the
// forms scoreboards share it.
class ControlPantallas : public PantallasPublicas {
public:
    ControlPantallas(BaseDatos& base, Sesion& sesion, const FuenteTextos& textos, Mensajero& mensajero,
                     NombresPantallas nombres, AnfitrionPantallas& anfitrion, BotonesPantallas& botones);

    // ---- PantallasPublicas ----
    bool Disponible() const override { return true; }
    // -1: the program shows the extended scoreboard (an open one copies the
    // names and the round again) while the station's stored switch is on and
    // there is a monitor for it. 0 closes every display while the extended
    // screen is in use.
    void Refrescar(qint16 modo) override;
    void ColorearBotones() override { ColorearBotonTv(); }
    // With the extended screen and the next-bouts option in use, the next-bouts board closes.
    void IniciarRound() override;
    void OtraPareja() override;

    void RefrescarPantallas(qint16 modo) { Refrescar(modo); }
    // Tv green while the station's stored switch is 1.
    void ColorearBotonTv();
    void PulsarExtended();
    void PulsarTv();
    void PulsarTvLe();
    // The right button pressed on each of the three buttons.
    void MenuExtended();
    void MenuTv();
    void MenuTvLe();

    const NombresPantallas& nombres() const { return nombres_; }

private:
    bool EnUso() const;
    // Shows a display the operator asked for; without room beside his window he is told.
    bool MostrarPedida(const QString& nombre);
    // The station's stored switch (parpex) is 1; the session's value when it cannot be read.
    bool InterruptorGuardado() const;
    // Places and shows the extended scoreboard, or makes an open one copy again.
    void MostrarExtendida();
    void CerrarTodas();
    void GuardarInterruptor(qint16 valor);

    BaseDatos& base_;
    Sesion& sesion_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    NombresPantallas nombres_;
    AnfitrionPantallas& anfitrion_;
    BotonesPantallas& botones_;
};

} // namespace zeplar
