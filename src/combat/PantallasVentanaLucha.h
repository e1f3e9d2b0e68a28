#pragma once

#include "app/EntornoVentanas.h"
#include "scoreboard/AnfitrionVentanas.h"
#include "scoreboard/ControlPantallas.h"

#include <QtCore/QObject>

class QAbstractButton;

namespace zeplar {

class frmcomcom;

// The combat scoreboard's public displays: the extended scoreboard, the
// next-bouts board and the team board, made on demand for this scoreboard, and
// its Tv, Extended and TvLe buttons wired to the display control.
class PantallasVentanaLucha : public QObject, public BotonesPantallas {
    Q_OBJECT
public:
    PantallasVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno);

    ControlPantallas& control() { return control_; }
    AnfitrionVentanas& anfitrion() { return anfitrion_; }
    // The team frame's TvLe button, once the frame is built.
    void ConectarTvLe(QAbstractButton* TvLe);

    // ---- BotonesPantallas ----
    bool ExtendidaEncendida() const override;
    void ColorearExtendida(bool encendida) override;
    bool TvEncendida() const override;
    void ColorearTv(bool encendida) override;
    void TraerAlFrente() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Hacer(void (ControlPantallas::*accion)());

    frmcomcom& ventana_;
    EntornoVentanas entorno_;
    AnfitrionVentanas anfitrion_;
    ControlPantallas control_;
    QAbstractButton* TvLe_ = nullptr;
};

// The combat scoreboard's display windows by name.
NombresPantallas NombresPantallasLucha();

} // namespace zeplar
