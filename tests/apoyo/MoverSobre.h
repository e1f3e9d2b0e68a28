#pragma once

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace zeplar::pruebas {

// A mouse move over the control as the window system delivers it: to the
// window under the pointer, which hands it to the control there.
inline void MoverSobre(QWidget* control)
{
    QWidget* ventana = control->window();
    QTest::mouseMove(ventana->windowHandle(), control->mapTo(ventana, control->rect().center()));
}

} // namespace zeplar::pruebas
