/*
 * Checks the ajuste_reloj helpers that split and range-check clock text, and the frmsetclock
 * dialog that uses them. RelojDePrueba implements RelojDelMarcador with plain fields that the
 * cases set beforehand and read afterwards: the clock text, its seconds count and whether a round
 * is under way. The dialog cases run on each engine. They load the clock into MinR and SegR, call
 * Aceptar, and check what was written back to the clock and to area 1's aremin and areseg values.
 */
#include "apoyo_Ajustes.h"
#include "devices/AjusteReloj.h"
#include "devices/frmsetclock.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A scoreboard's clock as the dialog sees it.
class RelojDePrueba : public RelojDelMarcador {
public:
    QString TextoReloj() const override { return reloj; }
    // Pads both parts to two digits, so (3, 7) becomes "03:07", and keeps the total in seconds:
    // 3*60 + 7 = 187.
    void PonerReloj(qint16 minutos, qint16 segundos) override
    {
        reloj = QStringLiteral("%1:%2").arg(minutos, 2, 10, QLatin1Char('0')).arg(segundos, 2, 10, QLatin1Char('0'));
        cronometro = minutos * 60 + segundos;
    }
    bool RondaEnCurso() const override { return enCurso; }
    // Fixes the area at 1, which is why the aceptar case reads area 1's values.
    qint16 AreaReloj() const override { return 1; }

    // The defaults agree with each other: "02:00" is 120 seconds, with no round under way.
    QString reloj = QStringLiteral("02:00");
    int cronometro = 120;
    bool enCurso = false;
};

} // namespace

class PruebaFrmsetclock : public QObject {
    Q_OBJECT

private slots:
    void separar_data()
    {
        QTest::addColumn<QString>("reloj");
        QTest::addColumn<QString>("minutos");
        QTest::addColumn<QString>("segundos");
        QTest::newRow("two minutes") << "02:00" << "02" << "00";
        QTest::newRow("ten minutes or more") << "12:05" << "12" << "05";
        // Text with no colon goes whole into the minutes, and the seconds default to "00".
        QTest::newRow("no colon") << "0300" << "0300" << "00";
    }
    void separar()
    {
        QFETCH(QString, reloj);
        const ajuste_reloj::Partes partes = ajuste_reloj::Separar(reloj);
        QTEST(partes.minutos, "minutos");
        QTEST(partes.segundos, "segundos");
    }

    void rangos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("minutos");
        QTest::addColumn<bool>("segundos");
        // Minutes pass only from 0 to 9, so "10" is refused. Seconds pass from 0 to 59. Empty text
        // counts as 0 and passes both.
        QTest::newRow("zero") << "0" << true << true;
        QTest::newRow("nine") << "9" << true << true;
        QTest::newRow("ten") << "10" << false << true;
        QTest::newRow("59") << "59" << false << true;
        QTest::newRow("60") << "60" << false << false;
        QTest::newRow("empty counts 0") << "" << true << true;
    }
    void rangos()
    {
        QFETCH(QString, texto);
        QTEST(ajuste_reloj::MinutosValidos(texto), "minutos");
        QTEST(ajuste_reloj::SegundosValidos(texto), "segundos");
    }

    // Accepting sets the clock; with no round under way the time is also the
    // area's round time, while one runs the area keeps its own.
    void aceptar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("enCurso");
        // Each clock state is tried on both engine names.
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, clock stopped", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, round under way", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void aceptar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        // Area 1 starts at 2:00, so a round under way visibly leaves it unchanged.
        puesto.PonerArea(1, "aremin", 2);
        puesto.PonerArea(1, "areseg", 0);
        QFETCH(bool, enCurso);
        RelojDePrueba reloj;
        reloj.enCurso = enCurso;
        frmsetclock dialogo(puesto.entorno, &reloj);
        QCOMPARE(dialogo.MinR->text(), QStringLiteral("02"));
        QCOMPARE(dialogo.SegR->text(), QStringLiteral("00"));
        // Single-digit entries: Aceptar pads the minutes back to "03" and sets the clock to
        // "03:07", which is 187 seconds.
        dialogo.MinR->setText(QStringLiteral("3"));
        dialogo.SegR->setText(QStringLiteral("7"));
        QVERIFY(dialogo.Aceptar());
        QCOMPARE(dialogo.MinR->text(), QStringLiteral("03"));
        QCOMPARE(reloj.reloj, QStringLiteral("03:07"));
        QCOMPARE(reloj.cronometro, 187);
        // While a round runs the area keeps 2:00; otherwise it takes 3:07.
        QCOMPARE(puesto.Area(1, "aremin").toInt(), enCurso ? 2 : 3);
        QCOMPARE(puesto.Area(1, "areseg").toInt(), enCurso ? 0 : 7);
    }

    // A field out of range cannot be accepted; 00:00 can.
    void fueraDeRango_data() { AgregarMotores(); }
    void fueraDeRango()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        RelojDePrueba reloj;
        // Loading "10:30" puts 10 in MinR, above the 0 to 9 range, so Aceptar returns false and
        // the clock keeps its text.
        reloj.reloj = QStringLiteral("10:30");
        frmsetclock dialogo(puesto.entorno, &reloj);
        QCOMPARE(dialogo.MinR->text(), QStringLiteral("10"));
        QVERIFY(!dialogo.Aceptar());
        QCOMPARE(reloj.reloj, QStringLiteral("10:30"));
        // 0 and 0 are the lowest valid values and are accepted as "00:00".
        dialogo.MinR->setText(QStringLiteral("0"));
        dialogo.SegR->setText(QStringLiteral("0"));
        QVERIFY(dialogo.Aceptar());
        QCOMPARE(reloj.reloj, QStringLiteral("00:00"));
    }
};

QTEST_MAIN(PruebaFrmsetclock)
#include "tst_frmsetclock.moc"
