#include "apoyo_ByesDeFabrica.h"
#include "brackets/UbicacionLlave.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

using Ubicaciones = QList<Ubicacion>;

// The stage of a bracket's first column for n competitors.
qint16 PrimeraEtapa(int competidores)
{
    qint16 etapa = 6;
    for (int lugares = 1; lugares < TamanoLlave(competidores); lugares *= 2)
        --etapa;
    return etapa;
}

} // namespace

Q_DECLARE_METATYPE(Ubicaciones)

// Where the entries of a bracket start, from the bye table's columns.
class PruebaUbicacionLlave : public QObject {
    Q_OBJECT

private slots:
    void tamanoLlave_data()
    {
        QTest::addColumn<int>("competidores");
        QTest::addColumn<int>("tamano");
        const QList<QPair<int, int>> casos{{-1, 0}, {0, 0},   {1, 2},   {2, 2},   {3, 4},   {4, 4},  {5, 8},
                                           {8, 8},  {9, 16},  {16, 16}, {17, 32}, {32, 32}, {33, 64}, {64, 64},
                                           {65, 0}, {1000, 0}};
        for (const auto& [competidores, tamano] : casos)
            QTest::addRow("%d", competidores) << competidores << tamano;
    }
    void tamanoLlave()
    {
        QFETCH(int, competidores);
        QFETCH(int, tamano);
        QCOMPARE(int(TamanoLlave(competidores)), tamano);
    }

    // Every count the shipped table covers gives a bracket the boards can
    // draw: each entry in its size's first or second stage, first-stage
    // entries in complete pairs, each place of the second stage taken once by
    // a bye or kept for a pair's winner, and no two entries in one place.
    void cadaCantidadConLosByesDeFabrica_data()
    {
        QTest::addColumn<int>("competidores");
        for (int competidores = 1; competidores <= kMaximoCompetidoresLlave; ++competidores)
            QTest::addRow("%d", competidores) << competidores;
    }
    void cadaCantidadConLosByesDeFabrica()
    {
        QFETCH(int, competidores);
        const QList<qint16> columnas = pruebas::ByesDeFabrica().value(competidores);
        QCOMPARE(columnas.size(), competidores);
        const Ubicaciones ubicaciones = UbicarEntradas(columnas);
        QCOMPARE(ubicaciones.size(), competidores);

        const qint16 primera = PrimeraEtapa(competidores);
        const int tamano = TamanoLlave(competidores);
        QSet<int> primeros;
        QList<int> segundos;
        QSet<QPair<int, int>> lugares;
        for (const Ubicacion& u : ubicaciones) {
            QVERIFY2(u.instancia == primera || u.instancia == primera + 1, qPrintable(QString::number(u.instancia)));
            QVERIFY(!lugares.contains({u.instancia, u.orden}));
            lugares.insert({u.instancia, u.orden});
            if (u.instancia == primera) {
                QVERIFY(u.orden >= 1 && u.orden <= tamano);
                primeros.insert(u.orden);
            } else {
                segundos.append(u.orden);
            }
        }
        if (competidores == 1)
            return; // one entrant alone in the final column
        for (int orden : std::as_const(primeros)) {
            const int pareja = orden % 2 ? orden + 1 : orden - 1;
            QVERIFY2(primeros.contains(pareja), qPrintable(QString::number(orden)));
            if (orden % 2)
                segundos.append((orden + 1) / 2);
        }
        std::sort(segundos.begin(), segundos.end());
        QList<int> todos;
        for (int orden = 1; orden <= tamano / 2; ++orden)
            todos.append(orden);
        QCOMPARE(segundos, todos);
    }

    // Entries as the default table places them, and columns outside the data
    // model: anything other than a bye counts as a first-stage entry, so two
    // entries never share a place.
    void ubicaciones_data()
    {
        QTest::addColumn<QList<qint16>>("columnas");
        QTest::addColumn<Ubicaciones>("esperadas");
        QTest::newRow("one entrant") << QList<qint16>{1} << Ubicaciones{{5, 1}};
        QTest::newRow("three") << QList<qint16>{1, 1, 2} << Ubicaciones{{4, 1}, {4, 2}, {5, 2}};
        QTest::newRow("five") << QList<qint16>{1, 1, 2, 2, 2} << Ubicaciones{{3, 1}, {3, 2}, {4, 2}, {4, 3}, {4, 4}};
        QTest::newRow("seven") << QList<qint16>{1, 1, 1, 1, 1, 1, 2}
                               << Ubicaciones{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}};
        QTest::newRow("a bye first") << QList<qint16>{2, 1, 1} << Ubicaciones{{5, 1}, {4, 3}, {4, 4}};
        QTest::newRow("0 and 3 count as 1") << QList<qint16>{0, 3, 2} << Ubicaciones{{4, 1}, {4, 2}, {5, 2}};
        QTest::newRow("no entrant") << QList<qint16>{} << Ubicaciones{};
        QTest::newRow("33 entrants are not placed") << QList<qint16>(33, 1) << Ubicaciones{};
    }
    void ubicaciones()
    {
        QFETCH(QList<qint16>, columnas);
        QFETCH(Ubicaciones, esperadas);
        QCOMPARE(UbicarEntradas(columnas), esperadas);
    }
};

QTEST_APPLESS_MAIN(PruebaUbicacionLlave)
#include "tst_ubicacion_llave.moc"
