#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/MarcadorEstado.h"
#include "combat/InstantaneaLucha.h"
#include "combat/TableroLucha.h"
#include "combat/VistaLucha.h"

#include <QtWidgets/QWidget>
#include <array>
#include <functional>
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
class TiempoMonotono;
class EdicionNumerica;
class EtiquetaAjustada;
class Framej;
class GrabacionLucha;
class LlavesCombate;
class ProveedorGrabadora;
class Sonidos;

// The live sparring scoreboard of the station's area. Its rules live in a
// TableroLucha; the window shows that state after every event and forwards its
// controls' events to it. Controls carry the names other windows know them by;
// the controls of one judge are arrays indexed by the judge (0 to 3).
class frmcomcom : public QWidget, public MarcadorEstado<EstadoLucha>, public VistaLucha, public FuentePantallaLucha {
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
    // Shows the state as it stands.
    void MostrarEstado();
    // What the timers run: the one-second tick (Timer4), the idle tick between
    // bouts (TimerA) and the temporary message's (TimerT).
    void TicSegundo();
    void TicInactividad();
    void TicMensaje();

    // ---- Marcador ----
    QWidget* VentanaMarcador() override { return this; }
    QString TipoCompetencia() const override { return QStringLiteral("C"); }
    QString Nom_Pre() const override { return tablero_.estado().Nom_Pre; }
    QString Nom_Arb() const override { return tablero_.estado().Nom_Arb; }
    qint16 SistemaArea() const override { return tablero_.estado().SistemadeLucha; }
    void Cargar_Imagen(qint16 color) override;
    bool TvEncendida() const override;
    void ColorearExtendida(bool encendida) override;
    void VolverDeLlave() override;

    // ---- FuentePantallaLucha (and ColorearExtendida above) ----
    InstantaneaLucha Instantanea() const override;
    std::array<FilaEquipo, kFilasEquipo> FilasEquipo() override;
    PantallasVentanaLucha& pantallas() { return *pantallas_; }
    EquiposVentanaLucha& equipos() { return *equipos_; }

    // ---- VistaLucha ----
    void Refrescar() override { MostrarEstado(); }
    void TraerAlFrente() override;
    QString PreguntarCompetidor(const QString& accion) override;
    void Pitar() override;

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

    QTimer* Timer4;
    QTimer* TimerA;
    QTimer* TimerT;
    QTimer* Tcron; // the round clock: fires at its next whole second
    QTimer* TimerV; // the recorder's delayed stop and renames

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    // The arrangement at every resize (frmcomcomDisposicion.cpp).
    void resizeEvent(QResizeEvent* evento) override;
    EstadoLucha& EstadoMarcador() override { return tablero_.estado(); }
    const EstadoLucha& EstadoMarcador() const override { return tablero_.estado(); }
    void MostrarMarcador() override { MostrarEstado(); }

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
    void Cargar();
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
    // Runs an event's work on the rules; a database failure is told; the state is shown after.
    void Hacer(const std::function<void()>& accion);
    void AbrirPuntajeManual(qint16 color);
    void ActivarLuego();
    void CerrarPorInactividad();
    void Teclear(int tecla);
    QString Generico(const char* clave) const;

    EntornoVentanas entorno_;
    std::unique_ptr<Sonidos> sonidos_;
    TableroLucha tablero_;
    DispositivosVentanaLucha* dispositivos_ = nullptr;
    PantallasVentanaLucha* pantallas_ = nullptr;
    EquiposVentanaLucha* equipos_ = nullptr;
    std::unique_ptr<LlavesCombate> llaves_;
    std::unique_ptr<TiempoMonotono> tiempo_;
    std::unique_ptr<EsperaVentana> espera_;
    std::unique_ptr<RondasTablero> rondas_;
    std::unique_ptr<BotonGrabadora> grabadora_;
    std::unique_ptr<GrabacionLucha> grabacionLucha_;
    std::array<QString, 2> imagenMostrada_; // the picture files the boxes show
    QString textoDescalificado_; // RojaL0 and RojaL1 as designed, translated
    bool cargada_ = false;
    bool activando_ = false;
    bool cerrarSinPreguntar_ = false;
};

} // namespace zeplar
