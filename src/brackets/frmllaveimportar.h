#pragma once

#include "app/CuadroEntrada.h"
#include "app/EntornoVentanas.h"
#include "brackets/IngresoCompetidores.h"

#include <QtWidgets/QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zeplar {

class Grilla;
class LlamadorIngreso;

// Import of a bracket's competitors from an Excel workbook (.xlsx or .xls): the
// operator picks the file (its folder is remembered in Importacion.ini) and the
// kind of sheet ("Excel 4.0": the first row of the used range is a heading;
// "Excel 12.0": it is a name), reads the first column of sheet "Hoja1" into the
// list, and then appends the listed names to the bracket ("Grabar") or drops
// them. A workbook whose active sheet uses fewer than 7 rows, and one that
// cannot be read, is refused with a message naming the file; nothing reaches
// the database before "Grabar". Modal.
class frmllaveimportar : public QDialog {
    Q_OBJECT
public:
    static constexpr int AnchoDiseno = 11800;
    static constexpr int AltoDiseno = 7380;
    // The least used rows a workbook's active sheet must have.
    static constexpr int kFilasMinimas = 7;

    frmllaveimportar(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre = nullptr);

    static void MostrarModal(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre);

    // The open-file dialog (filter in the windows' form "description |patterns");
    // returns the file chosen, empty when cancelled. A test answers in its place.
    std::function<QString(QWidget* padre, const QString& carpeta, const QString& filtro)> ElegirPlanilla;
    // Asks the name of a new category; a test answers in its place.
    PreguntaTexto Preguntar;

    // The buttons: choose the file, read it, append the list and close, drop
    // the list, fit and keep the column widths.
    void BuscarEn();
    void Leer();
    void Guardar();
    void CancelarRevision();
    void AjustarColumnas();
    // True while the list is shown for review.
    bool EnRevision() const;

    QLabel* LblOrigen;
    QLineEdit* Origen;
    QPushButton* CmdBuscarEn;
    QComboBox* CmdOdbc;
    Grilla* grilla;
    QProgressBar* PB;
    QPushButton* CmdColumnas;
    QPushButton* CmdOk;
    QPushButton* CmdGuardar;
    QPushButton* CmdCancelar;
    QPushButton* CmdSalir;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Construir();
    void HabilitarSeleccion();
    void HabilitarRevision();
    void Listar(const QStringList& nombres);
    void Avisar(const QString& etiqueta, const QStringList& valores = {});
    QString Texto(const QString& etiqueta, const QString& porDefecto) const;

    EntornoVentanas entorno_;
    IngresoCompetidores ingreso_;
    bool cargada_ = false;
    bool columnasRestauradas_ = false;
};

} // namespace zeplar
