/*
 * Tests the forms settings window on each database engine. A PuestoAjustes fixture stores area and
 * station rows, and the window is built on its environment and driven through combo choices, check
 * boxes and buttons. The test then reads the stored values back after Aceptar or Cancelar. Two
 * helpers flatten the scoring frame and the time combos into string lists, so one comparison
 * checks a whole frame. The default locale is fixed to C once for the run.
 */
#include "apoyo_Ajustes.h"
#include "devices/frmajustesformas.h"
#include "ui/CuadroTexto.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Elegir;
using pruebas::PuestoAjustes;

namespace {

// What the scoring frame shows: lowest, highest, sign, then title, cap and
// step of each item.
QStringList Puntuacion(const frmajustesformas& v)
{
    // Three combos, then title, cap and step for each of three items, twelve strings in all; for
    // example "Points", "10", "1.0" for item 1.
    QStringList textos{v.Minimo->currentText(), v.Maximo->currentText(), v.Puntuacion->currentText()};
    for (int i = 0; i < 3; ++i)
        textos << v.Ti[i]->text() << v.mi[i]->text() << v.di[i]->text();
    return textos;
}

// Order: shortest time's minutes and seconds, then longest time's minutes and seconds.
QStringList Tiempos(const frmajustesformas& v)
{
    return {v.LpMinMin->currentText(), v.LpMinSeg->currentText(), v.LpMaxMin->currentText(),
            v.LpMaxSeg->currentText()};
}

} // namespace

