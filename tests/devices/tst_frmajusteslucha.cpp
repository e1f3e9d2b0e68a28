#include "apoyo_Ajustes.h"
#include "devices/frmajusteslucha.h"
#include "ui/CuadroTexto.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::MarcadorDePrueba;
using pruebas::Elegir;
using pruebas::PuestoAjustes;

class TstFrmajusteslucha : public QObject {
    Q_OBJECT

private slots:
    // Stored values that no entry holds show no entry and are saved as they
    // came, except the point cap, which shows and saves its list's 0.
    void valoresSinEntrada_data() { pruebas::AgregarMotores(); }
    void valoresSinEntrada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerArea(1, "arernd", 9);
        puesto.PonerArea(1, "aremin", 7);
        puesto.PonerArea(1, "aresdl", 4);
        puesto.PonerArea(1, "areldd", 25);
        puesto.PonerArea(1, "aretlp", 8);
        QPointer<frmajusteslucha> ventana = new frmajusteslucha(puesto.entorno);
        ventana->show();
        QCOMPARE(ventana->CmbAre->currentText(), QStringLiteral("1"));
        QCOMPARE(ventana->CmbAre->count(), 20);
        for (QComboBox* lista : {ventana->Rondas, ventana->MinR, ventana->Sistema, ventana->Ldd})
            QCOMPARE(lista->currentIndex(), -1);
        QCOMPARE(ventana->TopeLp->currentText(), QStringLiteral("0"));
        QCOMPARE(ventana->SegR->currentText(), QStringLiteral("00"));
        ventana->CmdAceptar->click();
        QVERIFY(!ventana->isVisible());
        QCOMPARE(puesto.Area(1, "arernd").toInt(), 9);
        QCOMPARE(puesto.Area(1, "aremin").toInt(), 7);
        QCOMPARE(puesto.Area(1, "aresdl").toInt(), 4);
        QCOMPARE(puesto.Area(1, "areldd").toInt(), 25);
        QCOMPARE(puesto.Area(1, "aretlp").toInt(), 0);
        delete ventana;
    }

    // Choosing area 5 shows it (a new row) and drops the edits of area 3;
    // the station stays on area 3 until Aceptar, which stores area 5 as the
    // station's with its settings; Cancel leaves the station where it was.
    // A click on the security flag stays written. The scoreboard reloads
    // either way.
    void areaYSeguridad_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("aceptar");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, Cancel", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, Aceptar", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void areaYSeguridad()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, aceptar);
        PuestoAjustes puesto(prueba, 3);
        MarcadorDePrueba marcador;
        QList<QVariant> vistos;
        QTimer::singleShot(0, [&] {
            auto* ventana = qobject_cast<frmajusteslucha*>(QApplication::activeModalWidget());
            if (!ventana)
                return;
            vistos << int(ventana->AreaCargada);
            ventana->AutN[0]->setText(QStringLiteral("Sin grabar"));
            ventana->Seguridad->click();
            vistos << puesto.Area(3, "aresej").toInt();
            Elegir(ventana->CmbAre, 5);
            vistos << int(ventana->AreaCargada) << ventana->AutN[0]->text() << ventana->Seguridad->isChecked()
                   << puesto.Estacion("parare").toInt();
            ventana->Seguridad->click();
            ventana->AutN[1]->setText(QStringLiteral("Arbitro del 5"));
            (aceptar ? ventana->CmdAceptar : ventana->CmdCancelar)->click();
        });
        frmajusteslucha::AbrirModal(puesto.entorno, &marcador);
        QCOMPARE(vistos, (QList<QVariant>{3, 1, 5, QStringLiteral("Presidente"), false, 3}));
        QCOMPARE(marcador.recargas, 1);
        QCOMPARE(puesto.Estacion("parare").toInt(), aceptar ? 5 : 3);
        QCOMPARE(puesto.Area(3, "arenpr").toString(), QStringLiteral("Presidente"));
        QCOMPARE(puesto.Area(3, "aresej").toInt(), 1);
        QCOMPARE(puesto.Area(5, "aresej").toInt(), 1);
        QCOMPARE(puesto.Area(5, "arenar").toString() == QLatin1String("Arbitro del 5"), aceptar);
        QVERIFY(puesto.mensajero.mostrados.isEmpty());
    }

    // The competition type and the decision drive each other; the window's
    // own selections never count as the operator's.
    void tipoYFallo_data() { pruebas::AgregarMotores(); }
    void tipoYFallo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerArea(1, "aresdl", 1);
        puesto.PonerArea(1, "arelfd", 1);
        frmajusteslucha ventana(puesto.entorno);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.Kjue->setFocus();
        QTest::keyClick(ventana.Kjue, Qt::Key_Return);
        QTRY_VERIFY(!ventana.Kjue->hasFocus());
        QVERIFY(ventana.Fallo1->isChecked());
        QCOMPARE(ventana.Sistema->currentData().toInt(), 1);

        Elegir(ventana.Sistema, 2);
        QVERIFY(ventana.GroupBox8->isEnabled());
        QVERIFY(!ventana.GroupBox9->isEnabled());
        QVERIFY(ventana.Fallo1->isChecked());
        ventana.Fallo0->click();
        QCOMPARE(ventana.Sistema->currentData().toInt(), 1);
        QVERIFY(!ventana.GroupBox8->isEnabled());
        Elegir(ventana.Sistema, 3);
        QVERIFY(ventana.GroupBox9->isEnabled());
        QVERIFY(ventana.Fallo0->isChecked());
        ventana.Fallo1->click();
        QCOMPARE(ventana.Sistema->currentData().toInt(), 2);

        // A disabled group's value is saved all the same.
        Elegir(ventana.TopeLe, 3);
        Elegir(ventana.Sistema, 1);
        QVERIFY(!ventana.GroupBox9->isEnabled());
        ventana.CmdAceptar->click();
        QCOMPARE(puesto.Area(1, "aretle").toInt(), 3);
        QCOMPARE(puesto.Area(1, "aresdl").toInt(), 1);
        QCOMPARE(puesto.Area(1, "arelfd").toInt(), 0);
    }

    // A judge's delete button removes its registration at once and empties
    // its boxes; the reset puts the area's officials and removes their
    // registrations; the area row changes only with Aceptar.
    void autoridades_data() { pruebas::AgregarMotores(); }
    void autoridades()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 2);
        puesto.Registrar(QStringLiteral("3"));
        puesto.Registrar(QStringLiteral("21"));
        frmajusteslucha ventana(puesto.entorno);
        ventana.show();
        QCOMPARE(ventana.AutI[4]->text(), QStringLiteral("3"));
        ventana.AutC[4]->click();
        QCOMPARE(puesto.Registro(QStringLiteral("3")), QStringLiteral("(none)"));
        QVERIFY(ventana.AutI[4]->text().isEmpty() && ventana.AutN[4]->text().isEmpty());
        QCOMPARE(puesto.Area(2, "areju3").toString(), QStringLiteral("3"));

        ventana.BtnJue->click();
        QStringList ids;
        for (CuadroTexto* id : ventana.AutI)
            ids << id->text();
        QCOMPARE(ids, (QStringList{"29", "28", "21", "22", "23", "24"}));
        QCOMPARE(ventana.AutN[2]->text(), QStringLiteral("Juez 21"));
        QCOMPARE(ventana.AutN[1]->text(), QStringLiteral("Árbitro 2"));
        QCOMPARE(puesto.Registro(QStringLiteral("21")), QStringLiteral("(none)"));
        QCOMPARE(puesto.Area(2, "areju1").toString(), QStringLiteral("1"));
        QTest::keyClick(&ventana, Qt::Key_Escape);
        QVERIFY(!ventana.isVisible());
        QCOMPARE(puesto.Area(2, "areju1").toString(), QStringLiteral("1"));
    }

    // A save that fails shows the failure and keeps the window open with its
    // edits; nothing of it is written. Immediate writes report their failures.
    void grabacionFallida_data() { pruebas::AgregarMotores(); }
    void grabacionFallida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        puesto.Registrar(QStringLiteral("2"));
        frmajusteslucha ventana(puesto.entorno);
        ventana.show();
        ventana.AutN[3]->setText(QStringLiteral("O'Brien"));
        ventana.AutN[0]->setText(QStringLiteral("Nuevo"));
        puesto.base.Ejecutar(QStringLiteral("DROP TABLE maeparusu"));
        const qsizetype antes = puesto.mensajero.mostrados.size();
        ventana.CmdAceptar->click();
        QCOMPARE(puesto.mensajero.mostrados.size(), antes + 1);
        QVERIFY(ventana.isVisible());
        QCOMPARE(ventana.AutN[3]->text(), QStringLiteral("O'Brien"));
        QCOMPARE(puesto.Area(1, "arenpr").toString(), QStringLiteral("Presidente"));
        QCOMPARE(puesto.Registro(QStringLiteral("2")), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));

        // An immediate write that fails is shown too and changes nothing on screen.
        puesto.base.Ejecutar(QStringLiteral("DROP TABLE movtemp"));
        ventana.AutC[3]->click();
        QCOMPARE(puesto.mensajero.mostrados.size(), antes + 2);
        QCOMPARE(ventana.AutI[3]->text(), QStringLiteral("2"));
        puesto.base.Ejecutar(QStringLiteral("DROP TABLE maeare"));
        ventana.Seguridad->click();
        QCOMPARE(puesto.mensajero.mostrados.size(), antes + 3);
        QVERIFY(!ventana.Seguridad->isChecked());
        ventana.close();
    }
};

QTEST_MAIN(TstFrmajusteslucha)
#include "tst_frmajusteslucha.moc"
