#pragma once

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>

namespace zeplar::pruebas {

// Runs the steps inside the next modal dialog of the class, once it shows.
template <typename Dialogo>
void EnDialogo(std::function<void(Dialogo&)> pasos)
{
    QTimer::singleShot(0, [pasos] {
        auto* dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
        QVERIFY(dialogo);
        QApplication::setActiveWindow(dialogo);
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        pasos(*dialogo);
        // A step that failed leaves no dialog waiting.
        if (dialogo->isVisible())
            QTimer::singleShot(0, dialogo, &QWidget::close);
    });
}

} // namespace zeplar::pruebas
