#pragma once

#include "app/EntornoVentanas.h"
#include "combat/InstantaneaLucha.h"
#include "combat/TableroLucha.h"
#include "combat/VistaLucha.h"
#include "scoreboard/RelojMarcha.h"
#include "scoreboard/VentanaDeMarcador.h"
#include "ui/ZonaCubrible.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;

namespace zeplar {

class BotonColor;
class BotonGrabadora;
class CuadroTexto;
class DispositivosVentanaLucha;
class EquiposVentanaLucha;
class PantallasVentanaLucha;
class EsperaVentana;
class RondasTablero;
class EdicionNumerica;
class EtiquetaAjustada;
class Framej;
class GrabacionLucha;
class LlavesCombate;
class ProveedorGrabadora;
class Sonidos;

// The live sparring scoreboard of the station's area. Its rules live in a
// TableroLucha, the engine that runs its heartbeat; the window is the shell
// both scoreboards share (VentanaDeMarcador) with the controls of this board:
// it shows the rules' state and sends its controls' events to them as
// commands. Controls carry the names other windows know them by; the controls
// of one judge are arrays indexed by the judge (0 to 3).
class frmcomcom : public VentanaDeMarcador, public VistaLucha, public FuentePantallaLucha, public ZonaCubrible {
    Q_OBJECT
public:
    frmcomcom(const EntornoVentanas& entorno, std::unique_ptr<Sonidos> sonidos, QWidget* padre = nullptr);
    ~frmcomcom() override;

    // The one scoreboard, brought to the front (made when none is open).
    static frmcomcom* Mostrar(const EntornoVentanas& entorno);

    TableroLucha& tablero() { return tablero_; }
    // The judges' joysticks, the area settings and the phones' codes.
    DispositivosVentanaLucha& dispositivos() { return *dispositivos_; }
    RondasTablero& rondas() { return *rondas_; }
    // The screen recording of the rounds, by the program's recorders unless others are given.
    BotonGrabadora& grabadora() { return *grabadora_; }
    void PonerGrabadoras(ProveedorGrabadora& grabadoras);

    // ---- Marcador ----
    QString TipoCompetencia() const override { return QStringLiteral("C"); }
    QString Nom_Pre() const override { return tablero_.estado().Nom_Pre; }
    QString Nom_Arb() const override { return tablero_.estado().Nom_Arb; }
    qint16 SistemaArea() const override { return tablero_.estado().SistemadeLucha; }
    void Cargar_Imagen(qint16 color) override;
    bool TvEncendida() const override;
    void ColorearExtendida(bool encendida) override;

    // ---- FuentePantallaLucha (and ColorearExtendida above) ----
    InstantaneaLucha Instantanea() const override;
    std::array<FilaEquipo, kFilasEquipo> FilasEquipo() override;
    PantallasVentanaLucha& pantallas() { return *pantallas_; }
    EquiposVentanaLucha& equipos() { return *equipos_; }

    // ---- VistaLucha (the shell answers what any board's engine asks) ----
    void Refrescar() override { VentanaDeMarcador::Refrescar(); }
    void CerrarPorInactividad() override { VentanaDeMarcador::CerrarPorInactividad(); }
    void Pitar() override { VentanaDeMarcador::Pitar(); }
    void TraerAlFrente() override { VentanaDeMarcador::TraerAlFrente(); }
    QString PreguntarCompetidor(const QString& accion) override;

    // ---- Controls ----
    // Judge frames by judge: MarcoJuez1, MarcoJuez2, MarcoJuez0, MarcoJuez3.
    std::array<Framej*, kJuecesLucha> MarcoJuez{};
    std::array<QLabel*, 6> IdJue{};
    std::array<EtiquetaAjustada*, kJuecesLucha> R1p{}, A1p{}, Rpe{}, Ape{}, Rtp{}, Atp{};
    std::array<EtiquetaAjustada*, kJuecesLucha> Titr{}, Tita{}, Lp1{}, Lp2{}, Lp3{};
    std::array<QFrame*, kJuecesLucha> Line1{};
    std::array<QLabel*, kJuecesLucha> Bj{};
    std::array<BotonColor*, kJuecesLucha> InfoAut{}, Gjonoff{};

    QFrame* ScoreR;
    QFrame* ScoreA;
    BotonColor* CompetidorRojoBoton;
    BotonColor* CompetidorAzulBoton;
    QLabel* ImagenRojo;
    QLabel* ImagenAzul;
    EtiquetaAjustada* ScoreRk;
    EtiquetaAjustada* ScoreAk;
    Framej* FraAdvRoj;
    Framej* FraAdvAzu;
    Framej* FraPtoRoj;
    Framej* FraPtoAzu;
    BotonColor* SumAdvRoj;
    BotonColor* SumAdvAzu;
    BotonColor* SumPtoRoj;
    BotonColor* SumPtoAzu;
    BotonColor* TotPtoRoj;
    BotonColor* TotPtoAzu;
    EtiquetaAjustada* LabelP5;

