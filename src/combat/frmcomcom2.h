#pragma once

#include "app/EntornoVentanas.h"
#include "combat/CopiaPantallaLucha.h"
#include "combat/InstantaneaLucha.h"
#include "ui/VentanaPantalla.h"
#include "devices/EnlaceVentana.h"

#include <array>

class QLabel;
class QTimer;

namespace zeplar {

class BotonColor;
class EtiquetaAjustada;
class Framej;

// The extended scoreboard for the audience: every second it copies the combat
// scoreboard's scores, counters, clock, judges' totals, verdict and notices;
// its activation (also when the scoreboard takes a new pair) copies the names
// and the round. It blinks the winner's score (both show again once it stops),
// shows the countdown across its lower part, places the judges in a random
// order (or hides them), and closes itself after the area's minutes of stopped
// clock. A closed scoreboard leaves it showing its last picture.
class frmcomcom2 : public VentanaPantalla {
    Q_OBJECT
public:
    frmcomcom2(const EntornoVentanas& entorno, EnlaceVentana<FuentePantallaLucha> marcador, QWidget* padre = nullptr);
    ~frmcomcom2() override;

    void Activar() override;
    // One copy of the scoreboard (CopiarMarcadorPantalla).
    void Copiar();
    // The one-second tick (Timer4) and the blink step (Timer1).
    void Tic();
    void Parpadear();

    const CopiaPantallaLucha& copia() const { return copia_; }
    const AjustesPantallaLucha& ajustes() const { return ajustes_; }

    QString izquierda;
    qint16 Topjueces = 3;

    EtiquetaAjustada* Area;
    EtiquetaAjustada* Reloj;
    EtiquetaAjustada* Ronda;
    EtiquetaAjustada* CompetidorAzul;
    EtiquetaAjustada* CompetidorRojo;
    EtiquetaAjustada* RojaL0;
    EtiquetaAjustada* RojaL1;
    QLabel* ImagenAzul;
    QLabel* ImagenRojo;
    EtiquetaAjustada* SumPtoAzu;
    EtiquetaAjustada* SumAdvAzu;
    EtiquetaAjustada* ScoreAk;
    EtiquetaAjustada* ScoreRk;
    EtiquetaAjustada* SumAdvRoj;
    EtiquetaAjustada* SumPtoRoj;
    BotonColor* LFA;
    BotonColor* LAA;
    BotonColor* LAR;
    BotonColor* LFR;
    EtiquetaAjustada* ffallo;
    std::array<Framej*, kJuecesLucha> MarcoJuez{};
    std::array<EtiquetaAjustada*, kJuecesLucha> Atp{}, Dp{}, Rtp{};
    std::array<Framej*, kJuecesLucha> Bj{};
    std::array<QLabel*, kJuecesLucha> Image1{};
    BotonColor* Tiempo;
    QTimer* Timer4;
    QTimer* Timer1;

protected:
    void Disponer() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Construir();
    void LeerAjustes();
    void Mostrar();
    void MostrarJueces();
    void CargarImagenCompetidor(qint16 color);

    EnlaceVentana<FuentePantallaLucha> marcador_;
    InstantaneaLucha ultima_;
    AjustesPantallaLucha ajustes_;
    CopiaPantallaLucha copia_;
    CierrePantallaLucha cierre_;
    bool FaseParpadeo = false;
};

} // namespace zeplar
