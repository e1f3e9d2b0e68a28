#include "common/Teclas.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// Counts the key presses and releases a control receives.
class ContadorTeclas : public QObject {
public:
    QList<int> pulsadas;
    QList<int> soltadas;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress)
            pulsadas.append(static_cast<QKeyEvent*>(evento)->key());
        else if (evento->type() == QEvent::KeyRelease)
            soltadas.append(static_cast<QKeyEvent*>(evento)->key());
        return false;
    }
};

} // namespace

class PruebaTeclas : public QObject {
    Q_OBJECT

private slots:
    // Without an X display no key leaves the program; unknown keys are refused.
    void sinPantallaX()
    {
        QVERIFY(!PulsarTecla(kTeclaF12));
        QVERIFY(!PulsarTecla(65));
    }

    // Inside the window: one press and one release reach the focused control, and
    // Tab moves the focus on.
    void dentroDeLaVentana()
    {
        QWidget ventana;
        auto* disposicion = new QVBoxLayout(&ventana);
        auto* primero = new QLineEdit;
        auto* segundo = new QLineEdit;
        disposicion->addWidget(primero);
        disposicion->addWidget(segundo);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        primero->setFocus();

        ContadorTeclas contador;
        primero->installEventFilter(&contador);
        QVERIFY(PulsarTeclaEnVentana(&ventana, 116));
        QCoreApplication::processEvents();
        QCOMPARE(contador.pulsadas, QList<int>{Qt::Key_F5});
        QCOMPARE(contador.soltadas, QList<int>{Qt::Key_F5});

        QVERIFY(PulsarTeclaEnVentana(&ventana, 9));
        QCoreApplication::processEvents();
        QCOMPARE(ventana.focusWidget(), segundo);

        QVERIFY(!PulsarTeclaEnVentana(&ventana, 65));
        QVERIFY(!PulsarTeclaEnVentana(nullptr, 9));
    }
};

QTEST_MAIN(PruebaTeclas)
#include "tst_teclas.moc"
