#include "common/Relleno.h"

#include <QtTest/QTest>

using namespace zeplar;

class PruebaRelleno : public QObject {
    Q_OBJECT

private slots:
    // Padded on the left, cut from the left when longer; a value as it is
    // written, blanks kept.
    void rellenar()
    {
        QCOMPARE(RellenarCeros("5", 2), "05");
        QCOMPARE(RellenarCeros("7", 3), "007");
        QCOMPARE(RellenarCeros("12345", 3), "345");
        QCOMPARE(RellenarCeros("5", 0), "");
        QCOMPARE(RellenarEspacios(QVariant(QMetaType::fromType<QString>()), 3), "   ");
        QCOMPARE(RellenarEspacios(42, 5), "   42");
        QCOMPARE(RellenarEspacios("abcdef", 4), "cdef");
        QCOMPARE(RellenarEspacios("ab ", 4), " ab ");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RellenarCeros("5", -1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RellenarEspacios(5, -1));
    }
};

QTEST_GUILESS_MAIN(PruebaRelleno)
#include "tst_relleno.moc"
