#pragma once

#include "app/EntornoVentanas.h"
#include "ui/VentanaPantalla.h"
#include "devices/EnlaceVentana.h"
#include "forms/CopiaPantallaFormas.h"
#include "forms/InstantaneaFormas.h"

#include <array>

class QFrame;
class QLabel;
class QTimer;

namespace zeplar {

class EtiquetaAjustada;
class Framej;

// The forms display's design size, twips.
inline constexpr int kAnchoPantallaFormas = 18060;
inline constexpr int kAltoPantallaFormas = 11025;

// The forms scoreboard's public display: the area, the round, the form, the
// level, both competitors with their pictures, every judge's frame with the
// red and blue scores of both rounds and the total, the two vote counts and
// the verdict. It copies the scoreboard every half second while a round runs
// and when the scoreboard asks (the names and the round too, as its
// activation does); the judges' scores and the votes only between rounds.
// The winner's vote count blinks, the pre-arranged bout shows its clock and
// the performing side instead, the judges' frames take a new random order at
// each layout (their figures never touching, however small), and it closes
// itself once a running bout has held the scoreboard's clock stopped for the
// area's minutes (the stopped periods add up; the pauses between rounds and
// bouts do not count). A closed scoreboard leaves it showing its last picture.
class frmforcom2 : public VentanaPantalla {
    Q_OBJECT
public:
    frmforcom2(const EntornoVentanas& entorno, EnlaceVentana<FuentePantallaFormas> marcador, QWidget* padre = nullptr);
    ~frmforcom2() override;

    void Activar() override;
    QSize TamanoMinimo() const override;
    // Copies the scoreboard's state.
    void Mostrar_Datos();
    // The half-second refresh (Timer4) and the blink step (Timer1).
    void Tic();
    void Parpadear();

    const VistaPantallaFormas& vista() const { return vista_; }

    QString TipoN;
    QString izquierda;
    bool Sen = false;

    EtiquetaAjustada* Area;
    EtiquetaAjustada* Forma;
    EtiquetaAjustada* Ronda;
    EtiquetaAjustada* CompetidorAzul;
    EtiquetaAjustada* CompetidorRojo;
    QLabel* ImagenAzul;
    QLabel* ImagenRojo;
    EtiquetaAjustada* ScoreAk;
    EtiquetaAjustada* ScoreRk;
    EtiquetaAjustada* Nivel;
    EtiquetaAjustada* Reloj;
    EtiquetaAjustada* ffallo;
    std::array<Framej*, kJuecesPantalla> MarcoJuez{};
    std::array<EtiquetaAjustada*, kJuecesPantalla> Tita{}, Titr{}, Azulk{}, Rojok{}, Azul2{}, Rojo2{}, Azul3{}, Rojo3{};
    std::array<QFrame*, kJuecesPantalla> Line1{};
    std::array<Framej*, kJuecesPantalla> Bj{};
    std::array<QLabel*, kJuecesPantalla> Image1{};
    QTimer* Timer4;
    QTimer* Timer1;

protected:
    void Disponer() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Construir();
    void ConstruirJuez(int i);
    void LeerAjustes();
    void CargarImagenPantallaFormas(qint16 color);
    void AjustarMarcosPantallaFormas();
    void MostrarMarcosPantallaFormas();
    void ColorearDecisionesPantallaFormas();
    void MostrarRelojPantallaFormas(qint16 modo);
    void MostrarVista();
    // Both names and the round (the tie-break's word in a tie-break) as the board has them.
    void CopiarParejaYRonda();
    // The strips, figures and line of judge i's frame at the frame's size.
    void DisponerJuez(int i);

    EnlaceVentana<FuentePantallaFormas> marcador_;
    InstantaneaFormas ultima_;
    VistaPantallaFormas vista_;
    qint16 UltimoJuez = 2;
    bool JuecesOcultos = false;
    bool pantallaBlanca_ = false;
    int TopeCierre = 0;        // seconds
    qint64 ContadorCierre = 0; // milliseconds counted towards it
};

} // namespace zeplar
