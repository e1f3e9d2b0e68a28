#pragma once

#include "ui/AyudaLista.h"

#include <QtWidgets/QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace zeplar {

class CuadroTexto;
class Grilla;

// The lookup list dialog (frmayuda): lists the caller's statement, narrows it by
// what is typed over a chosen column, and writes the chosen row into the caller's
// controls. Its texts are its own, in no language table.
class DialogoAyuda : public QDialog {
    Q_OBJECT
public:
    DialogoAyuda(PeticionAyuda& peticion, QWidget* padre = nullptr);

    // False when there was no connection or the statement could not be read: the
    // dialog does not show.
    bool Abierta() const { return abierta_; }
    // Shows the dialog modally when it could load; Cancelar tells what happened.
    static void Mostrar(PeticionAyuda& peticion, QWidget* padre = nullptr);

    // Accepts the current row into the targets (the grid's own acceptance when
    // desdeGrilla: without a current data row nothing changes).
    void Aceptar(bool desdeGrilla);

    void done(int resultado) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ElegirColumna(int columna);
    void MostrarFilas();
    void CompletarColumnas();
    void Colocar();

    PeticionAyuda& peticion_;
    ListaAyuda lista_;
    bool abierta_ = false;

    QGroupBox* marco_;
    CuadroTexto* texto_;
    QComboBox* combo1_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    Grilla* grilla_;
};

} // namespace zeplar
