#pragma once

#include "app/EntornoVentanas.h"
#include "devices/InterfacesMarcador.h"
#include "forms/DisposicionFormas.h"
#include "forms/EnlacesFormas.h"
#include "forms/InterfacesTableroFormas.h"
#include "forms/TableroFormas.h"
#include "scoreboard/VentanaDeMarcador.h"
#include "ui/ZonaCubrible.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTimer;

namespace zeplar {

class BotonColor;
class BotonGrabadora;
class GrabacionFormas;
class ProveedorGrabadora;
class CuadroTexto;
class DispositivosVentanaFormas;
class EdicionNumerica;
class EtiquetaAjustada;
class Framej;
class PantallasVentanaFormas;
class Sonidos;
struct InstantaneaFormas;
class TiempoMonotono;

// The live forms scoreboard of the station's area. Its rules live in a
// TableroFormas, whose state it shows after every event and at every beat of
// the rules' heartbeat; its controls send the rules commands, and it lays them
// out for its size. What both scoreboard windows share (load, activation,
// close, idle close, keys, the lasting database notice, the bracket windows'
// reads and writes) is its base's. Controls carry the names other windows know
// them by; a judge's controls are arrays indexed by the judge (0 to 4).
class frmforcom : public VentanaDeMarcador,
                  public VentanasFormas,
                  public AreaDelMarcador,
                  public JuecesDelMarcador,
                  public PuntajesDelTablero,
                  public SorteoDelTablero,
                  public ZonaCubrible {
    Q_OBJECT
public:
    frmforcom(const EntornoVentanas& entorno, std::unique_ptr<Sonidos> sonidos, QWidget* padre = nullptr);
    ~frmforcom() override;

    // The one scoreboard, brought to the front (made when none is open).
    static frmforcom* Mostrar(const EntornoVentanas& entorno);

    TableroFormas& tablero() { return tablero_; }
    const TableroFormas& tablero() const { return tablero_; }

    // ---- Marcador: what the forms board answers of its own ----
    QString TipoCompetencia() const override { return QStringLiteral("F"); }
    QString Nom_Pre() const override { return tablero_.estado().NomPre; }
    QString Nom_Arb() const override { return tablero_.estado().NomArb; }
    qint16 SistemaArea() const override { return SistemadeFormas(); }
    void Cargar_Imagen(qint16 color) override;
    bool TvEncendida() const override;
    void ColorearExtendida(bool encendida) override;

    // ---- VentanasFormas: the windows its commands open ----
    void BuscarLlave() override;
    bool HistorialDisponible() const override { return true; }
    qint32 ElegirCombate() override;
    void EditarCompetidor(qint16 color) override;
    void EnfocarCompetidor(qint16 color) override;
    void AjustesArea() override;
    void CodigosTelefonos() override;
    void MostrarImagen(qint16 color) override;

    // ---- The bracket board, the ranking by average (frmforcomLlaves.cpp) ----
    bool TableroLlaveDisponible() const override { return true; }
    void AbrirTableroLlave() override;
    bool RankingDisponible() const override { return true; }
    void AbrirRanking() override;
    bool LlaveEnUso() override;
    // ---- Pictures, display switches, the public display (frmforcomPantallas.cpp) ----
    // A picture chosen for a colour (1 red, 2 blue): stored for every station, then
    // shown; no file clears it.
    void ElegirImagen(qint16 color, const QString& archivo);
    InstantaneaFormas Instantanea() const;
    PantallasVentanaFormas& pantallas() { return *pantallas_; }

    // ---- AreaDelMarcador, JuecesDelMarcador ----
    void RecargarArea() override;
    int CantidadJueces() const override { return tablero_.estado().Maxjueces + 1; }

    // ---- The dialogs it opens, its mouse inputs and the judges' joysticks ----
    bool SorteoDisponible() const override { return true; }
    bool AbrirSorteo(QString& forma) override;
    bool NivelesDisponible() const override { return true; }
    qint16 ElegirNivel() override;
    // PuntajesDelTablero and SorteoDelTablero: what the dialogs read and tell.
    qint16 AreaTablero() const override;
    qint16 RondaTablero() const override;
    double Pmf() const override;
    double Ptf() const override;
    qint16 SistemadeFormas() const override;
    qint16 Maxjueces() const override;
    QString IdJuez(int juez) const override;
    double PuntajeRonda(int juez, qint16 color) const override;
    QString TituloNivel(int nivel) const override;
    bool TableroEnPantalla() const override;
    qint16 RondasTablero() const override;
    void PonerFormaSorteada(const QString& nombre) override;
    // A double click on a vote count (1 red, 2 blue): the judges' scores of the
    // colour typed in.
    void AbrirPuntajeManual(qint16 color);
    DispositivosVentanaFormas& dispositivos() { return *dispositivos_; }

private:
    void PrepararEntradas();
    DispositivosVentanaFormas* dispositivos_ = nullptr;

public:

    // ---- Controls ----
    std::array<Framej*, kJuecesFormas> MarcoJuez{};
    std::array<QLabel*, kJuecesFormas> IdJue{};
    std::array<EtiquetaAjustada*, kJuecesFormas> Titr{}, Tita{}, Rojo1{}, Azul1{}, Rojo2{}, Azul2{}, Rojo3{}, Azul3{};
    std::array<QFrame*, kJuecesFormas> Line1{};
    std::array<QLabel*, kJuecesFormas> Bj{};
    std::array<BotonColor*, kJuecesFormas> InfoAut{}, Gjonoff{};

    QFrame* ScoreR;
    QFrame* ScoreA;
    BotonColor* CompetidorRojoBoton;
    BotonColor* CompetidorAzulBoton;
    QLabel* ImagenRojo;
    QLabel* ImagenAzul;
    EtiquetaAjustada* ScoreRk;
    EtiquetaAjustada* ScoreAk;
    BotonColor* LpRstRoj;
    BotonColor* LpRstAzu;
    BotonColor* BtnEqu;
    EtiquetaAjustada* Reloj;
    BotonColor* ffallo;
    BotonColor* Tom;
    BotonColor* Msg;

    QComboBox* Sistema;
    QComboBox* Dispositivo;
    CuadroTexto* TxtCatCuadro;
    Framej* Pdatos;
    QComboBox* CmbAre;
    QComboBox* Rondas;
    EdicionNumerica* Ronda;
    EdicionNumerica* Control;
    QCheckBox* FinalCasilla;
    BotonColor* NomPre;
    BotonColor* NomArb;
    BotonColor* FormaBoton;
    Framej* Pdatos1;
    EdicionNumerica* LlaveNumero;
    EdicionNumerica* GrupoNumero;
    Framej* FrmNivel;
    std::array<QRadioButton*, 3> OptNiv{};
    BotonColor* Nivel;
    std::array<BotonColor*, 7> Boton{}; // Boton1 to Boton7
    QFrame* Pbotones;
    BotonColor* Tv;
    BotonColor* Extended;
    BotonColor* Nueva_Llave;
    BotonColor* WebCam;
    BotonColor* Monitorear;
    BotonColor* Asignar;

    // Shows the pre-arranged bout's clock every second while it runs; the time
    // is the rules' clock's.
    QTimer* Tcron;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Where no control stands nor the verdict, the notices, the level or the
    // clock show: at the default size beside three judges' frames, between
    // the vote counters with five.
    QRect ParteCubrible() const override;
    void resizeEvent(QResizeEvent* evento) override;

    // ---- VentanaDeMarcador ----
    void CargarTablero() override;
    bool ActivarTablero() override;
    void MostrarTablero() override;
    bool PuedeCerrarTablero() override;
    void DescargarTablero() override;
    void GuardarAlTerminar() override;
    void TeclaF1() override;
    void TeclaF5() override;

private:
    void ConectarLlaves();
    void ConectarPantallas();
    void MostrarPantallas();
    PantallasVentanaFormas* pantallas_ = nullptr;
    void Construir();
    void ConstruirJuez(int juez);
    void ConstruirLados();
    void ConstruirDatos();
    void ConstruirBotones();
    void Conectar();
    void LlenarSelectores();
    void Disponer();
    void MostrarSelectores();
    void MostrarJueces();
    void MostrarBotones();

    std::unique_ptr<Sonidos> sonidos_;
    std::unique_ptr<TiempoMonotono> tiempo_;
    TableroFormas tablero_;
    MedidasFormas medidas_;
    DisposicionFormas disposicion_;
    int dispuestoPara_ = -1; // the judges and clock the controls were last laid out for

    // ---- The screen recording: WebCam and TimerV (frmforcomGrabacion.cpp) ----
public:
    QTimer* TimerV = nullptr; // the recorder's delayed stop and renames
    // The recording of the rounds, by the program's recorders unless others are given.
    BotonGrabadora& grabadora() { return *grabadora_; }
    void PonerGrabadoras(ProveedorGrabadora& grabadoras);

private:
    void ConectarGrabacion(ProveedorGrabadora& grabadoras);
    void MostrarGrabacion();
    std::unique_ptr<BotonGrabadora> grabadora_;
    std::unique_ptr<GrabacionFormas> grabacionFormas_;
};

} // namespace zeplar
