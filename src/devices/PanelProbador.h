#pragma once

#include "app/EntornoVentanas.h"
#include "devices/SondeoProbador.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace zeplar {

class BarraBotones;
class BotonColor;
class CuadroTexto;
class DibujoCruz;
class DibujoEjeZ;
class DibujoGamepad;
class DibujoPov;
class FormaBoton;
class ModuloJoystick;
class Sonidos;

// What a tester window works with: the program's joystick records and tester
// state, and the sound player (none: the window makes its own when it loads).
struct RecursosProbador {
    ModuloJoystick& joysticks;
    EstadoProbadores& estado;
    Sonidos* sonidos = nullptr;
};

// The program's own: SDL joysticks, the one tester state.
RecursosProbador RecursosProbadorPrograma();

// The body of both gamepad testers: the device list, the live state of the
// selected device every 10 ms (the position record, 32 buttons, the hat, the
// axes, with sounds), assignment of buttons to the eight actions by pressing,
// the model's photo, and loading, saving and resetting the model's map. With
// the device pictures, five pictures show which of the ids 0 to 4 (the judges'
// positions) hold a device. The window it fills names the texts.
class PanelProbador : public QWidget {
    Q_OBJECT
public:
    // The windows' design size, in twips, and the least the panel needs inside them.
    static constexpr int kAnchoVentana = 13770;
    static constexpr int kAltoVentana = 7860;
    static constexpr int kAncho = 13650;
    static constexpr int kAlto = 7380;

    PanelProbador(const EntornoVentanas& entorno, const RecursosProbador& recursos, bool conDispositivos,
                  QWidget* ventana);
    ~PanelProbador() override;

    // The model code of the selected entry; 0 while no device is listed.
    qint16 Id = 0;
    // The station's data folder as stored (empty without a parameter row).
    QString RutadelSistema;

    QComboBox* cmbJoy;
    QTimer* tmrScan;
    std::array<QLabel*, PosicionJoystick::kCampos + 1> lblInfoEX{}; // 0 to 12 the record, 13 the result
    std::array<FormaBoton*, 32> Butt{};
    DibujoPov* Joy0;
    DibujoCruz* Joy1;
    DibujoCruz* Joy2;
    DibujoEjeZ* Joy3;
    CuadroTexto* Marca;
    CuadroTexto* Modelo;
    std::array<CuadroTexto*, 8> Valor{};
    QLabel* ImgFoto;
    QPushButton* AgregarFoto;
    QPushButton* QuitarFoto;
    QToolButton* Image1;
    BotonColor* CmdAprueba;
    BarraBotones* tbrJoy;
    QStatusBar* stbInf;
    QLabel* lblEstado;
    // Only with the device pictures.
    std::array<DibujoGamepad*, 5> gp{};
    std::array<QLabel*, 5> Gl{};

    // The photo file the operator picks in the folder; empty when cancelled.
    std::function<QString(const QString& carpeta)> ElegirFoto;
    // Runs the outside program a setting of Zeplar.ini names.
    std::function<void(const QString& clave)> EjecutarAjuste;

    // The poll's state; none before the window loaded.
    SondeoProbador* Sondeo() const { return sondeo_.get(); }
    // The device id of the selected entry; -1 when none.
    int IdSeleccionado() const;
    // The photo shown; null when none.
    const QImage& Foto() const { return foto_; }

    void InitJoy();
    // One tick of the 10 ms poll.
    void Sondear();
    void CargarMapeoJoystick();
    void LimpiarMapeoJoystick();
    void GuardarMapeoJoystick();
    // Re-creates the map table with its default models, after a Yes.
    void ReiniciarMapeos();
    void ElegirNuevaFoto();
    // Selects the entry of the device at the id; nothing when none is listed.
    void SeleccionarDispositivo(int id);
    // A tool bar button by its index: 3 "Exit", 5 "Game devices", 7 Bluetooth, 9 devices and printers.
    void PulsarBarra(int indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // The tool bar spans the top and the status bar the bottom of the space given.
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Construir(bool conDispositivos);
    void ConstruirRegistro();
    void ConstruirBotones();
    void ConstruirEjes();
    void ConstruirConfiguracion();
    void ConstruirDispositivos();
    void Cargar();
    void MostrarFoto(const QImage& foto);
    void TraducirAyudas();
    QString Texto(const QString& etiqueta) const;
    void Avisar(const QString& clave, const QStringList& valores = {});

    EntornoVentanas entorno_;
    RecursosProbador recursos_;
    QWidget* ventana_;
    std::unique_ptr<Sonidos> sonidosPropios_;
    std::unique_ptr<SondeoProbador> sondeo_;
    QImage foto_;
    QString fotoGuardada_; // the photo path of the row last loaded
    bool cargado_ = false;
};

} // namespace zeplar
