#include "scoreboard/ActividadMarcador.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>

#include <memory>

using namespace zeplar;

namespace {

// A main window's child-window area holding the scoreboard and another child
// window, and a bracket board of the scoreboard on its own.
struct Escena {
    Escena()
    {
        tablero = new QWidget;
        panel = new QLineEdit(tablero);
        otra = new QWidget;
        campoOtra = new QLineEdit(otra);
        marcoTablero = area.addSubWindow(tablero);
        marcoOtra = area.addSubWindow(otra);
        campoLlave = new QLineEdit(&llave);
        // It goes with the scoreboard's window.
        new ActividadMarcador(
            tablero, [this](const QWidget* w) { return w == &llave; }, [this] { ++actos; });
        area.resize(800, 600);
        area.show();
        llave.show();
    }

    QWidget* Destino(const QString& nombre)
    {
        if (nombre == QLatin1String("window"))
            return tablero;
        if (nombre == QLatin1String("panel"))
            return panel;
        if (nombre == QLatin1String("frame"))
            return marcoTablero;
        if (nombre == QLatin1String("bracket board"))
            return campoLlave;
        if (nombre == QLatin1String("other child"))
            return campoOtra;
        if (nombre == QLatin1String("other frame"))
            return marcoOtra;
        return &suelta;
    }

    QMdiArea area;
    QWidget llave;
    QWidget suelta; // a window of the program no one of these opened
    QWidget* tablero;
    QLineEdit* panel;
    QWidget* otra;
    QLineEdit* campoOtra;
    QLineEdit* campoLlave;
    QMdiSubWindow* marcoTablero;
    QMdiSubWindow* marcoOtra;
    int actos = 0;
};

void Mover(QWidget* destino)
{
    QMouseEvent mover(QEvent::MouseMove, QPointF(3, 3), destino->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &mover);
}

void Pulsar(QWidget* destino)
{
    QMouseEvent pulsar(QEvent::MouseButtonPress, QPointF(3, 3), destino->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &pulsar);
}

} // namespace

class PruebaActividadMarcador : public QObject {
    Q_OBJECT

private slots:
    // Whose an input is: the scoreboard's window, what lies in it, its frame
    // and its bracket board are the scoreboard's; another child window, its
    // frame and an unrelated window are not. Only input events count.
    void destinos_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("cuenta");
        const QList<QPair<const char*, bool>> destinos = {
            {"window", true},       {"panel", true},        {"frame", true},         {"bracket board", true},
            {"other child", false}, {"other frame", false}, {"unrelated window", false}};
        const QList<QPair<const char*, int>> tipos = {{"mouse move", QEvent::MouseMove},
                                                      {"press", QEvent::MouseButtonPress},
                                                      {"wheel", QEvent::Wheel},
                                                      {"key", QEvent::KeyPress},
                                                      {"shortcut key", QEvent::ShortcutOverride}};
        for (const auto& [destino, suyo] : destinos)
            for (const auto& [nombre, tipo] : tipos)
                QTest::addRow("%s, %s", nombre, destino) << QString::fromLatin1(destino) << tipo << suyo;
        QTest::newRow("paint, panel") << "panel" << int(QEvent::Paint) << false;
        QTest::newRow("enter, panel") << "panel" << int(QEvent::Enter) << false;
    }
    void destinos()
    {
        QFETCH(QString, destino);
        QFETCH(int, tipo);
        QFETCH(bool, cuenta);
        Escena escena;
        QWidget* w = escena.Destino(destino);
        const QPointF punto(3, 3);
        switch (QEvent::Type(tipo)) {
        case QEvent::MouseMove: Mover(w); break;
        case QEvent::MouseButtonPress: Pulsar(w); break;
        case QEvent::Wheel: {
            QWheelEvent rueda(punto, w->mapToGlobal(punto), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &rueda);
            break;
        }
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            QKeyEvent tecla(QEvent::Type(tipo), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(w, &tecla);
            break;
        }
        case QEvent::Enter: {
            QEnterEvent entrar(punto, punto, w->mapToGlobal(punto));
            QApplication::sendEvent(w, &entrar);
            break;
        }
        default: {
            w->repaint();
            break;
        }
        }
        QCOMPARE(escena.actos > 0, cuenta);
    }

    // A modal dialog or a popup menu without a parent is the scoreboard's when
    // the operator's last input before it showed was the scoreboard's (its
    // window, its bracket board or one of its dialogs), and only while it is
    // shown; a window that is neither modal nor a popup never is.
    void mostradas_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<bool>("cuenta");
        QTest::newRow("dialog after the scoreboard") << "panel" << "modal" << true;
        QTest::newRow("menu after the scoreboard") << "panel" << "popup" << true;
        QTest::newRow("dialog after its bracket board") << "bracket board" << "modal" << true;
        QTest::newRow("dialog after its dialog") << "dialog" << "modal" << true;
        QTest::newRow("dialog after another child") << "other child" << "modal" << false;
        QTest::newRow("menu after another window") << "unrelated window" << "popup" << false;
        QTest::newRow("window after the scoreboard") << "panel" << "plain" << false;
    }
    void mostradas()
    {
        QFETCH(QString, antes);
        QFETCH(QString, clase);
        QFETCH(bool, cuenta);
        Escena escena;
        QDialog primero; // a dialog the scoreboard asked first
        Pulsar(escena.panel);
        primero.setWindowModality(Qt::ApplicationModal);
        primero.show();
        Pulsar(antes == QLatin1String("dialog") ? &primero : escena.Destino(antes));

        std::unique_ptr<QWidget> ventana;
        if (clase == QLatin1String("popup")) {
            auto* menu = new QMenu;
            menu->addAction(QStringLiteral("Restaurar"));
            ventana.reset(menu);
        } else {
            ventana = std::make_unique<QWidget>();
            if (clase == QLatin1String("modal"))
                ventana->setWindowModality(Qt::ApplicationModal);
        }
        auto* campo = new QLineEdit(ventana.get());
        ventana->show();
        escena.actos = 0;
        Mover(campo);
        QCOMPARE(escena.actos > 0, cuenta);

        // Hidden, it is no one's: shown again after another window's input, its input does not count.
        ventana->hide();
        Pulsar(escena.campoOtra);
        ventana->show();
        escena.actos = 0;
        Mover(campo);
        QCOMPARE(escena.actos, 0);
    }

    // The watcher goes with the scoreboard's window.
    void conLaVentana()
    {
        int actos = 0;
        auto* tablero = new QWidget;
        new ActividadMarcador(tablero, {}, [&actos] { ++actos; });
        QWidget otra;
        delete tablero;
        Mover(&otra);
        QCOMPARE(actos, 0);
    }
};

QTEST_MAIN(PruebaActividadMarcador)
#include "tst_actividad_marcador.moc"
