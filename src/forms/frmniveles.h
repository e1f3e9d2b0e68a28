#pragma once

#include "devices/EnlaceVentana.h"
#include "forms/InterfacesTableroFormas.h"

#include <QtWidgets/QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zeplar {

struct EntornoVentanas;

// The competition level of the station's area: three options captioned "1-",
// "2-" and "3-" with the scoreboard's level titles. Aceptar stores the chosen
// level in the area's row and answers accepted; Cancelar and Esc answer
// cancelled and store nothing. Modal.
class frmniveles : public QDialog {
    Q_OBJECT
public:
    frmniveles(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero, QWidget* padre = nullptr);

    // Shows the dialog modally: true when a level was stored (the scoreboard's
    // Cancelar is then 0 and it reads the level back).
    static bool Elegir(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero);

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 3> Nivel{};
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;

    qint16 AreaNiveles() const { return area_; }
    qint16 NivelSeleccionado() const { return nivel_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void PulsarAceptar();

    const EntornoVentanas& entorno_;
    EnlaceVentana<PuntajesDelTablero> tablero_;
    bool cargada_ = false;
    qint16 area_ = 1;
    qint16 nivel_ = 1;
};

} // namespace zeplar
