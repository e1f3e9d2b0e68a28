#pragma once

#include "app/EntornoVentanas.h"
#include "combat/InstantaneaLucha.h"
#include "combat/TableroEquipos.h"
#include "ui/VentanaPantalla.h"
#include "devices/EnlaceVentana.h"

#include <array>

class QFrame;
class QTimer;

namespace zeplar {

class EtiquetaAjustada;
class Framej;

// The team-match board for the audience: the area, the two sides with the
// judges in favour over the series (the leader's number blinking) and one
// frame per bout coloured by who won it. It copies the scoreboard's team frame
// each time it becomes active.
class frmcomcom3 : public VentanaPantalla {
    Q_OBJECT
public:
    frmcomcom3(const EntornoVentanas& entorno, EnlaceVentana<FuentePantallaLucha> marcador, QWidget* padre = nullptr);

    void Activar() override;
    void Mostrar_Datos();
    void MostrarMarcosCombate();
    // The blink step (Timer1).
    void Parpadear();

    QString izquierda;
    qint16 Sen = 0;
    qint16 MaxLe = 4;

    EtiquetaAjustada* Sistema;
    EtiquetaAjustada* Area;
    QFrame* ScoreR;
    QFrame* ScoreA;
    EtiquetaAjustada* CompetidorRojo;
    EtiquetaAjustada* CompetidorAzul;
    EtiquetaAjustada* ScoreRk;
    EtiquetaAjustada* ScoreAk;
    std::array<Framej*, kCombatesEquipo> MarcoCombate{};
    std::array<EtiquetaAjustada*, kCombatesEquipo> Azulk{}, Dp{}, Rojok{};
    QTimer* Timer1;

protected:
    void Disponer() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Construir();

    EnlaceVentana<FuentePantallaLucha> marcador_;
};

} // namespace zeplar
