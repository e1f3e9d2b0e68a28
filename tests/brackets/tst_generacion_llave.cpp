#include "apoyo_Llaves.h"
#include "apoyo/OtraEstacion.h"
#include "brackets/GeneracionLlave.h"
#include "common/ErrorBase.h"
#include "common/Transaccion.h"

#include <QtSql/QSqlError>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Five combat registrations of category 12, group 1 in championship 1, out of
// draw order, among registrations of another championship, category and group,
// and a forms registration of category 12.
void InscribirConRuido(TablasLlaves& t)
{
    t.Inscribir({1, QStringLiteral("PEREZ ANA"), 101, 12, 1, 3, 1});
    t.Inscribir({1, QStringLiteral("O'NEILL LUIS"), 40000, 12, 1, 1, 0});
    t.Inscribir({1, QStringLiteral("ROJAS EVA"), 103, 12, 1, 2, QVariant()});
    t.Inscribir({1, QStringLiteral("DIAZ JUAN"), 104, 12, 1, 4, 2});
    t.Inscribir({1, QStringLiteral("SOTO LIA"), 105, 12, 1, 5, 1, QStringLiteral("NO")});
    t.Inscribir({2, QStringLiteral("OTRO TORNEO"), 106, 12, 1, 6, 1});
    t.Inscribir({1, QStringLiteral("OTRA CATEGORIA"), 107, 13, 1, 1, 1});
    t.Inscribir({1, QStringLiteral("OTRO GRUPO"), 108, 12, 2, 1, 1});
    t.Inscribir({1, QStringLiteral("FORMAS"), 109, 12, 1, 1, 1}, QStringLiteral("F"));
}

} // namespace

// Brackets generated from the registrations and placed by the bye table.
class PruebaGeneracionLlave : public QObject {
    Q_OBJECT

private slots:
    // The championship's registrations of the category and group, in draw
    // order, each written as the program's own row and placed: the member
    // number that does not fit is 0, presets of 0 and none become 1, the
    // participation flag is not looked at.
    void desdeLasInscripciones_data() { AgregarMotores(); }
    void desdeLasInscripciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        InscribirConRuido(t);

        QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 12, 1), 5);

        QSqlQuery filas = prueba.base().Ejecutar(
            QStringLiteral("SELECT dlltco, dllnum, dllgrp, dllnom, dllsoc, dllins, dllord, dlltip, dlltpa "
                           "FROM movdll ORDER BY dllreg"));
        QStringList leidas;
        while (filas.next()) {
            QStringList campos;
            for (int i = 0; i < 9; ++i)
                campos << filas.value(i).toString();
            leidas << campos.join(QLatin1Char('|'));
        }
        QCOMPARE(leidas, (QStringList{"C|12|1|O'NEILL LUIS|0|3|1|1|A", "C|12|1|ROJAS EVA|103|3|2|1|A",
                                      "C|12|1|PEREZ ANA|101|4|2|1|A", "C|12|1|DIAZ JUAN|104|4|3|1|A",
                                      "C|12|1|SOTO LIA|105|4|4|1|A"}));
    }

    // The forms columns for a forms bracket; nothing for another type or
    // without registrations, and then no placement either.
    void tiposYSinInscripciones_data() { AgregarMotores(); }
    void tiposYSinInscripciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        InscribirConRuido(t);
        t.AgregarFila(QStringLiteral("C"), 14, 1, QStringLiteral("SIN REGISTRO"), 1, 9);

        QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("F"), 12, 1), 1);
        QCOMPARE(t.Filas(QStringLiteral("F"), 12, 1), QStringList{"FORMAS 5 1"});
        QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("X"), 12, 1), 0);
        QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 14, 1), 0);
        QCOMPARE(t.Filas(QStringLiteral("C"), 14, 1), QStringList{"SIN REGISTRO 1 9"});
    }

    // Rows already there stay and are placed with the new ones, ordered by
    // their slots and stages.
    void conservaLasFilasAnteriores_data() { AgregarMotores(); }
    void conservaLasFilasAnteriores()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        t.AgregarFila(QStringLiteral("C"), 12, 1, QStringLiteral("VIEJO"), 1, 3);
        InscribirConRuido(t);

        QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 12, 1), 5);
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1),
                 (QStringList{"VIEJO 4 2", "O'NEILL LUIS 3 1", "ROJAS EVA 3 2", "PEREZ ANA 4 3", "DIAZ JUAN 3 7",
                              "SOTO LIA 3 8"}));
    }

    // Two stations that find the same bracket empty and generate it at once
    // add its entrants once: the second waits while the first generates, then
    // finds them in the bracket. A registration whose name the bracket already
    // holds is not added again.
    void dosEstaciones_data() { AgregarMotores(); }
    void dosEstaciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        InscribirConRuido(t);
        const QStringList generada{"O'NEILL LUIS 3 1", "ROJAS EVA 3 2", "PEREZ ANA 4 2", "DIAZ JUAN 4 3",
                                   "SOTO LIA 4 4"};
        int agregadas = -1;
        {
            // The first station is generating: the second waits for it.
            Transaccion generando(prueba.base(), QStringLiteral("movdll"));
            pruebas::OtraEstacion segunda(prueba.base().datos(), [&agregadas](BaseDatos& otra) {
                agregadas = GenerarLlave(otra, 1, QStringLiteral("C"), 12, 1);
            });
            QVERIFY(!segunda.Terminada(std::chrono::milliseconds(500)));
            QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 12, 1), 5);
            generando.Confirmar();
            QVERIFY(segunda.Terminada(std::chrono::seconds(60)));
            QCOMPARE(segunda.Fallo(), QString());
        }
        QCOMPARE(agregadas, 0);
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1), generada);

        // Both at once on the forms bracket: its one entrant once.
        {
            pruebas::OtraEstacion segunda(prueba.base().datos(), [](BaseDatos& otra) {
                GenerarLlave(otra, 1, QStringLiteral("F"), 12, 1);
            });
            GenerarLlave(prueba.base(), 1, QStringLiteral("F"), 12, 1);
            QVERIFY(segunda.Terminada(std::chrono::seconds(60)));
            QCOMPARE(segunda.Fallo(), QString());
        }
        QCOMPARE(t.Filas(QStringLiteral("F"), 12, 1), QStringList{"FORMAS 5 1"});

        // A new registration joins the bracket generated before; the others stay once.
        t.Inscribir({1, QStringLiteral("NUEVO"), 111, 12, 1, 6, 1});
        QCOMPARE(GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 12, 1), 1);
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1).size(), 6);
    }

    // A row the engine refuses undoes the rows added before it, and the rows
    // that were there keep their places.
    void unaFallaDejaLaLlaveComoEstaba_data() { AgregarMotores(); }
    void unaFallaDejaLaLlaveComoEstaba()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        t.AgregarFila(QStringLiteral("C"), 12, 1, QStringLiteral("VIEJO"), 1, 3);
        InscribirConRuido(t);
        t.Inscribir({1, QStringLiteral("FALLA"), 110, 12, 1, 9, 1});
        RechazarNombre(prueba.base(), QStringLiteral("FALLA"));

        QVERIFY_THROWS_EXCEPTION(ErrorBase, GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 12, 1));
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1), QStringList{"VIEJO 1 3"});
    }

    // Placing a placed bracket again orders it by its slots and stages: with
    // seven entrants the last one moves up, with three nothing changes.
    void segundaUbicacion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("competidores");
        QTest::addColumn<QStringList>("primera");
        QTest::addColumn<QStringList>("segunda");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s seven", qPrintable(motor))
                << motor << 7 << QStringList{"E1 3 1", "E2 3 2", "E3 3 3", "E4 3 4", "E5 3 5", "E6 3 6", "E7 4 4"}
                << QStringList{"E1 3 1", "E2 3 2", "E3 3 3", "E4 3 4", "E5 3 6", "E6 4 4", "E7 3 5"};
            QTest::addRow("%s three", qPrintable(motor))
                << motor << 3 << QStringList{"E1 4 1", "E2 4 2", "E3 5 2"} << QStringList{"E1 4 1", "E2 4 2", "E3 5 2"};
        }
    }
    void segundaUbicacion()
    {
        QFETCH(int, competidores);
        QFETCH(QStringList, primera);
        QFETCH(QStringList, segunda);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        for (int i = 1; i <= competidores; ++i)
            t.Inscribir({1, QStringLiteral("E%1").arg(i), 100 + i, 12, 1, i, 1});

        GenerarLlave(prueba.base(), 1, QStringLiteral("C"), 12, 1);
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1), primera);
        QVERIFY(UbicarLlave(prueba.base(), QStringLiteral("C"), 12, 1));
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1), segunda);
    }

    // A draw position without a row in the bye table, or with a value other
    // than 2, is a first-stage entry; the stored value is read as it is.
    void posicionesDeLaTablaDeByes_data() { AgregarMotores(); }
    void posicionesDeLaTablaDeByes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        BaseDatos& base = prueba.base();
        QCOMPARE(ColumnaInicial(base, 3, 3), qint16(2));
        QCOMPARE(ColumnaInicial(base, 33, 1), qint16(1));
        base.Ejecutar(QStringLiteral("UPDATE maebra SET bracol = 5 WHERE branum = 5 AND braitm = 3"));
        base.Ejecutar(QStringLiteral("DELETE FROM maebra WHERE branum = 5 AND braitm = 4"));
        QCOMPARE(ColumnaInicial(base, 5, 3), qint16(5));
        QCOMPARE(ColumnaInicial(base, 5, 4), qint16(1));
        for (int i = 1; i <= 5; ++i)
            t.AgregarFila(QStringLiteral("C"), 12, 1, QStringLiteral("E%1").arg(i), 1, i);

        QVERIFY(UbicarLlave(base, QStringLiteral("C"), 12, 1));
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1),
                 (QStringList{"E1 3 1", "E2 3 2", "E3 3 3", "E4 3 4", "E5 4 3"}));
    }

    // More than 32 rows have no stage to go to: they stay as they are. Rows
    // of stage 0 are not placed and do not count.
    void masDeTreintaYDos_data() { AgregarMotores(); }
    void masDeTreintaYDos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        for (int i = 1; i <= 33; ++i)
            t.AgregarFila(QStringLiteral("C"), 12, 1, QStringLiteral("E%1").arg(i), 1, i);
        const QStringList antes = t.Filas(QStringLiteral("C"), 12, 1);

        QVERIFY(!UbicarLlave(prueba.base(), QStringLiteral("C"), 12, 1));
        QCOMPARE(t.Filas(QStringLiteral("C"), 12, 1), antes);

        prueba.base().Ejecutar(QStringLiteral("UPDATE movdll SET dllins = 0 WHERE dllnom = 'E33'"));
        QVERIFY(UbicarLlave(prueba.base(), QStringLiteral("C"), 12, 1));
        const QStringList despues = t.Filas(QStringLiteral("C"), 12, 1);
        QCOMPARE(despues.first(), QStringLiteral("E1 1 1"));
        QCOMPARE(despues.last(), QStringLiteral("E33 0 33"));
    }
};

QTEST_GUILESS_MAIN(PruebaGeneracionLlave)
#include "tst_generacion_llave.moc"
