#pragma once

#include "app/EntornoVentanas.h"

#include <QtWidgets/QWidget>

namespace zeplar {

class Grilla;

// The judges' terminals: every phone registration of every station and area,
// in the text order of their keys. Delete removes the registrations from the
// current row down to the last selected row, without a question; a right
// click fits and saves the column widths. The arrow keys move the window,
// Home takes it to the screen's corner and End beside the main window.
class frmjuesel : public QWidget {
    Q_OBJECT
public:
    explicit frmjuesel(EntornoVentanas entorno, QWidget* padre = nullptr);

    // One window at a time, not modal.
    static frmjuesel* Mostrar(const EntornoVentanas& entorno);

    Grilla* grilla;

    // Fills the grid anew.
    void CargarTerminalesJueces();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ConfigurarGrillaTerminales();
    void BorrarSeleccionados();
    void AjustarYGuardarColumnas();
    void Mover(int dx, int dy);
    void MoverA(int izquierda, int arriba);

    EntornoVentanas entorno_;
    bool columnasRestauradas_ = false;
    bool cargada_ = false;
};

} // namespace zeplar
