#include "apoyo_Llaves.h"
#include "brackets/AvanceGanador.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

const QString kCombate = QStringLiteral("C");

// A combat bracket 12, group 1, decided up to its semifinals, with a row of
// its own in group 2 and a forms bracket of the same number: stage 2 holds
// four competitors (one came from stage 1), stage 4 the semifinalists, stage 5 the finalists.
void LlaveConFinal(BaseDatos& base)
{
    const QList<QVariantList> filas{
        {kCombate, 1, 1, 1, 10, QStringLiteral("PEREZ ANA")},  {kCombate, 1, 1, 2, 12, QStringLiteral("SOTO LIA")},
        {kCombate, 1, 2, 1, 10, QStringLiteral("PEREZ ANA")},  {kCombate, 1, 2, 2, 11, QStringLiteral("DIAZ JUAN")},
        {kCombate, 1, 2, 3, 77, QStringLiteral("RIVAS ELENA")}, {kCombate, 1, 2, 4, 78, QStringLiteral("O'NEILL LUIS")},
        {kCombate, 1, 4, 1, 21, QStringLiteral("SEMI UNO")},    {kCombate, 1, 4, 2, 22, QStringLiteral("SEMI DOS")},
        {kCombate, 1, 4, 3, 23, QStringLiteral("SEMI TRES")},   {kCombate, 1, 4, 4, 24, QStringLiteral("SEMI CUATRO")},
        {kCombate, 1, 5, 1, 21, QStringLiteral("SEMI UNO")},    {kCombate, 1, 5, 2, 24, QStringLiteral("SEMI CUATRO")},
        {kCombate, 1, 6, 1, 0, QStringLiteral("VIEJO")},        {kCombate, 1, 7, 2, 0, QStringLiteral("VIEJA")},
        {kCombate, 2, 6, 1, 5, QStringLiteral("OTRO GRUPO")},   {QStringLiteral("F"), 1, 2, 3, 7, QStringLiteral("RIVAS ELENA")},
    };
    for (const QVariantList& fila : filas)
        base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllins, dllord, dllsoc, dllnom, "
                                     "dlltip, dlltpa) VALUES (?, 12, ?, ?, ?, ?, ?, 1, 'M')"),
                      fila);
}

// "name stage slot member origin type" of the rows of one stage of bracket 12,
// group 1 of a type, in slot order.
QStringList Etapa(BaseDatos& base, int etapa, const QString& tipo = kCombate)
{
    return FilasUnidas(base,
                       QStringLiteral("SELECT dllnom, dllins, dllord, dllsoc, dlltpa, dlltip FROM movdll WHERE dlltco = ? "
                                      "AND dllnum = 12 AND dllgrp = 1 AND dllins = ? ORDER BY dllord, dllreg"),
                       {tipo, etapa});
}

QStringList Todas(BaseDatos& base)
{
    return FilasUnidas(base, QStringLiteral("SELECT dlltco, dllgrp, dllnom, dllins, dllord, dllsoc FROM movdll "
                                            "ORDER BY dlltco, dllgrp, dllins, dllord, dllreg"));
}

// Decisions "winner|loser" of one bout, as the scoreboard shows the names.
using Decisiones = QStringList;

} // namespace

