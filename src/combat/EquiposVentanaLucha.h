#pragma once

#include "app/EntornoVentanas.h"
#include "combat/EnlacesLucha.h"
#include "combat/PartidasEquipo.h"

#include <QtCore/QObject>
#include <array>

class QRadioButton;

namespace zeplar {

class BotonColor;
class EtiquetaAjustada;
class frmcomcom;

// The combat scoreboard's team-match frame PanCom and its bout button: the bout
// in progress is chosen with a radio button, the judges' splits of the series
// and their totals are shown and reset, and TvLe opens the team board.
class EquiposVentanaLucha : public QObject, public EquiposLucha {
    Q_OBJECT
public:
    EquiposVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno);

    // ---- EquiposLucha ----
    bool Disponible() const override { return true; }
    void Preparar(bool enEquipos, qint16 combateNumero) override;

    // The frame's rows read afresh (MostrarResultadosEquipo).
    std::array<FilaEquipo, kFilasEquipo> MostrarResultadosEquipo();
    void RotularBotonCombate(qint16 combate);
    void DesmarcarCombatesEquipo();
    // The frame is open: the bout button is hidden meanwhile.
    bool Abierto() const;

    // The handlers of the frame's controls.
    void PulsarBotonCombate();
    void ElegirCombate(int indice);
    void PulsarOk();
    void PulsarCancel();
    void PulsarReset();

    std::array<QRadioButton*, 6> ComRb{};
    std::array<BotonColor*, kFilasEquipo> ComRoj{}, ComEmp{}, ComAzu{};
    BotonColor* TvLe;
    BotonColor* BotonOk;
    BotonColor* BotonCancel;
    BotonColor* BotonReset;

private:
    void Construir();
    void Marcar(int indice);
    void CerrarTablero();
    PartidasEquipo partidas() const;

    frmcomcom& ventana_;
    EntornoVentanas entorno_;
};

} // namespace zeplar
