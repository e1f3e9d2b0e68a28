#pragma once

#include "schema/ImportacionCsv.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zeplar {

class ContextoVentanas;
class Framej;
class Grilla;

// The import window: the operator picks one of the six importable tables and its
// file, reads the file into the grid to look at it, and then writes it into the
// table or discards it. A right click on the load button imports all six tables,
// each from the file this station chose last for it. The station remembers the
// table chosen last and, per table, its file.
class frmllaimp : public QWidget {
    Q_OBJECT
public:
    frmllaimp(ContextoVentanas& contexto, Mensajero& mensajero, QWidget* padre = nullptr);

    // The file dialog: shows the files of the filter ("description |patterns")
    // from the folder and returns the one chosen, empty when cancelled. A test
    // puts its own in place of the dialog.
    std::function<QString(QWidget* padre, const QString& carpeta, const QString& filtro)> ElegirArchivoCsv;

    // The table chosen in the list.
    TablaImportada TablaElegida() const;
    // Shows the table's entry and its remembered file, as a click on the list
    // does; a database that cannot answer is told once, the entry chosen with
    // no file.
    void ElegirTabla(TablaImportada tabla);
    // The browse button: a file for the chosen table.
    void BuscarEn();
    // The load button's left and right clicks.
    void Cargar();
    void ImportarTodas();
    // The write, discard and fit-columns buttons.
    void Guardar();
    void Cancelar();
    void AjustarColumnas();

    QComboBox* CmbTbl;
    QLineEdit* Origen;
    QPushButton* CmdBuscarEn;
    Grilla* grilla;
    QProgressBar* PB;
    QLabel* Registrospocesados;
    QPushButton* CmdColumnas;
    QPushButton* CmdGuardar;
    QPushButton* CmdCancelar;
    QPushButton* CmdOk;
    QPushButton* CmdSalir;
    Framej* Frame1;
    Framej* Frame2;
    Framej* Frame3;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    QString Texto(const QString& etiqueta, const QString& porDefecto) const;
    // The key of the grid's column widths for the chosen table's entry.
    QString ClaveGrilla() const;
    void RestaurarColumnas();
    void GuardarColumnas();
    // The table's entry with its remembered file and its grid's widths; the
    // choice is remembered for the station. Throws ErrorBase.
    void PonerTabla(TablaImportada tabla);
    // Review state: the file is shown and waits to be written or discarded.
    void MostrarBotonesGrabacion();
    // Selection state: a table and a file can be chosen.
    void MostrarBotonesSeleccion();
    void MostrarArchivo(const ArchivoImportado& archivo);
    // Back to the selection state with the grid holding only its title row.
    void VaciarRevision();
    ContextoVentanas& contexto_;
    ImportacionCsv importacion_;
    std::optional<ArchivoImportado> revision_;
};

} // namespace zeplar
