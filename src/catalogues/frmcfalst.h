#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/Marcador.h"
#include "catalogues/HistorialCombates.h"

#include <QtWidgets/QDialog>

namespace zeplar {

class Grilla;

// The bout history of a scoreboard's area: the bout records of that area and
// kind, newest first. A double click hands the row's record key to the open
// scoreboard of the kind (which loads the bout back) and closes; [Supr] deletes
// the selected records at once, without a question. Always shown modally by a
// scoreboard, which clears its own key first: a key below 1 afterwards means
// nothing was chosen.
class frmcfalst : public QDialog {
    Q_OBJECT
public:
    // Kinds of bout (movcom.comtco).
    static constexpr qint16 kFormas = 1;
    static constexpr qint16 kLucha = 2;

    frmcfalst(const EntornoVentanas& entorno, qint16 tipo, QWidget* padre = nullptr);

    // Shows the history of the open scoreboard of the kind, modally.
    static void Mostrar(const EntornoVentanas& entorno, qint16 tipo, QWidget* padre);

    const qint16 Tipodecompetencia;
    // The column that holds the record key.
    const int ColReg = HistorialCombates::kColRegistro;

    Grilla* grilla;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ConfigurarGrillaFallosArea();
    void CargarFallosArea();
    void OcultarColumnas();
    void Elegir();
    void Eliminar();

    EntornoVentanas entorno_;
    HistorialCombates historial_;
    // The scoreboard that receives the answer and gives the area.
    EnlaceMarcador marcador_;
    bool cargada_ = false;
    bool columnasRestauradas_ = false;
};

} // namespace zeplar
