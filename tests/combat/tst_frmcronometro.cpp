#include "apoyo_RondasLucha.h"
#include "app/EntornoVentanas.h"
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
        SonidosDePrueba* oidos = sonidos.get();
        frmcronometro ventana(entorno, std::move(sonidos),
                              DatosEspera{QStringLiteral("fallo"), 1, 5, 1, 5, QStringLiteral("/s/bell.mp3")}, nullptr,
                              &tiempo);
        ventana.show();
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("01:05"));
        QCOMPARE(ventana.MedL->text(), QStringLiteral("Fallo"));
        QCOMPARE(ventana.MedB->text(), QStringLiteral("DETENER"));
        QVERIFY(ventana.Tcron->isActive());
        tiempo.Avanzar(2000);
        ventana.TicEspera();
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("01:03"));
        QTest::mouseClick(ventana.MedB, Qt::LeftButton);
        QVERIFY(!ventana.Tcron->isActive());
        QCOMPARE(ventana.MedB->text(), QStringLiteral("CONTINUAR"));
        QTest::mousePress(ventana.MedB, Qt::RightButton);
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("00:00"));
        QCOMPARE(ventana.MedB->text(), QStringLiteral("CERRAR"));
        QCOMPARE(oidos->Oidos(), QStringList{QStringLiteral("bell.mp3")});
        QTest::mouseClick(ventana.MedR, Qt::LeftButton);
        QCOMPARE(ventana.Reloj->text(), QStringLiteral("01:05"));
        QTest::mouseClick(ventana.MedB, Qt::LeftButton);
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QVERIFY(!ventana.isVisible());
    }
};

QTEST_MAIN(PruebaFrmcronometro)
#include "tst_frmcronometro.moc"
