/*
 * Checks how SumasLucha folds journal rows into a bout's counters: Sumar takes one FilaFallo at a
 * time, Vaciar empties it, and Contadores maps what was folded onto the four judge ids it is
 * given. Each case is folded forward, then backward into a second instance that was first fed a
 * row and emptied, and both must give equal counters. This shows the tally does not depend on row
 * order and that Vaciar leaves nothing behind. IndiceJuez is tested on its own for trimming, case
 * and repeated ids.
 */
#include "combat/RecuentoLucha.h"

#include <QtTest/QTest>

using namespace zeplar;

namespace {

// Ids of the four judge slots; rows from judges 8 or 9 match no slot and add no judge points.
const std::array<QString, kJuecesLucha> kIds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4")};

// "operation|judge|colour|points"; a field may be empty.
FilaFallo Fila(const QString& texto)
{
    const QStringList campos = texto.split(QLatin1Char('|'));
    FilaFallo fila;
    // value() gives an empty string for a missing field, so short rows still parse.
    fila.operacion = campos.value(0);
    fila.juez = campos.value(1);
    // Empty colour and points become null QVariants rather than empty strings.
    fila.color = campos.value(2).isEmpty() ? QVariant() : QVariant(campos.value(2));
    fila.puntos = campos.value(3).isEmpty() ? QVariant() : QVariant(campos.value(3));
    return fila;
}

// Each judge's red/blue points, then warnings, penalty points and totals red/blue.
QString Texto(const ContadoresLucha& c)
{
    // Lists each judge's R1p/A1p, then the warning, penalty and total counts, so a whole tally
    // compares as one string.
    QStringList partes;
    for (const ContadoresJuez& j : c.jueces)
        partes << QStringLiteral("%1/%2").arg(j.R1p).arg(j.A1p);
    partes << QStringLiteral("adv %1/%2").arg(c.SumAdvRoj).arg(c.SumAdvAzu)
           << QStringLiteral("pto %1/%2").arg(c.SumPtoRoj).arg(c.SumPtoAzu)
           << QStringLiteral("tot %1/%2").arg(c.TotPtoRoj).arg(c.TotPtoAzu);
    return partes.join(QLatin1Char(' '));
}

} // namespace

