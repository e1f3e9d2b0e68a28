/*
 * Checks the read-only questions asked of the bracket rows and registrations that TablasLlaves
 * writes, and the next category code. Also checks helpers on shown competitor names: cutting the
 * school in brackets off a name, finding a school's logo under a station's folder, and shuffling a
 * list in place. Database tests run on both engines, each on its own test database. Where the
 * engines differ, as for the category counter, the expected value depends on the engine.
 */
#include "apoyo_Llaves.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/MezclaArreglo.h"
#include "brackets/NombresCompetidor.h"
#include "common/Carpetas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Draws the numbers it was given, in turn.
struct AzarFijo {
    // Hands out the values front to back, one per draw.
    QList<double> valores;
    double generateDouble() { return valores.takeFirst(); }
};

} // namespace

// The questions the scoreboards, boards and search dialogs ask of brackets and
// registrations, and the competitor-name helpers.
class PruebaConsultasLlave : public QObject {
    Q_OBJECT

private slots:
    // A competitor counts once whatever the stages reached; a stage-6 row is
    // a champion; a name with two rows has started the competition, an empty
    // bracket has not; each bracket is its type, number and group.
    void consultasDeLlave_data() { AgregarMotores(); }
    void consultasDeLlave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        const QString C = QStringLiteral("C");
        // RIVAS ELENA has rows at stages 3 and 4 but counts once. So group 1 has 2 competitors
        // and, with a name on two rows, has started.
        t.AgregarFila(C, 12, 1, QStringLiteral("RIVAS ELENA"), 3, 1);
        t.AgregarFila(C, 12, 1, QStringLiteral("O'NEILL ANA"), 3, 2);
        t.AgregarFila(C, 12, 1, QStringLiteral("RIVAS ELENA"), 4, 1);
        for (const char* nombre : {"X", "Y"})
            t.AgregarFila(C, 12, 2, QLatin1String(nombre), 5, 1);
        // The stage-6 rows give group 2 a champion.
        t.AgregarFila(C, 12, 2, QStringLiteral("X"), 6, 1);
        t.AgregarFila(C, 12, 2, QStringLiteral("Y"), 6, 2);
        // A single forms row gives 1 competitor and a bracket not started, and it is not counted
        // in the sparring answers for number 12.
        t.AgregarFila(QStringLiteral("F"), 12, 1, QStringLiteral("FORMAS"), 5, 1);

