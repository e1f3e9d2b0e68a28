#include "apoyo_EstacionLlaves.h"
#include "brackets/LlaveManual.h"
#include "common/ErrorBase.h"

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The columns of each type's category table that the manual category writes.
struct Tipo {
    const char* tcom;
    const char* categoria;
};
const Tipo kTipos[] = {
    {"C", "select cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom "
          "from maecdc"},
    {"F", "select cdfcod, cdfsex, cdfgr1, cdfgr2, cdfed1, cdfed2, cdfpro, cdfgrp, cdfsum, cdfnom from maecdf"},
};

} // namespace

class PruebaLlaveManual : public QObject {
    Q_OBJECT

private slots:
    // Names typed on the board: the first one on a bracket number without
    // category writes the 'LLAVE MANUAL' category under that number and the
    // row with no category code yet; later names find the category (their
    // code is the bracket number) and add no second one; a name already in
    // round 1 of that group writes nothing, another group takes it.
    void competidoresTecleados_data() { AgregarMotores(); }
    void competidoresTecleados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        for (const Tipo& tipo : kTipos) {
            const QString tcom = QLatin1String(tipo.tcom);
            LlaveManual llave(l.base, tcom, 7);
            QCOMPARE(llave.CodigoCategoria(), 0);
            QVERIFY(llave.AgregarCompetidor(1, QStringLiteral("Infantiles O'Neill"), QStringLiteral("  PEREZ, ANA ")));
            QVERIFY(llave.AgregarCompetidor(1, QStringLiteral("Otro nombre"), QStringLiteral("O'NEILL, KEVIN")));
            QVERIFY(!llave.AgregarCompetidor(1, QStringLiteral("Otro nombre"), QStringLiteral("perez, ana")));
            QVERIFY(llave.AgregarCompetidor(2, QStringLiteral("Otro nombre"), QStringLiteral("PEREZ, ANA")));
            QCOMPARE(llave.CodigoCategoria(), 7);

            const QString fila = tcom == u"C" ? QStringLiteral("7|LLAVE MANUAL|1|16|0|99|0|999|N|0|0|Infantiles O'Neill")
                                              : QStringLiteral("7|LLAVE MANUAL|1|16|0|99|N|0|0|Infantiles O'Neill");
            QCOMPARE(l.Filas(QLatin1String(tipo.categoria)), QStringList{fila});
            QCOMPARE(l.Filas(QStringLiteral("select dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, dlltip, dlltpa "
                                            "from movdll where dlltco = ? order by dllreg"),
                             {tcom}),
                     QStringList({"7|1|0|0|PEREZ, ANA|1|1|M", "7|1|0|7|O'NEILL, KEVIN|1|1|M",
                                  "7|2|0|7|PEREZ, ANA|1|1|M"}));
        }
        // A type without categories writes only its rows.
        QVERIFY(LlaveManual(l.base, QStringLiteral("X"), 9).AgregarCompetidor(1, QStringLiteral("Nada"),
                                                                              QStringLiteral("ROSSI")));
        QCOMPARE(l.Contar(QStringLiteral("maecdc")) + l.Contar(QStringLiteral("maecdf")), 2);
    }

    // The category an entry dialog writes: names cut to their column, the count
    // kept (0 when it does not fit the column), only one category per number,
    // and the count of an existing category updated.
    void categoriaDeUnaEntrada_data() { AgregarMotores(); }
    void categoriaDeUnaEntrada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const QString largo = QString(120, QLatin1Char('N'));
        LlaveManual lucha(l.base, QStringLiteral("C"), 12);
        QVERIFY(lucha.CrearCategoria(largo, 5));
        QVERIFY(!lucha.CrearCategoria(QStringLiteral("Otra"), 9));
        lucha.ActualizarCompetidores(40000);
        LlaveManual formas(l.base, QStringLiteral("F"), 12);
        QVERIFY(formas.CrearCategoria(largo, 40000));
        formas.ActualizarCompetidores(3);
        QCOMPARE(l.Filas(QStringLiteral("select cdccod, cdcsum, cdcnom from maecdc")),
                 QStringList{QStringLiteral("12|0|") + largo.left(100)});
        QCOMPARE(l.Filas(QStringLiteral("select cdfcod, cdfsum, cdfnom from maecdf")),
                 QStringList{QStringLiteral("12|3|") + largo.left(80)});
        // The auto-number goes on after the bracket numbers it was given.
        l.base.Ejecutar(QStringLiteral("insert into maecdc (cdcsex, cdcpro, cdcgrp, cdcsum) values ('M', 'N', 0, 0)"));
        QCOMPARE(PrimerValor(l.base, QStringLiteral("select max(cdccod) from maecdc")).toInt(), 13);
    }

    // A name that fills its column is compared and stored cut, whatever the
    // blanks around it.
    void nombresCortados_data()
    {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("blanks") << "  ANA  " << "ANA";
        QTest::newRow("60 characters") << QString(60, QLatin1Char('x')) << QString(50, QLatin1Char('x'));
        QTest::newRow("blanks only") << "   " << "";
    }
    void nombresCortados()
    {
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        QCOMPARE(NombreCompetidor(escrito), guardado);
    }
};

QTEST_MAIN(PruebaLlaveManual)
#include "tst_llave_manual.moc"
