#pragma once

#include "app/EntornoVentanas.h"
#include "ui/ExportacionExcel.h"

#include <QtWidgets/QWidget>

class QComboBox;
class QLabel;

namespace zeplar {

class BarraBotones;
class CuadroTexto;
class Grilla;

// The bye-table editor: for a chosen number of competitors it lists every draw
// position in the first-stage column or the bye column, with the bracket size
// ("Base") and the number of byes ("Pasan"); a click on an entry moves it to the
// other column and stores it at once. The list exports to Excel. A right click
// on "&Limpiar" asks, and on Yes re-creates the whole table with its default
// rows. Two states: choosing a number, and listed.
class frmbralst : public QWidget {
    Q_OBJECT
public:
    // The grid column that holds each position's row key (hidden).
    static constexpr int ColReg = 3;

    explicit frmbralst(EntornoVentanas entorno, QWidget* padre = nullptr);

    // A child of the main window, not modal, one at a time.
    static frmbralst* Mostrar(const EntornoVentanas& entorno);

    // True once the last listing showed at least one position.
    bool BracketsCargados() const { return bracketsCargados_; }

    BarraBotones* TbList;
    QWidget* Picture1;
    QLabel* Label90;
    QComboBox* Comp;
    QLabel* Label91;
    CuadroTexto* Base;
    QLabel* Label92;
    CuadroTexto* Pasan;
    Grilla* grilla;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Construir();
    void ConfigurarGrillaBrackets();
    void BotonPulsado(int id);
    void BotonSecundario(int id);
    void VistaPrevia();
    void CargarBrackets();
    void NuevaConsulta();
    void Alinear();
    void RestablecerTabla();
    void CeldaPulsada(int fila, int columna);
    void PonerBotones(bool listado);

    EntornoVentanas entorno_;
    AbridorEscritorio abridor_;
    bool bracketsCargados_ = false;
    bool columnasRestauradas_ = false;
};

} // namespace zeplar
