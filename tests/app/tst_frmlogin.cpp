#include "apoyo_Estacion.h"
#include "app/Setup.h"
#include "app/frmlogin.h"
#include "app/mdimenu.h"
#include "common/SenalTerminar.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <csignal>
#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Does the action once the condition holds, looked at every few milliseconds by
// whichever event loop runs then (a menu's, a modal window's).
void Cuando(QObject* dueno, const std::function<bool()>& condicion, const std::function<void()>& accion)
{
    auto* sondeo = new QTimer(dueno);
    QObject::connect(sondeo, &QTimer::timeout, sondeo, [sondeo, condicion, accion] {
        if (!condicion())
            return;
        sondeo->stop();
        sondeo->deleteLater();
        accion();
    });
    sondeo->start(10);
}

} // namespace

class PruebaFrmlogin : public QObject {
    Q_OBJECT

    const QString idiomas_ = QFINDTESTDATA("../../data/Languages");

private slots:
    // From an empty program folder the window comes up with the seeded login,
    // in the station's language; "INICIAR SESION" opens the main window with
    // the station's parameters and its status bar, and the login window closes
    // after recording the login.
    void hastaLaVentanaPrincipal_data() { AgregarMotores(); }
    void hastaLaVentanaPrincipal()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, idiomas_);
        auto ventana = std::make_unique<frmlogin>(estacion.programa);
        ventana->show();
        ventana->Activar();

        QCOMPARE(ventana->windowTitle(), Programa::TituloPrograma());
        QVERIFY(ventana->Inicio->isVisible());
        QVERIFY(ventana->GroupBox1->isVisible());
        QVERIFY(!ventana->Mensaje->isVisible());
        QCOMPARE(ventana->Empresas->currentText(), QStringLiteral("Quorvane"));
        QCOMPARE(ventana->Login->text(), QStringLiteral("Administrador"));
        QCOMPARE(ventana->Clave->text(), QStringLiteral("7350"));
        QVERIFY(ventana->Recordar->isChecked());
        QVERIFY(!ventana->Iniciar->isChecked());
        QCOMPARE(ventana->cmbIdioma->currentText(), QStringLiteral("Español"));

        QTest::mouseClick(ventana->Inicio, Qt::LeftButton);
        mdimenu* principal = ventana->principal();
        QVERIFY(principal);
        const std::unique_ptr<mdimenu> cierre(principal);
        QVERIFY(principal->isVisible());
        QVERIFY(!ventana->isVisible());
        QVERIFY(!estacion.programa.sesion().parametros.CarpetaDatos.isEmpty());
        QVERIFY(principal->Estado(3).endsWith(QStringLiteral(": 1 Administrador")));
        QCOMPARE(estacion.Filas(QStringLiteral("config")), 1);
        QSqlQuery geometria = estacion.base().Ejecutar(
            QStringLiteral("select count(*) from maefrm where formulario = 'frmlogin' and usuario = 1"));
        QVERIFY(geometria.next());
        QCOMPARE(geometria.value(0).toInt(), 1);
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
    }

    // On a new station the operator may choose another language before the
    // first press: the administrator and key the window offers still log in,
    // also when the window was left without a login and opened again (in the
    // chosen language, offering the same name).
    void primerIngresoEnOtroIdioma_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("reabrir");
        for (const char* motor : {"Access", "MySql"})
            for (const int idioma : {1, 2})
                for (const bool reabrir : {false, true})
                    QTest::addRow("%s, %s%s", motor, qPrintable(InicioSesion::Idiomas().at(idioma)),
                                  reabrir ? ", opened again" : "")
                        << QString::fromLatin1(motor) << idioma << reabrir;
    }
    void primerIngresoEnOtroIdioma()
    {
        QFETCH(QString, motor);
        QFETCH(int, idioma);
        QFETCH(bool, reabrir);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, idiomas_);
        auto ventana = std::make_unique<frmlogin>(estacion.programa);
        ventana->show();
        ventana->Activar();
        emit ventana->cmbIdioma->activated(idioma);
        if (reabrir) {
            ventana = std::make_unique<frmlogin>(estacion.programa);
            ventana->show();
            ventana->Activar();
            QCOMPARE(ventana->cmbIdioma->currentIndex(), idioma);
        }
        QCOMPARE(ventana->Login->text(), QStringLiteral("Administrador"));
        QCOMPARE(ventana->Clave->text(), QStringLiteral("7350"));

        QTest::keyClick(ventana->Clave, Qt::Key_Return);
        mdimenu* principal = ventana->principal();
        QVERIFY(principal);
        const std::unique_ptr<mdimenu> cierre(principal);
        QVERIFY(principal->isVisible());
        QCOMPARE(ventana->inicio().Intentos(), 1);
        QVERIFY(principal->Estado(3).endsWith(QStringLiteral(": 1 Administrador")));
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
    }

    // A choice of language is stored and translates the window; a wrong key is
    // refused with the key emptied; Esc anywhere ends the program.
    void idiomaClaveYEsc()
    {
        Estacion estacion(QStringLiteral("Access"), idiomas_);
        frmlogin ventana(estacion.programa);
        ventana.show();
        ventana.Activar();
        emit ventana.cmbIdioma->activated(1);
        QCOMPARE(estacion.programa.sesion().IdiomaActual, QStringLiteral("English"));
        QCOMPARE(ventana.Inicio->text(), QStringLiteral("LOG IN"));
        QCOMPARE(estacion.Parametro(QStringLiteral("Idioma")), QStringLiteral("English"));

        ventana.Clave->setText(QStringLiteral("1"));
        QTest::keyClick(ventana.Clave, Qt::Key_Return);
        QCOMPARE(ventana.Clave->text(), QString());
        QCOMPARE(ventana.inicio().Intentos(), 1);
        QVERIFY(!ventana.principal());

        QTest::keyClick(ventana.Login, Qt::Key_Escape);
        QVERIFY(estacion.programa.Terminando());
    }

    // The maintenance menu's server settings, refusing a field with a box:
    // under that box (an accessibility tool can press under a modal box)
    // "INICIAR SESION" takes no login, and the program may end (SIGTERM). The
    // window closed there is deleted only once its command is over, and
    // nothing of the command calls into it after; the program ends with every
    // window gone.
    void mantenimientoBajoUnaCaja_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("finEnLaCaja");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, login pressed under the box", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, program ended under the box", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void mantenimientoBajoUnaCaja()
    {
        QFETCH(QString, motor);
        QFETCH(bool, finEnLaCaja);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, idiomas_);
        const SenalTerminar senal([&] { estacion.programa.Cerrar(); });
        const auto terminar = [&] {
            QVERIFY(::raise(SIGTERM) == 0);
            for (int vuelta = 0; vuelta < 100 && !estacion.mensajero.terminado; ++vuelta)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QVERIFY(estacion.mensajero.terminado);
        };
        estacion.programa.MostrarLogin();
        QPointer<frmlogin> ventana =
            qobject_cast<frmlogin*>(estacion.programa.contexto().registro.Abierta(QStringLiteral("frmlogin")));
        QVERIFY(ventana);
        QTRY_VERIFY(ventana->Inicio->isVisible() && ventana->Clave->text() == QLatin1String("7350"));

        QPointer<Setup> servidor;
        // The menu's first command, "Datos del Servidor".
        Cuando(this, [&] { return ventana && ventana->logmen->isVisible(); }, [&] {
            ventana->logmen->setActiveAction(ventana->logmen->actions().first());
            QTest::keyClick(ventana->logmen, Qt::Key_Return);
        });
        // A field refused with a box.
        Cuando(this, [&] { return qobject_cast<Setup*>(QApplication::activeModalWidget()); }, [&] {
            servidor = qobject_cast<Setup*>(QApplication::activeModalWidget());
            servidor->ClavedeAcceso->setText(QStringLiteral("a,b"));
            servidor->CmdAprueba->click();
        });
        int cajas = 0;
        estacion.mensajero.alMostrar = [&](const MensajeroDePrueba::Mensaje&) {
            if (++cajas > 1)
                return;
            // The press, or the end, runs in the box's own event loop, and so
            // does the deletion of what it closes.
            QEventLoop enCaja;
            QTimer::singleShot(0, &enCaja, [&] {
                if (finEnLaCaja)
                    terminar();
                else if (ventana)
                    ventana->Inicio->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                enCaja.quit();
            });
            enCaja.exec();
            // The settings window is left as the operator would leave it.
            if (!finEnLaCaja)
                Cuando(this, [] { return true; }, [&] {
                    if (servidor)
                        servidor->CmdCancela->click();
                });
        };
        QTest::mousePress(ventana->Label5, Qt::RightButton);
        QCOMPARE(cajas, 1);
        QVERIFY(!ventana || !ventana->principal());
        QVERIFY(!estacion.programa.contexto().principal);

        if (finEnLaCaja) {
            QVERIFY(ventana);
            QVERIFY(!ventana->isVisible());
        } else {
            QVERIFY(ventana && ventana->isVisible());
            QTRY_VERIFY(ventana->Inicio->isVisible() && ventana->Clave->text() == QLatin1String("7350"));
            terminar();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ventana.isNull());
        QVERIFY(servidor.isNull());
        QVERIFY(estacion.mensajero.terminado);
    }
};

QTEST_MAIN(PruebaFrmlogin)
#include "tst_frmlogin.moc"
