#pragma once

#include "app/CuadroEntrada.h"
#include "app/EntornoVentanas.h"
#include "brackets/IngresoCompetidores.h"

#include <QtWidgets/QDialog>

class QPushButton;

namespace zeplar {

class Grilla;
class LlamadorIngreso;

// Typed entry of a bracket's competitors, up to 32 names: the caller's bracket
// rows of every group and stage are listed by their order; names are typed in
// the name column from the top down ("." names a row "Competidor n"), moved
// with Up and Down (the names change places, the stored rows stay) or by
// dragging a row by its number (the whole row moves), and removed with Delete
// after a question (a stored row is deleted at once). Aceptar writes the list,
// and the manual category when the bracket has none, in one transaction and
// closes; Cancelar and Esc close without writing. Modal.
class frmllaveabm : public QDialog {
    Q_OBJECT
public:
    static constexpr int AnchoDiseno = 9210;
    static constexpr int AltoDiseno = 9315;
    static constexpr int kFilas = 32;
    // The columns of the grid: the row's number, the name, the stored row's key (hidden).
    static constexpr int kColumnaNumero = 0;
    static constexpr int kColumnaNombre = 1;
    static constexpr int kColumnaRegistro = 2;

    frmllaveabm(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre = nullptr);

    // Shows the dialog modally over the caller's window.
    static void MostrarModal(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre);

    // Asks the name of a new category; a test answers in its place.
    PreguntaTexto Preguntar;

    // Aceptar: writes the list and closes; a failed write keeps the dialog open.
    void GuardarCompetidoresAbm();
    // Demo: seven sample names in rows 1 to 7.
    void LlenarDemo();
    // Delete on the current row.
    void EliminarCompetidor();
    // Up and Down: the names of two filled rows change places.
    void IntercambiarNombres(int fila, int otra);
    // A row dragged by its number to another row.
    void MoverFila(int desde, int hasta);
    // Whether the name cell of a data row may be edited: the first row, or one
    // below a filled row.
    bool NombreEditable(int fila) const;

    Grilla* grilla;
    QPushButton* Aceptar;
    QPushButton* Cancelar;
    QPushButton* Demo;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConfigurarGrillaCompetidores();
    void CargarCompetidoresAbm();
    void NumerarFilas();
    void NombreEditado(int fila);
    QString Texto(const QString& etiqueta, const QString& porDefecto) const;
    QString Generico(const QString& etiqueta) const;

    EntornoVentanas entorno_;
    IngresoCompetidores ingreso_;
    bool cargada_ = false;
    bool llenando_ = false;
    int arrastre_ = -1;
};

} // namespace zeplar