    BotonColor* ffallo;
    BotonColor* RojaL0;
    BotonColor* RojaL1;
    BotonColor* Tom;
    BotonColor* Msg;
    Framej* MsgPtoFra;
    EtiquetaAjustada* MsgPtoTxt;
    BotonColor* MsgPtoYes;
    BotonColor* MsgPtoNo;
    EtiquetaAjustada* Reloj;
    QLabel* TempEtiqueta;

    Framej* Pdatos;
    QComboBox* CmbMod;
    QComboBox* CmbAre;
    QComboBox* Rondas;
    EdicionNumerica* Ronda;
    EdicionNumerica* Control;
    EdicionNumerica* LlaveNumero;
    EdicionNumerica* GrupoNumero;
    QCheckBox* FinalCasilla;
    QComboBox* Sistema;
    QComboBox* Dispositivo;
    CuadroTexto* TxtCatCuadro;

    QFrame* MarcoBarra;
    std::array<BotonColor*, 8> Boton{}; // Boton1 to Boton8
    QFrame* Pbotones;
    BotonColor* Tv;
    BotonColor* Extended;
    BotonColor* Nueva_Llave;
    BotonColor* SoundOnOff;
    BotonColor* WebCam;
    BotonColor* Monitorear;
    BotonColor* Asignar;
    BotonColor* InitCron;
    Framej* PanCom;
    BotonColor* BotonCombate;

    QTimer* Tcron; // the round clock's display: fires at its next whole second
    QTimer* TimerV; // the recorder's delayed stop and renames

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The outer column of the left score group, from the window's edge to its
    // big score and from its competitor's name down to its counters: the
    // competitor's picture and nothing to press.
    QRect ParteCubrible() const override;
    // The arrangement at every resize (frmcomcomDisposicion.cpp).
    void resizeEvent(QResizeEvent* evento) override;

    // ---- The shell's steps ----
    void CargarTablero() override;
    bool ActivarTablero() override { return tablero_.Activar(); }
    void MostrarTablero() override;
    bool PuedeCerrarTablero() override;
    void DescargarTablero() override;
    void GuardarAlTerminar() override { tablero_.GuardarAlTerminar(); }
    void TeclaF1() override;
    void TeclaF5() override;

private:
    void Construir();
    void ConstruirJuez(int juez, const char* nombreMarco, int izquierda, int arriba);
    void ConstruirMarcadores();
    void ConstruirDatos();
    void ConstruirBarras();
    // The controls the arrangement places, and the pass that places them (frmcomcomDisposicion.cpp).
    QList<QWidget*> ControlesDispuestos() const;
    void Disponer();
    void Conectar();
    // The input fields read dark on white, whatever the board's own colours.
    void CamposLegibles();
    // The tool buttons under the clock say what they do, in the station's language.
    void RotularHerramientas();
    // Rounds, clock, stored bouts and pictures (frmcomcomRondas.cpp).
    void ConectarRondas();
    void MostrarRondas();
    bool FiltrarRondas(QObject* objeto, QEvent* evento);
    // The screen recording: WebCam and TimerV (frmcomcomGrabacion.cpp).
    void ConectarGrabacion(ProveedorGrabadora& grabadoras);
    void MostrarGrabacion();
    // Boton7: chooses a stored bout in the bout history, or continues the loaded one.
    void PulsarBoton7();
    void AjustarReloj();
    void ElegirImagen(qint16 color);
    void LlenarSelectores();
    void RotularBotonesLucha();
    void AplicarColoresLucha();
    void PrepararMarcosJuecesLucha();
    void MostrarSelectores();
    void MostrarBotones();
    void MostrarMarcos();
    void MostrarContadores();
    void AbrirPuntajeManual(qint16 color);

    std::unique_ptr<Sonidos> sonidos_;
    TiempoMonotono tiempo_;
    TableroLucha tablero_;
    DispositivosVentanaLucha* dispositivos_ = nullptr;
    PantallasVentanaLucha* pantallas_ = nullptr;
    EquiposVentanaLucha* equipos_ = nullptr;
    std::unique_ptr<LlavesCombate> llaves_;
    std::unique_ptr<EsperaVentana> espera_;
    std::unique_ptr<RondasTablero> rondas_;
    std::unique_ptr<BotonGrabadora> grabadora_;
    std::unique_ptr<GrabacionLucha> grabacionLucha_;
    std::array<QString, 2> imagenMostrada_; // the picture files the boxes show
    QString textoDescalificado_; // RojaL0 and RojaL1 as designed, translated
};

} // namespace zeplar
