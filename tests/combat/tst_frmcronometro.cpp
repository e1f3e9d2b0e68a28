/*
 * Tests the rest countdown window, frmcronometro, against the engines added by AgregarMotores.
 * Each test builds a test database, a session, Spanish texts, the bout tables and a window
 * context, then hands the window a manual test clock. The count advances by moving that clock and
 * calling TicEspera directly, so the time that passes is exact and does not depend on Tcron
 * firing. espera follows the buttons, the labels and the bell through one rest. bandaEnCero checks
 * when CuentaEnPantalla reports the extended display's band.
 */
#include "apoyo_RondasLucha.h"
#include "app/EntornoVentanas.h"
#include "combat/InstantaneaLucha.h"
#include "combat/frmcronometro.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/TextoAjustado.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

class PruebaFrmcronometro : public QObject {
    Q_OBJECT

private slots:
    // The rest counts at once; stopping and continuing by its button; the right
    // button ends it with the bell and "CERRAR", which then closes it.
    void espera_data() { AgregarMotores(); }
    void espera()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        sesion.UsuarioActual = 1;
        TextosEspanol textos;
        PrepararTablasLucha(prueba.base(), textos, sesion);
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
        ContextoVentanas contexto(prueba.base(), sesion, textos);
        EntornoVentanas entorno{contexto, prueba.mensajero(), [] {}, {}};
        TiempoDePrueba tiempo;
        auto sonidos = std::make_unique<SonidosDePrueba>();
        // Keeps a raw pointer before ownership moves into the window, so the played sounds can
        // still be read; it stays valid while ventana lives.
        SonidosDePrueba* oidos = sonidos.get();
        // With 1 and 5 as the second and third values, the clock starts at 01:05, as the first
        // check shows.
        frmcronometro ventana(entorno, std::move(sonidos),
                              DatosEspera{QStringLiteral("fallo"), 1, 5, 1, 5, QStringLiteral("/s/bell.mp3")}, nullptr,
                              &tiempo);
        ventana.show();
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("01:05"));
        QCOMPARE(ventana.MedL->text(), QStringLiteral("Fallo"));
        QCOMPARE(ventana.MedB->text(), QStringLiteral("DETENER"));
        QVERIFY(ventana.Tcron->isActive());
        // Two seconds pass before a single tick, so both are counted at once: 01:05 becomes 01:03.
        tiempo.Avanzar(2000);
        ventana.TicEspera();
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("01:03"));
        QTest::mouseClick(ventana.MedB, Qt::LeftButton);
        QVERIFY(!ventana.Tcron->isActive());
        QCOMPARE(ventana.MedB->text(), QStringLiteral("CONTINUAR"));
        // A right press ends the rest at once, even while it is stopped: the clock shows 00:00,
        // the bell from the given path plays, and the button reads CERRAR.
        QTest::mousePress(ventana.MedB, Qt::RightButton);
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("00:00"));
        QCOMPARE(ventana.MedB->text(), QStringLiteral("CERRAR"));
        QCOMPARE(oidos->Oidos(), QStringList{QStringLiteral("bell.mp3")});
        // After the end, MedR brings the display back to the starting 01:05.
        QTest::mouseClick(ventana.MedR, Qt::LeftButton);
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("01:05"));
        QTest::mouseClick(ventana.MedB, Qt::LeftButton);
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QVERIFY(!ventana.isVisible());
    }

    // The extended display's band comes up on the first counted second, and on
    // the one that reaches 00:00 when that is the first.
    void bandaEnCero_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("avance"); // ms before the first tick
        QTest::newRow("the tick that reaches 00:00") << QStringLiteral("Access") << 1 << 1000;
        QTest::newRow("two seconds at once, down to 00:00") << QStringLiteral("Access") << 2 << 2000;
        QTest::newRow("time left") << QStringLiteral("Access") << 3 << 1000;
    }
    void bandaEnCero()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, segundos);
        QFETCH(int, avance);
        Sesion sesion;
        sesion.UsuarioActual = 1;
        TextosEspanol textos;
        PrepararTablasLucha(prueba.base(), textos, sesion);
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
        ContextoVentanas contexto(prueba.base(), sesion, textos);
        EntornoVentanas entorno{contexto, prueba.mensajero(), [] {}, {}};
        TiempoDePrueba tiempo;
        frmcronometro ventana(entorno, std::make_unique<SonidosDePrueba>(),
                              DatosEspera{QStringLiteral("fallo"), 0, qint16(segundos), 0, 5, QString()}, nullptr,
                              &tiempo);
        QVERIFY(!CuentaEnPantalla().Vercrono);
        // No time has passed, so this tick counts no second and the band stays hidden.
        ventana.TicEspera();
        QVERIFY(!CuentaEnPantalla().Vercrono); // no second counted yet
        // Traced per row: 1 s minus 1000 ms reaches 00:00, 2 s minus 2000 ms reaches 00:00 in one
        // tick, and 3 s minus 1000 ms leaves 00:02.
        tiempo.Avanzar(avance);
        ventana.TicEspera();
        QVERIFY(CuentaEnPantalla().Vercrono);
        // The extended display shows the same clock text as the window.
        QCOMPARE(CuentaEnPantalla().Reloj, ventana.Reloj->text());
    }
};

QTEST_MAIN(PruebaFrmcronometro)
#include "tst_frmcronometro.moc"
