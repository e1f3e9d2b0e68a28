#include "apoyo_Estacion.h"
#include "app/frmlogin.h"
#include "app/mdimenu.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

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
};

QTEST_MAIN(PruebaFrmlogin)
#include "tst_frmlogin.moc"
