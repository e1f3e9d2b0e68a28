#pragma once

#include "app/EdicionIdiomas.h"
#include "app/EntornoVentanas.h"

#include <QtWidgets/QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zeplar {

class CuadroTexto;
class DelegadoIdiomas;
class Framej;
class Grilla;

// The language editor: shows the windows' texts, the "Generic" texts or the
// notices in their four languages, filtered by section, lets the operator edit
// and replace them and writes them back; it also exports a table to its
// language file and imports the file back, which replaces the whole table.
// Deletions and imports reach the database at once; edits wait for Aceptar.
class frmidiomas : public QWidget {
    Q_OBJECT
public:
    explicit frmidiomas(const EntornoVentanas& entorno, QWidget* padre = nullptr);

    const QString& Archivo() const { return edicion_.Archivo(); }

    // A choice in the source list.
    void ElegirArchivo(int entrada);
    // Fills the grid from the source with the filter typed.
    void CargarGrillaIdiomas();
    // Writes the grid into the table and closes the window; nothing for the notices.
    void GrabarGrillaIdiomas();
    // The Delete key on the grid.
    void BorrarFila();
    // The replace frame's buttons.
    void MostrarReemplazo();
    void ReemplazarTextos();
    void ExportarArchivo();
    void ImportarArchivo();
    void AbrirCosecha();

    Grilla* grilla;
    Framej* Pie;
    QComboBox* nfile;
    CuadroTexto* Texto;
    QPushButton* Buscar;
    QPushButton* Reemplazar;
    QPushButton* Formularios;
    QPushButton* Recargar;
    QPushButton* Importar;
    QPushButton* Exportar;
    QPushButton* Aceptar;
    QPushButton* Cancelar;
    Framej* fBusqueda;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QComboBox* cmbIdioma;
    QPushButton* sCancelar;
    QPushButton* sAceptar;

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void CrearReemplazo();
    void ConfigurarGrillaIdiomas();
    void MostrarFilas(const QList<QStringList>& filas);
    QList<QStringList> FilasGrilla() const;
    // Sets the grid's current cell to its heading and gives it the focus.
    void Activar();
    void GuardarColumnas();
    void OcultarId();
    void PintarFilaRoja(int fila);
    bool ClicGrilla(QEvent* evento);
    QString TextoVentana(const QString& etiqueta, const QString& porDefecto) const;
    QString Generico(const QString& etiqueta) const;
    void Avisar(const QString& texto);
    // Runs a step that reads or writes a table or a file; a failure is told to
    // the operator. False when it failed.
    template <typename Paso>
    bool ConAviso(Paso paso);

    EntornoVentanas entorno_;
    EdicionIdiomas edicion_;
    DelegadoIdiomas* delegado_;
    bool columnasRestauradas_ = false;
    bool grabando_ = false;
    bool anchosCambiados_ = false;
    bool cargada_ = false;
};

} // namespace zeplar
