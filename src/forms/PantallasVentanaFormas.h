#pragma once

#include "app/EntornoVentanas.h"
#include "scoreboard/AnfitrionVentanas.h"
#include "scoreboard/ControlPantallas.h"
#include "forms/EnlacesFormas.h"
#include "forms/InstantaneaFormas.h"

#include <QtCore/QObject>

namespace zeplar {

class frmforcom;

// The forms scoreboard's public displays: its extended display and the
// next-bouts board, made on demand for this scoreboard, the Tv and Extended
// buttons wired to the shared display control (with their right-press menus),
// and the presses on the competitors' pictures. The display reads the
// scoreboard through this object, which lives as long as the scoreboard.
class PantallasVentanaFormas : public QObject,
                               public PantallaFormas,
                               public BotonesPantallas,
                               public FuentePantallaFormas {
    Q_OBJECT
public:
    PantallasVentanaFormas(frmforcom& ventana, const EntornoVentanas& entorno);

    ControlPantallas& control() { return control_; }
    AnfitrionVentanas& anfitrion() { return anfitrion_; }

    // ---- PantallaFormas ----
    bool Disponible() const override { return true; }
    // -1 shows the display on the other monitor; one already up is neither
    // placed nor shown again, it copies the new bout. 0 closes the displays.
    void Mostrar(qint16 modo) override;
    void MostrarDatos() override;
    void CerrarProximos() override;

    // ---- BotonesPantallas ----
    bool ExtendidaEncendida() const override;
    void ColorearExtendida(bool encendida) override;
    bool TvEncendida() const override;
    void ColorearTv(bool encendida) override;
    void TraerAlFrente() override;

    // ---- FuentePantallaFormas ----
    InstantaneaFormas Instantanea() const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Hacer(void (ControlPantallas::*accion)());

    frmforcom& ventana_;
    EntornoVentanas entorno_;
    AnfitrionVentanas anfitrion_;
    ControlPantallas control_;
};

// The forms scoreboard's display windows by name.
NombresPantallas NombresPantallasFormas();

} // namespace zeplar
