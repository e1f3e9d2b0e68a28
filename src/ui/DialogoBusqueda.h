#pragma once

#include "ui/BusquedaTabla.h"

#include <QtWidgets/QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zeplar {

class CampoFecha;
class ContextoVentanas;
class CuadroTexto;
class Grilla;

// The table search dialog (frmtblbus): finds a row of the caller's statement and
// hands back its key cell in the request. Its size and place, column widths and
// chosen field are kept per station under the request's TituloBusqueda.
class DialogoBusqueda : public QDialog {
    Q_OBJECT
public:
    DialogoBusqueda(ContextoVentanas& contexto, PeticionBusqueda& peticion, QWidget* padre = nullptr);

    // False when the statement could not be read; the operator has been told.
    bool Abierta() const { return abierta_; }
    // Shows the dialog modally and returns when it has closed.
    static void Buscar(ContextoVentanas& contexto, PeticionBusqueda& peticion, QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ElegirCampo(int posicion);
    void EjecutarBusqueda();
    void Elegir();
    void MostrarTodas();
    void GuardarColumnas();
    void MostrarFilas();
    ContextoVentanas& contexto_;
    PeticionBusqueda& peticion_;
    BusquedaTabla busqueda_;
    bool abierta_ = false;

    QGroupBox* grupo1_;
    QComboBox* combo1_;
    QPushButton* cmdColumnas_;
    QPushButton* cmdLimpiar_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdBuscar_;
    QPushButton* cmdSalir_;
    QGroupBox* grupo2_;
    QLabel* label6_;
    CuadroTexto* campo_;
    CampoFecha* fecha_;
    QProgressBar* progreso_;
    Grilla* grilla_;
};

} // namespace zeplar
