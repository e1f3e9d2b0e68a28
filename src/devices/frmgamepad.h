#pragma once

#include "devices/PanelProbador.h"

#include <QtWidgets/QWidget>

namespace zeplar {

// The gamepad tester and mapping window, opened from the side bar without
// waiting: the tester with the five device pictures. One instance, built afresh
// after each close.
class frmgamepad : public QWidget {
    Q_OBJECT
public:
    frmgamepad(const EntornoVentanas& entorno, const RecursosProbador& recursos, QWidget* padre = nullptr);

    // Shows the one window (the open one brought to the front).
    static frmgamepad* Mostrar(const EntornoVentanas& entorno, const RecursosProbador& recursos);

    PanelProbador* Panel;

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

} // namespace zeplar
