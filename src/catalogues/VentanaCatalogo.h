#pragma once

#include "app/EntornoVentanas.h"
#include "catalogues/Catalogos.h"
#include "ui/ExportacionExcel.h"

#include <QtWidgets/QWidget>

class QMenuBar;
class QProgressBar;

namespace zeplar {

class Grilla;

// The catalogue lists, one window per catalogue: frmcdclst the sparring
// categories, frmcdflst the forms categories, frmmodlst the modalities. Each
// shows every row of its table and reloads whenever it becomes active; its
// menu (entries numbered 11 to 41 in their QAction data) adds and changes rows
// in the catalogue's editor, prints the categories, exports to Excel, deletes a
// row or the whole table after a question, copies and pastes a row, refreshes,
// fits the columns and forgets the saved geometry. The arrow keys, Home and
// End move the window; [Supr] deletes; a double click changes a row.
class VentanaCatalogo : public QWidget {
    Q_OBJECT
public:
    VentanaCatalogo(EntornoVentanas entorno, const DescripcionCatalogo& catalogo, QWidget* padre = nullptr);

    // Not modal, one window of each catalogue at a time, as the main window opens it.
    static VentanaCatalogo* Mostrar(const EntornoVentanas& entorno, const DescripcionCatalogo& catalogo);

    const DescripcionCatalogo& Catalogo() const { return catalogo_; }
    // Runs the command of a menu entry by its number; a number without a command does nothing.
    void Ejecutar(int comando);
    // The menu entry of a command number.
    QAction* Entrada(int comando) const;
    // Fills the grid again from the table; a reload asked for while one runs is skipped.
    void CargarCatalogo();

    // The code copied by "Copiar": 0 while nothing was copied.
    qint32 Source = 0;

    QMenuBar* CommandBars;
    QProgressBar* PB;
    Grilla* grilla;

protected:
    void showEvent(QShowEvent* evento) override;
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmarMenu();
    void ConfigurarGrilla();
    void RecargarAlActivarse();
    // The code at the start of the current row's first cell; 0 when there is none.
    qint32 CodigoActual() const;
    void AbrirEditor(qint32 codigo);
    void Eliminar();
    void EliminarTodo();
    void Pegar();
    void Alinear();
    void MoverVentana(int tecla);
    // Yes/No before deleting or rewriting stored rows: Enter answers No.
    bool Preguntar(const QString& etiqueta);

    EntornoVentanas entorno_;
    const DescripcionCatalogo& catalogo_;
    ListaCatalogo lista_;
    AbridorEscritorio abridor_;
    bool cargada_ = false;
    bool cargando_ = false;
    bool recargaFallida_ = false;
    bool columnasRestauradas_ = false;
};

} // namespace zeplar