class TstFrmajustesformas : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale for the run so any locale-dependent number text, such as the steps
    // "1.0" and "0.25", is the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Choosing a system fills the scoring frame with its defaults; the
    // pre-arranged system also sets untouched times and shows them.
    void sistemas_data() { pruebas::AgregarMotores(); }
    void sistemas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        frmajustesformas ventana(puesto.entorno);
        ventana.show();
        Elegir(ventana.Sistema, kSuma);
        QCOMPARE(Puntuacion(ventana), (QStringList{"10", "00", "+", "Points", "10", "1.0", "", "00", "0.0", "",
                                                   "00", "0.0"}));
        // The time frame stays hidden for every system but the pre-arranged one.
        QVERIFY(ventana.LpFrame->isHidden());

        // The direct decision is ticked first so the next choice can show that the pre-arranged
        // system clears it.
        ventana.FalloDirecto->setChecked(true);
        Elegir(ventana.Sistema, kPreestablecida);
        QCOMPARE(Tiempos(ventana), (QStringList{"00", "30", "01", "15"}));
        QVERIFY(ventana.LpState->isChecked());
        QVERIFY(!ventana.FalloDirecto->isChecked());
        QVERIFY(!ventana.LpFrame->isHidden());

        // After editing the times and unticking LpState, choosing the pre-arranged system again
        // keeps 00:00 and 01:40 and leaves LpState unticked.
        Elegir(ventana.LpMaxSeg, 40);
        Elegir(ventana.LpMinSeg, 0);
        ventana.LpState->setChecked(false);
        Elegir(ventana.Sistema, kPreestablecida);
        QCOMPARE(Tiempos(ventana), (QStringList{"00", "00", "01", "40"}));
        QVERIFY(!ventana.LpState->isChecked());
        Elegir(ventana.Sistema, kItf1);
        QVERIFY(ventana.LpFrame->isHidden());
        ventana.close();
    }

    // Ticking the direct decision with ITF 2 chosen selects ITF 1 with its
    // defaults and the sign "-"; the save then writes 1 round.
    void falloDirecto_data() { pruebas::AgregarMotores(); }
    void falloDirecto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        // Stored: system ITF 2, sign 1 and 2 rounds; the row with sign 1 loads as "+".
        puesto.PonerArea(1, "aresdf", int(kItf2));
        puesto.PonerArea(1, "aresdp", 1);
        puesto.PonerArea(1, "arernd", 2);
        frmajustesformas ventana(puesto.entorno);
        ventana.show();
        QCOMPARE(ventana.Rondas->currentText(), QStringLiteral("2"));
        ventana.FalloDirecto->click();
        QCOMPARE(ventana.Sistema->currentData().toInt(), int(kItf1));
        QCOMPARE(Puntuacion(ventana), (QStringList{"00", "10", "-", "Technical Content", "10", "0.2", "", "00",
                                                   "0.0", "", "00", "0.0"}));
        ventana.CmdAceptar->click();
        QCOMPARE(puesto.Area(1, "arernd").toInt(), 1);
        QCOMPARE(puesto.Area(1, "aresdf").toInt(), int(kItf1));
        // The sign "-" shown after the click is saved as 0.
        QCOMPARE(puesto.Area(1, "aresdp").toInt(), 0);
    }

    // Loading shows the stored row as it is: no system defaults, no direct
    // decision effect, no write; terminology compares exactly.
    void cargaExacta_data() { pruebas::AgregarMotores(); }
    void cargaExacta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerArea(1, "aresdf", int(kSuma));
        puesto.PonerArea(1, "areti1", QStringLiteral("Uno"));
        puesto.PonerArea(1, "aremi1", 7);
        puesto.PonerArea(1, "aredi1", 0.25);
        puesto.PonerArea(1, "areffd", 1);
        // Sign 1 shows as "+" in the comparison below.
        puesto.PonerArea(1, "aresdp", 1);
        // "Y" is not the exact stored value for yes, so terminology loads unticked and the save
        // writes "n".
        puesto.PonerArea(1, "areter", QStringLiteral("Y"));
        puesto.PonerArea(1, "aresej", 1);
        frmajustesformas ventana(puesto.entorno);
        ventana.show();
        // The cap shows the stored 7 as "07" and the step keeps 0.25 unrounded.
        QCOMPARE(Puntuacion(ventana).mid(0, 6), (QStringList{"00", "10", "+", "Uno", "07", "0.25"}));
        QVERIFY(ventana.FalloDirecto->isChecked());
        QVERIFY(ventana.Seguridad->isChecked());
        QVERIFY(!ventana.Terminos->isChecked());
        QCOMPARE(ventana.Kjue->currentText(), QStringLiteral("5"));
        QCOMPARE(ventana.Nco->text(), QStringLiteral("08"));
        ventana.CmdAceptar->click();
        QCOMPARE(puesto.Area(1, "areter").toString(), QStringLiteral("n"));
        QCOMPARE(puesto.Area(1, "aredi1").toDouble(), 0.25);
        QCOMPARE(puesto.Area(1, "arenco").toInt(), 8);
    }

    // Steps take "," or "."; an empty cap saves 0; lists whose stored value
    // has no entry save it unchanged.
    void valoresEscritos_data() { pruebas::AgregarMotores(); }
    void valoresEscritos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerArea(1, "arernd", 6);
        puesto.PonerArea(1, "areini", 20);
        puesto.PonerArea(1, "aresdf", 9);
        frmajustesformas ventana(puesto.entorno);
        ventana.show();
        // Index -1: 6 rounds and the start value 20 have no entry in their lists, yet the save
        // writes them back unchanged.
        QCOMPARE(ventana.Rondas->currentIndex(), -1);
        QCOMPARE(ventana.Minimo->currentIndex(), -1);
        // A comma step saves as 0.5, a dot step as 1.5, and an empty cap as 0.
        ventana.di[0]->setText(QStringLiteral("0,5"));
        ventana.di[1]->setText(QStringLiteral("1.5"));
        ventana.mi[1]->clear();
        ventana.CmdAceptar->click();
        QCOMPARE(puesto.Area(1, "aredi1").toDouble(), 0.5);
        QCOMPARE(puesto.Area(1, "aredi2").toDouble(), 1.5);
        QCOMPARE(puesto.Area(1, "aremi2").toInt(), 0);
        QCOMPARE(puesto.Area(1, "arernd").toInt(), 6);
        QCOMPARE(puesto.Area(1, "areini").toInt(), 20);
        QCOMPARE(puesto.Area(1, "aresdf").toInt(), 9);
    }

    // Deleting judge 3 removes its registration at once; Cancel leaves the
    // area's judge; the reset of area 12 shows the Spanish officials.
    void autoridades_data() { pruebas::AgregarMotores(); }
    void autoridades()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 12);
        puesto.Registrar(QStringLiteral("3"));
        puesto.Registrar(QStringLiteral("125"));
        frmajustesformas ventana(puesto.entorno);
        ventana.show();
        // Clearing judge 3 deletes its registration at once, before any Aceptar or Cancelar.
        ventana.AutC[4]->click();
        QCOMPARE(puesto.Registro(QStringLiteral("3")), QStringLiteral("(none)"));
        QVERIFY(ventana.AutI[4]->text().isEmpty());
        // The reset of area 12 fills the default officials and also clears the registration of
        // 125.
        ventana.BtnAut->click();
        QCOMPARE(ventana.AutN[6]->text(), QStringLiteral("Juez 125"));
        QCOMPARE(ventana.AutI[0]->text(), QStringLiteral("129"));
        QCOMPARE(ventana.AutN[1]->text(), QStringLiteral("Arbitro 12"));
        QCOMPARE(puesto.Registro(QStringLiteral("125")), QStringLiteral("(none)"));
        // Cancel leaves the area's stored judge and president as they were, though the
        // registrations stay removed.
        ventana.CmdCancelar->click();
        QCOMPARE(puesto.Area(12, "areju3").toString(), QStringLiteral("3"));
        QCOMPARE(puesto.Area(12, "arenpr").toString(), QStringLiteral("Presidente"));
    }

    // An area picked in the list is shown, not stored: Cancel leaves the
    // station on its area, Aceptar stores the picked one with its settings.
    void areaElegida_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("aceptar");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, Cancel", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, Aceptar", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void areaElegida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, aceptar);
        PuestoAjustes puesto(prueba, 4);
        frmajustesformas ventana(puesto.entorno);
        ventana.show();
        // AreaCargada follows the list at once, while the station's stored area stays 4 until
        // Aceptar.
        QCOMPARE(ventana.AreaCargada, qint16(4));
        Elegir(ventana.CmbAre, 7);
        QCOMPARE(ventana.AreaCargada, qint16(7));
        QCOMPARE(puesto.Estacion("parare").toInt(), 4);
        ventana.Ti[0]->setText(QStringLiteral("Del area 7"));
        (aceptar ? ventana.CmdAceptar : ventana.CmdCancelar)->click();
        QCOMPARE(puesto.Estacion("parare").toInt(), aceptar ? 7 : 4);
        // The edited title reaches area 7 only on Aceptar.
        QCOMPARE(puesto.Area(7, "areti1").toString() == QLatin1String("Del area 7"), aceptar);
        // Neither button shows a message.
        QVERIFY(puesto.mensajero.mostrados.isEmpty());
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TstFrmajustesformas)
#include "tst_frmajustesformas.moc"
