#pragma once

#include "devices/PanelProbador.h"

#include <QtWidgets/QDialog>

namespace zeplar {

// The older gamepad tester: the same tester without the device pictures, shown
// modally (the other windows' timers run on). Each opening builds it afresh.
class frmJoystick : public QDialog {
    Q_OBJECT
public:
    frmJoystick(const EntornoVentanas& entorno, const RecursosProbador& recursos, QWidget* padre = nullptr);

    // Shows a new window over the main window and returns when it has closed.
    static void Abrir(const EntornoVentanas& entorno, const RecursosProbador& recursos);

    PanelProbador* Panel;

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

} // namespace zeplar