        struct Caso {
            const char* tipo;
            int llave;
            qint16 grupo;
            int competidores;
            bool existe;
            bool campeon;
            bool iniciada;
        };
        // The fields are type, number and group, then the expected competitor count, existence,
        // champion and started. A number or group with no rows answers 0 and false to all of them.
        const Caso casos[] = {{"C", 12, 1, 2, true, false, true}, {"C", 12, 2, 2, true, true, true},
                              {"F", 12, 1, 1, true, false, false}, {"C", 13, 1, 0, false, false, false},
                              {"F", 12, 2, 0, false, false, false}};
        for (const Caso& caso : casos) {
            const QString tipo = QLatin1String(caso.tipo);
            const QByteArray nombre = QStringLiteral("%1 %2 %3").arg(tipo).arg(caso.llave).arg(caso.grupo).toUtf8();
            QVERIFY2(ContarCompetidoresLlave(base, tipo, caso.llave, caso.grupo) == caso.competidores, nombre);
            QVERIFY2(ExisteLlave(base, tipo, caso.llave, caso.grupo) == caso.existe, nombre);
            QVERIFY2(HayCampeon(base, tipo, caso.llave, caso.grupo) == caso.campeon, nombre);
            QVERIFY2(CompetenciaIniciada(base, tipo, caso.llave, caso.grupo) == caso.iniciada, nombre);
        }
    }

    // Registrations count in the current championship only and when they take
    // part ("SI" in any case); the groups over every championship; another
    // type answers 0.
    void consultasDeInscripciones_data() { AgregarMotores(); }
    void consultasDeInscripciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        // A and B fill group 1 of championship 1, with B's "si" counting as taking part. The "NO"
        // of D and E keeps groups 2 and 7 out of the counts and the group answers.
        t.Inscribir({1, QStringLiteral("A"), 1, 12, 1});
        t.Inscribir({1, QStringLiteral("B"), 2, 12, 1, 2, 1, QStringLiteral("si")});
        t.Inscribir({1, QStringLiteral("C"), 3, 12, 3});
        t.Inscribir({1, QStringLiteral("D"), 4, 12, 2, 1, 1, QStringLiteral("NO")});
        t.Inscribir({1, QStringLiteral("E"), 5, 12, 7, 1, 1, QStringLiteral("NO")});
        t.Inscribir({2, QStringLiteral("F"), 6, 12, 4});
        t.Inscribir({1, QStringLiteral("G"), 7, 12, 2}, QStringLiteral("F"));
        const QString C = QStringLiteral("C");
        const QString F = QStringLiteral("F");

        QCOMPARE(ContarInscriptos(base, 1, C, 12, 1), 2);
        QCOMPARE(ContarInscriptos(base, 1, C, 12, 3), 1);
        QCOMPARE(ContarInscriptos(base, 1, C, 12, 2), 0);
        // Group 4 is registered only in championship 2, so it counts there and not in 1.
        QCOMPARE(ContarInscriptos(base, 1, C, 12, 4), 0);
        QCOMPARE(ContarInscriptos(base, 2, C, 12, 4), 1);
        // The group answers span championships but skip NO. So the last group is 4, not 7, and
        // groups 1, 3 and 4 make 3.
        QCOMPARE(UltimoGrupo(base, C, 12), 4);
        QCOMPARE(ContarGrupos(base, C, 12), 3);
        // G is registered under type F, so it counts only for forms.
        QCOMPARE(ContarInscriptos(base, 1, F, 12, 2), 1);
        QCOMPARE(UltimoGrupo(base, F, 12), 2);
        QCOMPARE(ContarGrupos(base, F, 12), 1);
        QCOMPARE(UltimoGrupo(base, C, 99), 0);
        QCOMPARE(ContarGrupos(base, C, 99), 0);
        // The type must match exactly: a lowercase "c" answers 0 like an unknown type.
        for (const QString& otro : {QStringLiteral("X"), QStringLiteral("c")}) {
            QCOMPARE(ContarInscriptos(base, 1, otro, 12, 1), 0);
            QCOMPARE(UltimoGrupo(base, otro, 12), 0);
            QCOMPARE(ContarGrupos(base, otro, 12), 0);
        }
    }

    // The next category code: 1 on an empty table, the highest code plus 1;
    // the server's own counter, which deleted rows do not give back.
    void proximoCodigoCategoria_data() { AgregarMotores(); }
    void proximoCodigoCategoria()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Creacion creacion(base, t.textos, t.sesion);
        CrearTablaMaecdc(creacion);
        CrearTablaMaecdf(creacion);
        // Empty tables start at 1, and a type other than C or F answers 0.
        QCOMPARE(ProximoCodigoCategoria(base, QStringLiteral("C")), 1);
        QCOMPARE(ProximoCodigoCategoria(base, QStringLiteral("F")), 1);
        QCOMPARE(ProximoCodigoCategoria(base, QStringLiteral("X")), 0);
        // Rows inserted without a code take 1, 2 and 3, so the next code is 4.
        for (int i = 0; i < 3; ++i)
            base.Ejecutar(QStringLiteral("INSERT INTO maecdc (cdcsex, cdcgrp, cdcsum) VALUES ('M', 0, 0)"));
        QCOMPARE(ProximoCodigoCategoria(base, QStringLiteral("C")), 4);
        QCOMPARE(ProximoCodigoCategoria(base, QStringLiteral("F")), 1);
        base.Ejecutar(QStringLiteral("DELETE FROM maecdc WHERE cdccod = 3"));
        // After code 3 is deleted, Access gives the highest code plus 1, which is 3, while MySql's
        // counter stays at 4.
        QCOMPARE(ProximoCodigoCategoria(base, QStringLiteral("C")), motor == QLatin1String("MySql") ? 4 : 3);
    }

    void quitarEscuela_data()
    {
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("school") << "RIVAS ELENA (ABC)" << "RIVAS ELENA";
        QTest::newRow("no school") << "RIVAS ELENA" << "RIVAS ELENA";
        QTest::newRow("only an opening bracket") << "RIVAS (ELENA" << "RIVAS (ELENA";
        // One character before '(' goes with the school, taken as the blank, so the last A of
        // ELENA is lost.
        QTest::newRow("no blank before it") << "RIVAS ELENA(ABC)" << "RIVAS ELEN";
        // Here a ')' before the '(' still lets the cut happen, though nothing closes the school.
        // With no ')' at all, as two rows above, the text stays whole.
        QTest::newRow("closing bracket first") << "RIVAS ) ELENA (ABC" << "RIVAS ) ELENA";
        QTest::newRow("school alone") << "(ABC)" << "";
        QTest::newRow("apostrophe") << "O'NEILL ANA (D'OR)" << "O'NEILL ANA";
        QTest::newRow("empty") << "" << "";
    }
    void quitarEscuela()
    {
        QFETCH(QString, mostrado);
        QFETCH(QString, nombre);
        QCOMPARE(QuitarEscuela(mostrado), nombre);
    }

    // The logo folder of a station ends in a separator; the logo of a shown
    // school is that folder and the school's file.
    void logosDeEscuela_data() { AgregarMotores(); }
    void logosDeEscuela()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TextosPorClave textos;
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaeesc(creacion);
        // Stations 11 to 15; the creator wrote the row of this station (1).
        const QList<QPair<int, QString>> carpetas{
            {11, "/datos/logos"}, {12, "C:\\Logos\\"}, {13, ""}, {15, "/datos/otros/"}};
        for (const auto& [estacion, carpeta] : carpetas)
            base.Ejecutar(QStringLiteral("INSERT INTO maeparusu (parcod, parcdi) VALUES (?, ?)"), {estacion, carpeta});
        const QList<QPair<QString, QString>> escuelas{{"ABC", "abc.png"}, {"D'OR", "dor.png"}, {"VAC", ""}};
        for (const auto& [abreviatura, archivo] : escuelas)
            base.Ejecutar(QStringLiteral("INSERT INTO maeesc (escabr, escpic) VALUES (?, ?)"), {abreviatura, archivo});

        // A folder without a trailing separator gets "/", while one ending in "\" is kept.
        QCOMPARE(CarpetaLogos(base, 11), QStringLiteral("/datos/logos/"));
        QCOMPARE(CarpetaLogos(base, 12), QStringLiteral("C:\\Logos\\"));
        // An empty folder becomes "/". Station 14, which has no row, falls back to the program's
        // Logos folder.
        QCOMPARE(CarpetaLogos(base, 13), QStringLiteral("/"));
        QCOMPARE(CarpetaLogos(base, 14), RutaPrograma(QStringLiteral("Logos")) + QLatin1Char('/'));

        QCOMPARE(LogoEscuela(base, 11, QStringLiteral("RIVAS ELENA (ABC)")), QStringLiteral("/datos/logos/abc.png"));
        QCOMPARE(LogoEscuela(base, 15, QStringLiteral("O'NEILL ANA (D'OR)")), QStringLiteral("/datos/otros/dor.png"));
        // A school whose file is empty gives the folder alone. An unknown school, or a name
        // without one, gives an empty text.
        QCOMPARE(LogoEscuela(base, 11, QStringLiteral("PAZ LUIS (VAC)")), QStringLiteral("/datos/logos/"));
        QCOMPARE(LogoEscuela(base, 11, QStringLiteral("PAZ LUIS (ZZZ)")), QString());
        QCOMPARE(LogoEscuela(base, 11, QStringLiteral("PAZ LUIS")), QString());
        // With ')' before '(' no logo is found, though QuitarEscuela still cuts such a name.
        QCOMPARE(LogoEscuela(base, 11, QStringLiteral("PAZ ) LUIS (ABC")), QString());
    }

    // Each index is exchanged once with one drawn from the whole list: the
    // exact order for given draws and for a fixed seed; bounds handed back.
    void mezclarArreglo()
    {
        QStringList letras{"a", "b", "c", "d"};
        // The draws times 4 pick 3, 0, 2 and 1. Swapping index 0 with 3 gives d b c a, 1 with 0
        // gives b d c a, 2 with itself keeps it, and 3 with 1 gives b a c d.
        AzarFijo fijo{{0.99, 0.0, 0.5, 0.25}};
        const LimitesArreglo limites = MezclarArreglo(letras, fijo);
        QCOMPARE(letras, (QStringList{"b", "a", "c", "d"}));
        QCOMPARE(limites.inferior, qsizetype(0));
        QCOMPARE(limites.superior, qsizetype(3));

        QList<int> numeros{1, 2, 3, 4, 5, 6, 7, 8};
        // A seeded QRandomGenerator draws the same sequence on each run, so the order is exact.
        QRandomGenerator semilla(2024);
        MezclarArreglo(numeros, semilla);
        QCOMPARE(numeros, (QList<int>{7, 2, 1, 3, 5, 8, 6, 4}));

        QList<int> uno{7};
        // A single element stays put with both bounds equal. An empty list's upper bound is -1.
        const LimitesArreglo unico = MezclarArreglo(uno);
        QCOMPARE(uno, QList<int>{7});
        QCOMPARE(unico.inferior, unico.superior);
        QList<int> vacio;
        QCOMPARE(MezclarArreglo(vacio).superior, qsizetype(-1));
    }
};

QTEST_GUILESS_MAIN(PruebaConsultasLlave)
#include "tst_consultas_llave.moc"
