#pragma once

#include "devices/EnlaceVentana.h"
#include "forms/InterfacesTableroFormas.h"

#include <QtWidgets/QDialog>
#include <array>

class QLabel;

namespace zeplar {

class CuadroTexto;
struct EntornoVentanas;

// The manual score of a forms bout: the operator types, for one colour, each
// judge's score of the current round. Leaving a judge's box replaces that
// judge's rows of the colour with one level-1 row that brings the score to the
// typed value; a value out of the area's range is refused with a beep and the
// box keeps the focus. Leaving the last judge's box closes the dialog; Esc
// closes it at once, keeping what was saved.
class frmforpun : public QDialog {
    Q_OBJECT
public:
    frmforpun(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero, qint16 color,
              QWidget* padre = nullptr);

    // Shows the dialog modally for the colour (1 red, 2 blue).
    static void Abrir(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero, qint16 color);

    std::array<QLabel*, 5> Label23{};
    std::array<CuadroTexto*, 5> Puntaje{};

    // Esc, the close box and the last judge's box end here: no box is left then.
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    // The box was left: false when its value is refused and the focus goes back to it.
    bool Dejar(int juez);

    const EntornoVentanas& entorno_;
    EnlaceVentana<PuntajesDelTablero> tablero_;
    qint16 color_;
    qint16 maxjueces_ = 0;
    bool cargada_ = false;
    bool cerrando_ = false;
    // A refused box takes the focus back: the control that had it meanwhile is not left.
    bool volviendo_ = false;
};

} // namespace zeplar