class PruebaRecuento : public QObject {
    Q_OBJECT

private slots:
    // The tally of a journal, whatever order its rows come in.
    void contadores_data()
    {
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QString>("esperado");
        const QString ceros = QStringLiteral("0/0 0/0 0/0 0/0 ");
        QTest::newRow("empty journal") << QStringList{} << ceros + "adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("add, add, take back") << QStringList{"sumar|1|1|1", "sumar|1|1|1", "restar|1|1|-1"}
                                              << "1/0 0/0 0/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        // Blanks around the judge id and the operation are trimmed before matching.
        QTest::newRow("judge id with blanks") << QStringList{"sumar| 2 |2|1"} << "0/0 0/1 0/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("operation with blanks") << QStringList{" sumar |3|1|2"} << "0/0 0/0 2/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("president and referee count nothing") << QStringList{"sumar|9|1|1", "restar|8|2|-1"}
                                                              << ceros + "adv 0/0 pto 0/0 tot 0/0";
        // The total adds one penalty for each three warnings to the penalty points: 3 warnings
        // give 1, 4 still give 1, 4-2 = 2 give 0, and 3 warnings with 2 penalties give 1+2 = 3.
        QTest::newRow("three warnings make a penalty") << QStringList{"advertencia|0|1|1", "advertencia|0|1|1",
                                                                      "advertencia|0|1|1"}
                                                       << ceros + "adv 3/0 pto 0/0 tot 1/0";
        QTest::newRow("a fourth keeps it") << QStringList{"advertencia|0|1|1", "advertencia|0|1|1",
                                                          "advertencia|0|1|1", "advertencia|0|1|1"}
                                           << ceros + "adv 4/0 pto 0/0 tot 1/0";
        QTest::newRow("two taken back lose it") << QStringList{"advertencia|0|1|1", "advertencia|0|1|1",
                                                               "advertencia|0|1|1", "advertencia|0|1|1",
                                                               "advertencia|0|1|-1", "advertencia|0|1|-1"}
                                                << ceros + "adv 2/0 pto 0/0 tot 0/0";
        QTest::newRow("one blue warning") << QStringList{"advertencia|0|2|1"} << ceros + "adv 0/1 pto 0/0 tot 0/0";
        QTest::newRow("a stored count of 4") << QStringList{"advertencia|0|1|4"} << ceros + "adv 4/0 pto 0/0 tot 1/0";
        QTest::newRow("a stored count of 0") << QStringList{"advertencia|0|1|0"} << ceros + "adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("warnings 3 and penalties 2") << QStringList{"advertencia|0|2|3", "punto|0|2|2"}
                                                    << ceros + "adv 0/3 pto 0/2 tot 0/3";
        QTest::newRow("warnings of any writer") << QStringList{"advertencia|7|1|1", "punto|x|1|1"}
                                                << ceros + "adv 1/0 pto 1/0 tot 1/0";
        // The division truncates, so -4 warnings give -4/3 = -1.
        QTest::newRow("negative warnings round toward zero") << QStringList{"advertencia|0|1|-4"}
                                                             << ceros + "adv -4/0 pto 0/0 tot -1/0";
        QTest::newRow("messages, alerts and forms words") << QStringList{"mensaje|1|0|0", "aviso|2||", "nota|1|1|5"}
                                                         << ceros + "adv 0/0 pto 0/0 tot 0/0";
        // Only colour 1 counts as red; 0, empty and 7 all add to blue.
        QTest::newRow("any colour but 1 is blue") << QStringList{"sumar|1|0|1", "sumar|1||1", "sumar|1|7|1"}
                                                  << "0/3 0/0 0/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("empty or wordy points count 0") << QStringList{"sumar|1|1|", "sumar|1|1|dos"}
                                                       << ceros + "adv 0/0 pto 0/0 tot 0/0";
        // 40000 does not fit 16 bits and counts 0, so only the second row's 1 remains.
        QTest::newRow("points beyond 16 bits count 0") << QStringList{"sumar|1|1|40000", "sumar|1|1|1"}
                                                       << "1/0 0/0 0/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("a colour beyond 16 bits is blue") << QStringList{"sumar|1|65537|1"}
                                                         << "0/1 0/0 0/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        // 2.5 rounds to 2 and 3.5 to 4.
        QTest::newRow("decimal points round half to even") << QStringList{"sumar|1|1|2.5", "sumar|1|2|3.5"}
                                                           << "2/4 0/0 0/0 0/0 adv 0/0 pto 0/0 tot 0/0";
        QTest::newRow("judge 4") << QStringList{"sumar|4|2|3"} << "0/0 0/0 0/0 0/3 adv 0/0 pto 0/0 tot 0/0";
    }
    void contadores()
    {
        QFETCH(QStringList, filas);
        QFETCH(QString, esperado);
        SumasLucha sumas;
        for (const QString& fila : filas)
            sumas.Sumar(Fila(fila));
        QCOMPARE(Texto(sumas.Contadores(kIds)), esperado);

        // Backwards, and from a second fold after emptying: the same.
        SumasLucha alReves;
        // A row is folded and then emptied, so a leftover 9 would break the comparison.
        alReves.Sumar(Fila(QStringLiteral("sumar|1|1|9")));
        alReves.Vaciar();
        for (auto fila = filas.crbegin(); fila != filas.crend(); ++fila)
            alReves.Sumar(Fila(*fila));
        // Compares whole ContadoresLucha values, not just the fields Texto prints.
        QCOMPARE(alReves.Contadores(kIds), sumas.Contadores(kIds));
    }

    // Two judges with one id: the last of them takes the rows. Ids compare with case.
    void idRepetido()
    {
        const std::array<QString, kJuecesLucha> ids{QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("A"),
                                                    QString()};
        SumasLucha sumas;
        sumas.Sumar(Fila(QStringLiteral("sumar|5|1|2")));
        // A row with an empty judge id goes to slot 3, whose id is empty.
        sumas.Sumar(Fila(QStringLiteral("sumar||2|1")));
        const ContadoresLucha c = sumas.Contadores(ids);
        // Slots 0 and 1 both have id 5; the row's 2 points land only in slot 1, the later one.
        QCOMPARE(c.jueces[0].R1p, 0);
        QCOMPARE(c.jueces[1].R1p, 2);
        QCOMPARE(c.jueces[3].A1p, 1);
        // IndiceJuez trims the id, so a blank-padded 5 finds slot 1; lowercase a does not match A.
        QCOMPARE(IndiceJuez(ids, QStringLiteral(" 5")), 1);
        QCOMPARE(IndiceJuez(ids, QStringLiteral("7")), -1);
        QCOMPARE(IndiceJuez(ids, QStringLiteral("a")), -1);
        QCOMPARE(IndiceJuez(ids, QStringLiteral("A")), 2);
    }
};

QTEST_MAIN(PruebaRecuento)
#include "tst_recuento.moc"