// The winner of a decided bout moves on in its bracket.
class PruebaAvanceGanador : public QObject {
    Q_OBJECT

private slots:
    // A bout of a stage column: the winner takes the slot its pair feeds,
    // with its member number, as the program's row; the school shown after
    // a name is cut off, an apostrophe is a name like any other; deciding
    // again leaves one name in the slot, the later winner's.
    void boutDeColumna_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<Decisiones>("decisiones");
        QTest::addColumn<QStringList>("siguiente");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s red wins from slot 3", qPrintable(motor))
                << motor << Decisiones{"RIVAS ELENA (ABC)|O'NEILL LUIS (XYZ)"} << QStringList{"RIVAS ELENA|3|2|77|A|1"};
            QTest::addRow("%s apostrophe wins", qPrintable(motor))
                << motor << Decisiones{"O'NEILL LUIS (XYZ)|RIVAS ELENA (ABC)"}
                << QStringList{"O'NEILL LUIS|3|2|78|A|1"};
            QTest::addRow("%s decided twice", qPrintable(motor))
                << motor << Decisiones{"RIVAS ELENA|O'NEILL LUIS", "RIVAS ELENA|O'NEILL LUIS"}
                << QStringList{"RIVAS ELENA|3|2|77|A|1"};
            QTest::addRow("%s decided again the other way", qPrintable(motor))
                << motor << Decisiones{"RIVAS ELENA (ABC)|O'NEILL LUIS", "O'NEILL LUIS|RIVAS ELENA (ABC)"}
                << QStringList{"O'NEILL LUIS|3|2|78|A|1"};
            QTest::addRow("%s both bouts of the stage", qPrintable(motor))
                << motor << Decisiones{"DIAZ JUAN|PEREZ ANA", "RIVAS ELENA|O'NEILL LUIS"}
                << QStringList{"DIAZ JUAN|3|1|11|A|1", "RIVAS ELENA|3|2|77|A|1"};
        }
    }
    void boutDeColumna()
    {
        QFETCH(Decisiones, decisiones);
        QFETCH(QStringList, siguiente);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        LlaveConFinal(prueba.base());
        AvanceGanador avance(prueba.base());

        for (const QString& decision : decisiones) {
            const QStringList nombres = decision.split(QLatin1Char('|'));
            QVERIFY2(avance.Avanzar(kCombate, 12, 1, 2, nombres.at(0), nombres.at(1)), qPrintable(avance.Error()));
        }
        QCOMPARE(Etapa(prueba.base(), 3), siguiente);
        QCOMPARE(Etapa(prueba.base(), 2, QStringLiteral("F")), QStringList{"RIVAS ELENA|2|3|7|M|1"});
        QCOMPARE(Etapa(prueba.base(), 3, QStringLiteral("F")), QStringList{});
    }

    // The final and the third-place bout write their result stage anew:
    // winner in slot 1, loser in slot 2, looked up in the final and in the
    // semifinal column; a loser missing there leaves the winner alone. Other
    // groups keep their rows.
    void resultados_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("etapa");
        QTest::addColumn<QString>("ganador");
        QTest::addColumn<QString>("perdedor");
        QTest::addColumn<QStringList>("resultado");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s final", qPrintable(motor))
                << motor << 5 << "SEMI CUATRO (ABC)" << "SEMI UNO"
                << QStringList{"SEMI CUATRO|6|1|24|A|1", "SEMI UNO|6|2|21|A|1"};
            QTest::addRow("%s third place", qPrintable(motor))
                << motor << 6 << "SEMI TRES" << "SEMI DOS (X)"
                << QStringList{"SEMI TRES|7|1|23|A|1", "SEMI DOS|7|2|22|A|1"};
            QTest::addRow("%s final with an unknown loser", qPrintable(motor))
                << motor << 5 << "SEMI UNO" << "NADIE" << QStringList{"SEMI UNO|6|1|21|A|1"};
        }
    }
    void resultados()
    {
        QFETCH(int, etapa);
        QFETCH(QString, ganador);
        QFETCH(QString, perdedor);
        QFETCH(QStringList, resultado);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        LlaveConFinal(prueba.base());
        AvanceGanador avance(prueba.base());

        QVERIFY2(avance.Avanzar(kCombate, 12, 1, qint16(etapa), ganador, perdedor), qPrintable(avance.Error()));
        QCOMPARE(Etapa(prueba.base(), etapa + 1), resultado);
        QCOMPARE(FilasUnidas(prueba.base(), QStringLiteral("SELECT dllnom FROM movdll WHERE dllgrp = 2")),
                 QStringList{"OTRO GRUPO"});
    }

    // Nothing is touched for a bout that was not handed over by a board
    // (stage 0), a stage beyond the third-place bout, or a winner who is not
    // in the bracket and group.
    void nadaCambia_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("etapa");
        QTest::addColumn<QString>("ganador");
        QTest::addColumn<int>("grupo");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s stage 0", qPrintable(motor)) << motor << 0 << "PEREZ ANA" << 1;
            QTest::addRow("%s stage 7", qPrintable(motor)) << motor << 7 << "SEMI UNO" << 1;
            QTest::addRow("%s winner not in the bracket", qPrintable(motor)) << motor << 5 << "NADIE" << 1;
            QTest::addRow("%s winner of another group", qPrintable(motor)) << motor << 5 << "SEMI UNO" << 3;
        }
    }
    void nadaCambia()
    {
        QFETCH(int, etapa);
        QFETCH(QString, ganador);
        QFETCH(int, grupo);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        LlaveConFinal(prueba.base());
        const QStringList antes = Todas(prueba.base());

        AvanceGanador avance(prueba.base());
        QVERIFY(avance.Avanzar(kCombate, 12, qint16(grupo), qint16(etapa), ganador, QStringLiteral("SEMI CUATRO")));
        QCOMPARE(Todas(prueba.base()), antes);
        QCOMPARE(avance.Error(), QString());
    }

    // A statement the engine refuses undoes the whole advance: the earlier
    // winner's row stays, and the caller learns why.
    void unaFallaDejaLasFilas_data() { AgregarMotores(); }
    void unaFallaDejaLasFilas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        LlaveConFinal(prueba.base());
        AvanceGanador avance(prueba.base());
        QVERIFY(avance.Avanzar(kCombate, 12, 1, 2, QStringLiteral("O'NEILL LUIS"), QStringLiteral("RIVAS ELENA")));
        const QStringList antes = Todas(prueba.base());
        RechazarNombre(prueba.base(), QStringLiteral("RIVAS ELENA"));

        QVERIFY(!avance.Avanzar(kCombate, 12, 1, 2, QStringLiteral("RIVAS ELENA"), QStringLiteral("O'NEILL LUIS")));
        QVERIFY(!avance.Error().isEmpty());
        QCOMPARE(Todas(prueba.base()), antes);
    }
};

QTEST_GUILESS_MAIN(PruebaAvanceGanador)
#include "tst_avance_ganador.moc"
