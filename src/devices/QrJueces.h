#pragma once

#include "app/EntornoVentanas.h"
#include "devices/DisposicionQr.h"
#include "devices/EnlaceMoviles.h"
#include "devices/EnlaceVentana.h"
#include "devices/InterfacesMarcador.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class QLabel;
class QToolButton;

namespace zeplar {

class CuadroQr;
class Framej;

// The judges' phone codes of the station's area: one code per judge position,
// each carrying the connection data, the area and the position. A click on a
// code shows the same data in readable form (the password masked until it is
// revealed); a click on that frame hides it. Each time the window is activated
// from another window it checks that the phones' host is still this station's
// address and offers to store the new one, rebuilding the codes.
class QrJueces : public QWidget {
    Q_OBJECT
public:
    QrJueces(EntornoVentanas entorno, ModoQr modo, EnlaceVentana<JuecesDelMarcador> marcador = {},
             QWidget* padre = nullptr);

    // The one window, not modal: an open one only comes to the front, whatever
    // the mode asked.
    static QrJueces* Mostrar(const EntornoVentanas& entorno, ModoQr modo, EnlaceVentana<JuecesDelMarcador> marcador);

    const ModoQr Modo;
    ConexionMoviles conexion;
    // This station's address; a test gives its own.
    std::function<QString()> TraerDireccion;

    std::array<QWidget*, 5> Juez;
    std::array<QLabel*, 5> lblJuez;
    std::array<CuadroQr*, 5> QR;
    QWidget* FraCentro;
    // Shown on the embedded database only: the phones need the server.
    QLabel* lblSinServidor;
    QWidget* FraManual;
    std::array<Framej*, 8> Manual;
    // The values of the manual frame, in the order of its boxes: data, never
    // translated or harvested.
    std::array<QLabel*, 8> Valor;
    QToolButton* VerClave;

    // Builds the five codes from the connection data and the station's area.
    void GenerarCodigosQr();
    void MostrarConfiguracionManual();
    // Compares this station's address with the phones' host and, when they
    // differ, asks whether to store the new one.
    void ComprobarHost();
    // The judges the layout shows: the scoreboard's count while it is open,
    // else the last one known.
    int Jueces() const { return jueces_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConstruirManual();
    void LeerConexion();
    void PonerValores();
    void Disponer();

    EntornoVentanas entorno_;
    EnlaceVentana<JuecesDelMarcador> marcador_;
    int jueces_;
    std::array<bool, 5> ocultos_{};
    bool cargada_ = false;
    bool preguntando_ = false;
    bool activacionPendiente_ = true;
};

} // namespace zeplar
