#pragma once

#include "app/CosechaFormularios.h"

#include <QtWidgets/QDialog>

class QPushButton;

namespace zeplar {

class Grilla;

// The text harvest tool: lists the program's windows, and stores the texts of
// the marked ones as their Spanish texts (table formularios), or empties that
// table. A left click on a row switches its mark, a right click on the grid
// fits its columns; harvested rows turn yellow. Opened modally by the language
// editor; one at a time.
class frmidioma : public QDialog {
    Q_OBJECT
public:
    static constexpr int AnchoDiseno = 7605;
    static constexpr int AltoDiseno = 8610;
    static constexpr int AltoPie = 1335;

    explicit frmidioma(const EntornoVentanas& entorno, QWidget* padre = nullptr);

    // Shows the tool modally over the given window.
    static void MostrarModal(const EntornoVentanas& entorno, QWidget* padre);

    Grilla* grilla;
    QWidget* Pie;
    QPushButton* cmdMarcar;
    QPushButton* cmdVaciar;
    QPushButton* cmdProcesar;
    QPushButton* cmdSalir;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConfigurarGrilla();
    void ListarFormularios();
    // Shows each window's mark and, once harvested, its yellow row.
    void MostrarFormularios();
    void Procesar();

    EntornoVentanas entorno_;
    CosechaFormularios cosecha_;
    bool cargada_ = false;
};

} // namespace zeplar
