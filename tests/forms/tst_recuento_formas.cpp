/*
 * Tests the forms scoreboard's tally and the helpers around it, each against small data tables.
 * The rows for CalcularPuntajesFormas are written as compact text, turned into FilaFallo rows by
 * Filas. The scores that come back are printed as text by Puntajes, so one string comparison
 * checks every judge in use. Totales builds per-judge totals for the vote counting and verdict
 * tests. The C locale set in initTestCase is what the expected strings assume, and formatos relies
 * on setting it back after it switches to a Spanish locale.
 */
#include "apoyo/BaseDePrueba.h"
#include "brackets/DatosPromedios.h"
#include "common/JuecesFormas.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "forms/ActaFormas.h"
#include "forms/EstadoFormas.h"
#include "forms/RecuentoFormas.h"
#include "forms/ReglasFormas.h"
#include "forms/TableroFormas.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// "operation judge colour points" separated by ";".
QList<FilaFallo> Filas(const QString& texto)
{
    // Each row must hold exactly four fields split on single spaces: operation, judge id, colour
    // as an integer and points. For example "nivel1 J1 1 -0.3" gives operation nivel1, id J1,
    // colour 1 and -0.3. The two fields between the id and the colour are fixed at 3 and 1 for
    // every row.
    QList<FilaFallo> filas;
    for (const QString& fila : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList c = fila.trimmed().split(QLatin1Char(' '));
        filas << FilaFallo{c[0], c[1], 3, 1, c[2].toInt(), c[3].toDouble()};
    }
    return filas;
}

// Every judge in use as "red1/blue1 red2/blue2 total-red/total-blue", joined by ", ".
QString Puntajes(const PuntajesJueces& p, int maxjueces)
{
    QStringList jueces;
    // maxjueces is the last judge's index, not a count, so the loop is inclusive: 2 prints three
    // judges and 4 prints five.
    for (int j = 0; j <= maxjueces; ++j)
        jueces << QStringLiteral("%1/%2 %3/%4 %5/%6")
                      .arg(FormatoPuntaje(p[j].rojo1), FormatoPuntaje(p[j].azul1), FormatoPuntaje(p[j].rojo2),
                           FormatoPuntaje(p[j].azul2), FormatoPuntaje(p[j].rojo3), FormatoPuntaje(p[j].azul3));
    return jueces.join(QStringLiteral(", "));
}

// The array is zero-initialised, so judges beyond the list keep zero scores. Each pair's first
// value is red and its second blue, and each is written to both round 1 and the total.
PuntajesJueces Totales(const QList<QPair<double, double>>& totales)
{
    PuntajesJueces p{};
    for (int j = 0; j < totales.size(); ++j) {
        p[j].rojo1 = p[j].rojo3 = totales[j].first;
        p[j].azul1 = p[j].azul3 = totales[j].second;
    }
    return p;
}

} // namespace

class PruebaRecuentoFormas : public QObject {
    Q_OBJECT

private slots:
    // FormatoPuntaje follows the default locale, so the expected "9.7"-style strings need a dot
    // for the decimal point.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The scoreboard and the ranking list read an area's stored forms judges
    // alike: below four is three judges, anything else five.
    void juecesFormas_data() { pruebas::AgregarMotores(); }
    void juecesFormas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaeare(creacion);
        AreaFormas area(base, textos, sesion.UsuarioActual);
        // Each pair is a stored arekjf value and the judge count expected from it. For example -1,
        // 0, 2 and 3 give three judges, while 4, 5 and 7 give five.
        for (const auto& [guardado, jueces] :
             {std::pair{-1, 3}, std::pair{0, 3}, std::pair{2, 3}, std::pair{3, 3}, std::pair{4, 5}, std::pair{5, 5},
              std::pair{7, 5}}) {
            base.Ejecutar(QStringLiteral("update maeare set arekjf = ? where arenum = 1"), {guardado});
            QCOMPARE(JuecesFormas(guardado), jueces);
            const std::optional<ReglasAreaFormas> reglas = area.LeerReglas(1);
            QVERIFY(reglas);
            // maxjueces is the last judge's index, hence the +1: five judges read back as 4.
            QCOMPARE(reglas->maxjueces + 1, jueces);
            // This reads the value back from the database itself, on top of the pure mapping and
            // the area's rules checked above.
            QCOMPARE(JuecesFormasArea(base, 1), jueces);
        }
    }

    // The tally of the judges' rows into each judge's scores.
    void recuento_data()
    {
        QTest::addColumn<QString>("filas");
        QTest::addColumn<int>("sistema");
        QTest::addColumn<int>("maxjueces");
        QTest::addColumn<int>("ronda");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("descontado"); // levels 1 to 3, red/blue
        // The worked example, with ids J1 to J3 in use, traces as follows. J1 loses 0.3 red at
        // level 1 and 0.1 blue at level 2, which gives 9.7/9.9. J2 loses 0.1 red, which gives
        // 9.9/10.0. J3's blue total of 8.5 replaces its blue score. J9 matches no id and is
        // dropped. The level 1 red deductions add up to 0.4.
        const char* ejemplo = "nivel1 J1 1 -0.3; nivel2 J1 2 -0.1; nivel1 J2 1 -0.1; total J3 2 8.5; nivel1 J9 1 -0.5";
        QTest::newRow("the worked example") << ejemplo << 1 << 2 << 1
                                            << "9.7/9.9 0.0/0.0 9.7/9.9, 9.9/10.0 0.0/0.0 9.9/10.0, "
                                               "10.0/8.5 0.0/0.0 10.0/8.5"
                                            << "0.4/0 0/0.1 0/0";
        // With sistema 3 the same rows move scores the other way: J1 becomes 10.3/10.1 and J3's
        // blue total shows as -8.5. The level deductions are reported as negatives.
        QTest::newRow("the example in SUMA") << ejemplo << 3 << 2 << 1
                                             << "10.3/10.1 0.0/0.0 10.3/10.1, 10.1/10.0 0.0/0.0 10.1/10.0, "
                                                "10.0/-8.5 0.0/0.0 10.0/-8.5"
                                             << "-0.4/0 0/-0.1 0/0";
        QTest::newRow("a total, then a level row adds to it") << "total J1 1 8; nivel1 J1 1 -0.5" << 1 << 2 << 1
                                                              << "7.5/10.0 0.0/0.0 7.5/10.0, 10.0/10.0 0.0/0.0 10.0/10.0, "
                                                                 "10.0/10.0 0.0/0.0 10.0/10.0"
                                                              << "0.5/0 0/0 0/0";
        // The order of rows matters. A total arriving after a deduction sets the score outright,
        // 8.0, but the deduction still appears under level 1.
        QTest::newRow("a level row, then a total replaces it") << "nivel1 J1 1 -0.5; total J1 1 8" << 1 << 2 << 1
                                                               << "8.0/10.0 0.0/0.0 8.0/10.0, 10.0/10.0 0.0/0.0 10.0/10.0, "
                                                                  "10.0/10.0 0.0/0.0 10.0/10.0"
                                                               << "0.5/0 0/0 0/0";
        // For this row only, recuento gives the third judge the id J2 too, so J2 matches two
        // judges. Only the third judge, the higher index, loses the point.
        QTest::newRow("a duplicated id counts for the higher judge") << "nivel1 J2 1 -1" << 1 << 2 << 1
                                                                     << "10.0/10.0 0.0/0.0 10.0/10.0, 10.0/10.0 0.0/0.0 "
                                                                        "10.0/10.0, 9.0/10.0 0.0/0.0 9.0/10.0"
                                                                     << "1/0 0/0 0/0";
        QTest::newRow("three judges ignore the hidden judges' ids") << "nivel1 J4 1 -1; nivel1 J5 2 -1" << 1 << 2 << 1
                                                                    << "10.0/10.0 0.0/0.0 10.0/10.0, 10.0/10.0 0.0/0.0 "
                                                                       "10.0/10.0, 10.0/10.0 0.0/0.0 10.0/10.0"
                                                                    << "0/0 0/0 0/0";
        QTest::newRow("five judges count them") << "nivel1 J4 1 -1; nivel1 J5 2 -1" << 1 << 4 << 1
                                                << "10.0/10.0 0.0/0.0 10.0/10.0, 10.0/10.0 0.0/0.0 10.0/10.0, "
                                                   "10.0/10.0 0.0/0.0 10.0/10.0, 9.0/10.0 0.0/0.0 9.0/10.0, "
                                                   "10.0/9.0 0.0/0.0 10.0/9.0"
                                                << "1/1 0/0 0/0";
        // In round 2, round 1 keeps the previous scores 9.5/9.0, and round 2 starts from ptf 10.
        // J1 loses 0.4 blue, so its totals become 9.5+10.0 = 19.5 and 9.0+9.6 = 18.6.
        QTest::newRow("round 2 keeps round 1") << "nivel3 J1 2 -0.4" << 1 << 2 << 2
                                               << "9.5/9.0 10.0/9.6 19.5/18.6, 9.5/9.0 10.0/10.0 19.5/19.0, "
                                                  "9.5/9.0 10.0/10.0 19.5/19.0"
                                               << "0/0 0/0 0/0.4";
        // In round 3 no score changes from the previous ones, but the row's deduction is still
        // reported under level 1.
        QTest::newRow("round 3 writes no round") << "nivel1 J1 1 -1" << 1 << 2 << 3
                                                 << "9.5/9.0 0.0/0.0 9.5/9.0, 9.5/9.0 0.0/0.0 9.5/9.0, "
                                                    "9.5/9.0 0.0/0.0 9.5/9.0"
                                                 << "1/0 0/0 0/0";
        QTest::newRow("colours other than red and blue are skipped") << "nivel1 J1 0 -1; nivel1 J1 7 -1; total J1 3 2"
                                                                     << 1 << 2 << 1
                                                                     << "10.0/10.0 0.0/0.0 10.0/10.0, 10.0/10.0 0.0/0.0 "
                                                                        "10.0/10.0, 10.0/10.0 0.0/0.0 10.0/10.0"
                                                                     << "0/0 0/0 0/0";
        QTest::newRow("ids are matched exactly") << "nivel1 j1 1 -1; mensaje J1 0 0" << 1 << 2 << 1
                                                 << "10.0/10.0 0.0/0.0 10.0/10.0, 10.0/10.0 0.0/0.0 10.0/10.0, "
                                                    "10.0/10.0 0.0/0.0 10.0/10.0"
                                                 << "0/0 0/0 0/0";
    }
    void recuento()
    {
        QFETCH(QString, filas);
        QFETCH(int, sistema);
        QFETCH(int, maxjueces);
        QFETCH(int, ronda);
        QFETCH(QString, esperado);
        QFETCH(QString, descontado);
        DatosRecuento datos;
        datos.ids = {QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3"), QStringLiteral("J4"),
                     QStringLiteral("J5")};
        // This data tag is matched by its prefix, so renaming the row silently drops the
        // duplicated id it tests.
        if (QByteArray(QTest::currentDataTag()).startsWith("a duplicated"))
            datos.ids[2] = QStringLiteral("J2");
        datos.maxjueces = qint16(maxjueces);
        datos.ptf = 10;
        datos.sistema = qint16(sistema);
        datos.ronda = qint16(ronda);
        // These previous scores stand for round 1 and show through only in the round 2 and round 3
        // rows.
        PuntajesJueces anteriores{};
        for (PuntajesJuez& p : anteriores) {
            p.rojo1 = 9.5;
            p.azul1 = 9;
        }
        const ResultadoRecuento r = CalcularPuntajesFormas(Filas(filas), datos, anteriores);
        QCOMPARE(Puntajes(r.puntajes, maxjueces), esperado);
        QStringList niveles;
        // descontadoNivel is indexed by level 1 to 3 and then by colour, where 1 is red and 2 is
        // blue, matching the "red/blue" order of each expected pair.
        for (int nivel = 1; nivel <= 3; ++nivel)
            niveles << QStringLiteral("%1/%2").arg(RedondearPuntaje(r.descontadoNivel[nivel][1]))
                           .arg(RedondearPuntaje(r.descontadoNivel[nivel][2]));
        QCOMPARE(niveles.join(QLatin1Char(' ')), descontado);
    }

    // The rows the tally could not count, and the ids among them of no judge
    // of the board; notes to a judge and judges' calls are none of them.
    void sinContar_data()
    {
        QTest::addColumn<QString>("filas");
        QTest::addColumn<int>("maxjueces");
        QTest::addColumn<int>("ronda");
        QTest::addColumn<int>("sinContar");
        QTest::addColumn<QString>("desconocidos");
        // With round 0 or 3 the scoring rows come back as uncounted, while calls stay out of the
        // count. Rows with unknown operations, ids of other case and colours other than 1 and 2
        // are uncounted as well.
        QTest::newRow("every row counts") << "nivel1 J1 1 -0.3; total J2 2 8; aviso J3 0 0; mensaje K9 0 0" << 2 << 1
                                          << 0 << "";
        QTest::newRow("judges not on the board") << "nivel1 K1 1 -1; nivel1 J1 1 -1; nivel2 K2 2 -1; aviso K1 0 0"
                                                 << 2 << 2 << 3 << "K1,K2";
        QTest::newRow("the hidden judges of three") << "nivel1 J4 1 -1; nivel1 J5 2 -1" << 2 << 1 << 2 << "J4,J5";
        QTest::newRow("ids are matched exactly") << "nivel1 j1 1 -1; nivel1 J1 1 -1" << 2 << 1 << 1 << "j1";
        QTest::newRow("colours other than red and blue") << "nivel1 J1 0 -1; total J1 3 2" << 2 << 1 << 2 << "";
        QTest::newRow("operations the board does not know") << "nivel4 J1 1 -1; sumar J2 1 1; nivel J3 2 -1" << 2 << 1
                                                            << 3 << "";
        QTest::newRow("round 0 shows no row") << "nivel1 J1 1 -1; total J2 2 8; aviso J3 0 0" << 2 << 0 << 2 << "";
        QTest::newRow("round 3 shows no row") << "nivel1 J1 1 -1" << 2 << 3 << 1 << "";
    }
    void sinContar()
    {
        QFETCH(QString, filas);
        QFETCH(int, maxjueces);
        QFETCH(int, ronda);
        DatosRecuento datos;
        datos.ids = {QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3"), QStringLiteral("J4"),
                     QStringLiteral("J5")};
        datos.maxjueces = qint16(maxjueces);
        datos.ptf = 10;
        datos.ronda = qint16(ronda);
        // No previous scores are passed, so any round that reads them starts from zeros.
        const ResultadoRecuento r = CalcularPuntajesFormas(Filas(filas), datos, {});
        QTEST(int(r.sinContar), "sinContar");
        QTEST(r.juecesDesconocidos.join(QLatin1Char(',')), "desconocidos");
    }

    // A judge's call is reported in the rows' order; its rows do not score.
    void avisos()
    {
        DatosRecuento datos;
        datos.ids = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        datos.ptf = 10;
        // Ids are matched by position. B is index 1 and A index 0, and X matches no id, so it is
        // dropped from the reported list.
        const ResultadoRecuento r =
            CalcularPuntajesFormas(Filas(QStringLiteral("aviso B 0 0; aviso X 0 0; aviso A 1 5")), datos, {});
        QCOMPARE(r.avisos, (QList<int>{1, 0}));
        // The call row for A carries colour 1 and 5 points, yet A's red score stays at the ptf of
        // 10.
        QCOMPARE(r.puntajes[0].rojo1, 10.0);
    }

    // The votes and the verdict they give.
    void votos_data()
    {
        QTest::addColumn<QString>("totales"); // red/blue per judge
        // The three frame colours are given only in the three-judge rows, because the test prints
        // them only when maxjueces is 2.
        QTest::addColumn<QString>("esperado"); // votes red-blue, verdict, result, frame colours
        QTest::newRow("one each and a tie") << "9.2/9.1 8.7/8.9 9.0/9.0" << "1-1 EMPATE 3 255 16711680 4138526";
        QTest::newRow("two red, one equal") << "9.2/9.1 9.0/8.0 9.0/9.0" << "2-0 GANADOR ROJO 1 255 255 4138526";
        QTest::newRow("one red, two equal") << "9.2/9.1 9.0/9.0 9.0/9.0" << "1-0 EMPATE 3 255 4138526 4138526";
        QTest::newRow("two blue, one red") << "8.0/9.1 9.0/9.5 9.9/9.0" << "1-2 GANADOR AZUL 2 16711680 16711680 255";
        QTest::newRow("five: 2 red, 1 blue, 2 equal") << "9/8 9/8 8/9 9/9 7/7" << "2-1 GANADOR ROJO 1";
        QTest::newRow("five: 2 red, 2 blue, 1 equal") << "9/8 9/8 8/9 8/9 7/7" << "2-2 EMPATE 3";
        QTest::newRow("five: 3 blue, 2 red") << "9/8 9/8 8/9 8/9 7/8" << "2-3 GANADOR AZUL 2";
        // Totals are compared as they are shown, to one decimal. 9.44 and 9.41 both show 9.4 and
        // count as equal, while 9.46 shows 9.5 and wins red, which gives 1-0 and a tie.
        QTest::newRow("9.44 and 9.41 show alike") << "9.44/9.41 9.46/9.41 9.0/9.0" << "1-0 EMPATE 3 4138526 255 4138526";
    }
    void votos()
    {
        QFETCH(QString, totales);
        QFETCH(QString, esperado);
        QList<QPair<double, double>> lista;
        for (const QString& par : totales.split(QLatin1Char(' ')))
            lista << qMakePair(par.section(QLatin1Char('/'), 0, 0).toDouble(), par.section(QLatin1Char('/'), 1).toDouble());
        const PuntajesJueces p = Totales(lista);
        // The last judge's index comes from the list size, so three totals give 2.
        const qint16 maxjueces = qint16(lista.size() - 1);
        const Votos v = ContarVotosFormas(p, maxjueces);
        const DecisionFormas d = DefinirGanadorFormas(v.rojo, v.azul, QStringLiteral("GANADOR"), QStringLiteral("ROJO"),
                                                      QStringLiteral("AZUL"), QStringLiteral("EMPATE"));
        QString texto = QStringLiteral("%1-%2 %3 %4").arg(v.rojo).arg(v.azul).arg(d.texto).arg(d.resultado);
        if (maxjueces == 2)
            for (int j = 0; j <= maxjueces; ++j)
                texto += QLatin1Char(' ') + QString::number(ColorMarcoJuez(p[j]));
        QCOMPARE(texto, esperado);
        // The verdict colour is 255 for a red win (resultado 1), 16711680 for a blue win (2) and 0
        // for anything else.
        QCOMPARE(d.color, d.resultado == 1 ? 255 : d.resultado == 2 ? 16711680 : 0);
    }

    // The starting scores by rounds and system.
    void puntajesIniciales_data()
    {
        QTest::addColumn<int>("rondas");
        QTest::addColumn<int>("sistema");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("one round") << 1 << 1 << "10 0 10";
        QTest::newRow("one round, ITF 2") << 1 << 4 << "10 0 10";
        QTest::newRow("two rounds") << 2 << 3 << "10 10 20";
        QTest::newRow("two rounds, ITF 2 from the lowest") << 2 << 4 << "5 5 10";
        QTest::newRow("three rounds change nothing") << 3 << 1 << "none";
    }
    void puntajesIniciales()
    {
        QFETCH(int, rondas);
        QFETCH(int, sistema);
        QFETCH(QString, esperado);
        // The two-round sistema 4 row expects 5 per round, which is the third argument. The other
        // one- and two-round rows start from the fourth, 10. Three rounds return no value.
        const auto p = CalcularPuntajesIniciales(qint16(rondas), qint16(sistema), 5, 10);
        QCOMPARE(p ? QStringLiteral("%1 %2 %3").arg(p->ronda1).arg(p->ronda2).arg(p->total) : QStringLiteral("none"),
                 esperado);
    }

    // The record's progress mark, written and read back: a running mark keeps
    // the bracket stage in its eighth character, and one written between
    // rounds says so in a ninth.
    void marca_data()
    {
        QTest::addColumn<bool>("enCurso");
        QTest::addColumn<bool>("descanso");
        QTest::addColumn<int>("rondas");
        QTest::addColumn<int>("hayempate");
        QTest::addColumn<int>("ronda");
        QTest::addColumn<int>("directo");
        QTest::addColumn<int>("instancia");
        QTest::addColumn<QString>("marca");
        // The mark reads P, then rounds, tie-breaks, the current round and the direct decision,
        // then two zeros and the bracket stage eighth. For example "P2010003" holds 2 rounds, no
        // tie-break, round 1 and stage 3.
        QTest::newRow("two rounds, in the second") << true << false << 2 << 0 << 2 << 0 << 0 << "P2020000";
        QTest::newRow("one round, first tie-break") << true << false << 1 << 1 << 1 << 0 << 0 << "P1110000";
        // Tie-break counts past 9 take one letter each, so 10 is "A" and 35 is "Z", and the fields
        // after them keep their places.
        QTest::newRow("ten tie-breaks, one character") << true << false << 1 << 10 << 1 << 1 << 0 << "P1A11000";
        QTest::newRow("35 tie-breaks") << true << false << 1 << 35 << 1 << 0 << 0 << "P1Z10000";
        QTest::newRow("a semifinal") << true << false << 2 << 0 << 1 << 0 << 3 << "P2010003";
        // A ninth character "1" is written only between rounds. Reading it back marks the record
        // as in progress as well as on a break.
        QTest::newRow("between the rounds of a final") << false << true << 2 << 0 << 2 << 0 << 5 << "P20200051";
        // A finished record keeps only "F" and the direct decision, which is why the other fields
        // are compared only while the record is in progress.
        QTest::newRow("finished, direct decision") << false << false << 2 << 0 << 1 << 1 << 0 << "F1";
        QTest::newRow("finished by scores") << false << false << 1 << 0 << 1 << 0 << 4 << "F0";
    }
    void marca()
    {
        QFETCH(bool, enCurso);
        QFETCH(bool, descanso);
        QFETCH(int, rondas);
        QFETCH(int, hayempate);
        QFETCH(int, ronda);
        QFETCH(int, directo);
        QFETCH(int, instancia);
        QFETCH(QString, marca);
        EstadoFormas e;
        e.Start = enCurso;
        e.Rondas = qint16(rondas);
        e.Hayempate = qint16(hayempate);
        e.Ronda = qint16(ronda);
        e.reglas.falloDirecto = qint16(directo);
        e.Instancia = qint16(instancia);
        QCOMPARE(ActaFormas::Marca(e, descanso), marca);
        const MarcaFormas leida = ActaFormas::LeerMarca(marca);
        QCOMPARE(leida.enCurso, enCurso || descanso);
        QCOMPARE(leida.descanso, descanso);
        QCOMPARE(int(leida.falloDirecto), directo);
        if (leida.enCurso) {
            QCOMPARE(int(leida.rondas), rondas);
            QCOMPARE(int(leida.hayempate), hayempate);
            QCOMPARE(int(leida.ronda), ronda);
            QCOMPARE(int(leida.instancia), instancia);
        }
    }
    void marcaCorta()
    {
        // A field beyond one character is clamped, never shifting the next one.
        EstadoFormas e;
        e.Start = true;
        // Writing 400 tie-breaks and a stage of 400 both clamp to "Z". The default state fills in
        // rounds and round as 1, which gives "P1Z1000Z".
        e.Hayempate = 400;
        e.Instancia = 400;
        QCOMPARE(ActaFormas::Marca(e), QStringLiteral("P1Z1000Z"));
        // A mark written before the bracket stage was kept reads stage 0.
        const MarcaFormas m = ActaFormas::LeerMarca(QStringLiteral("P2120"));
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(m.rondas)
                     .arg(m.hayempate)
                     .arg(m.ronda)
                     .arg(m.falloDirecto)
                     .arg(m.instancia)
                     .arg(m.descanso),
                 QStringLiteral("2 1 2 0 0 0"));
        // An "F" with no digit after it reads as a direct decision of 0.
        const MarcaFormas f = ActaFormas::LeerMarca(QStringLiteral("F"));
        QVERIFY(!f.enCurso);
        QCOMPARE(int(f.falloDirecto), 0);
    }

    // The pre-arranged bout's clock against a 01:30 to 02:00 performance.
    void reloj_data()
    {
        QTest::addColumn<QString>("reloj");
        QTest::addColumn<int>("color");
        QTest::newRow("01:29") << "01:29" << 255;
        QTest::newRow("01:30") << "01:30" << 65280;
        QTest::newRow("02:00") << "02:00" << 65280;
        QTest::newRow("02:01") << "02:01" << 255;
    }
    void reloj()
    {
        QFETCH(QString, reloj);
        QFETCH(int, color);
        ReglasAreaFormas r;
        // These rules set a window from 01:30 to 02:00, both ends included. Clocks inside it give
        // 65280 and clocks outside give 255, while rules left at their defaults give no colour at
        // all.
        r.minR = 1;
        r.segR = 30;
        r.mint = 2;
        QCOMPARE(ColorRelojFormas(reloj, r), std::optional<ColorBgr>(color));
        QVERIFY(!ColorRelojFormas(reloj, ReglasAreaFormas{}));
    }

    // The start checks: the first thing missing.
    void verificacion_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("all there") << "" << "";
        QTest::newRow("fifth judge without a caption") << "marco4" << "FaltaDefinirJuez 5";
        QTest::newRow("a judge without an id") << "id1" << "FaltaDefinirJuez 2";
        QTest::newRow("no president's id") << "id5" << "FaltaPresidente";
        QTest::newRow("no referee's name") << "arbitro" << "FaltaArbitro";
        QTest::newRow("no red competitor") << "rojo" << "MensajeLucha33 1";
        QTest::newRow("no blue competitor passes") << "azul" << "";
        QTest::newRow("names alike but for blanks") << "iguales" << "MensajeLucha34 2";
    }
    void verificacion()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, esperado);
        EstadoFormas e;
        // Maxjueces 4 means five judges, so judge frames 0 to 4 are checked. Ids 0 to 6 are filled
        // in, and clearing id 5 is reported as a missing president.
        e.Maxjueces = 4;
        for (int j = 0; j < 7; ++j)
            e.IdJue[j] = QStringLiteral("id%1").arg(j);
        for (int j = 0; j < 5; ++j)
            e.MarcoJuez[j] = QStringLiteral("JUEZ %1").arg(j + 1);
        e.NomPre = QStringLiteral("Pres");
        e.NomArb = QStringLiteral("Arb");
        e.CompetidorRojo = QStringLiteral("Ana");
        e.CompetidorAzul = QStringLiteral("Eva");
        if (cambio == QLatin1String("marco4"))
            e.MarcoJuez[4].clear();
        else if (cambio == QLatin1String("id1"))
            e.IdJue[1].clear();
        else if (cambio == QLatin1String("id5"))
            e.IdJue[5].clear();
        else if (cambio == QLatin1String("arbitro"))
            e.NomArb.clear();
        else if (cambio == QLatin1String("rojo"))
            e.CompetidorRojo.clear();
        else if (cambio == QLatin1String("azul"))
            e.CompetidorAzul.clear();
        else if (cambio == QLatin1String("iguales"))
            e.CompetidorAzul = QStringLiteral("Ana  ");
        // Competitors are checked only once the officials pass, so the first thing missing is the
        // only one reported.
        FallaInicio f = VerificarOficialesFormas(e);
        if (f.clave.isEmpty())
            f = VerificarCompetidoresFormas(e);
        // The key, suffix and focus number are joined and then trimmed, so a clean check compares
        // equal to the empty string. Judge faults report the judge's index plus one, for example
        // id1 gives "FaltaDefinirJuez 2".
        QCOMPARE((f.clave + f.sufijo + (f.foco ? QStringLiteral(" %1").arg(f.foco) : QString())).trimmed(), esperado);
    }

    // Scores shown with one decimal, halves away from zero, in the program's locale;
    // journal points as the decimal the single value denotes.
    void formatos()
    {
        // Halves round away from zero, so 9.45 gives 9.5 and -0.05 gives -0.1. A value that rounds
        // to zero prints without a sign, as -0.04 gives "0.0".
        QCOMPARE(FormatoPuntaje(9.45), QStringLiteral("9.5"));
        QCOMPARE(FormatoPuntaje(-0.05), QStringLiteral("-0.1"));
        QCOMPARE(FormatoPuntaje(-0.04), QStringLiteral("0.0"));
        QCOMPARE(FormatoPuntaje(10), QStringLiteral("10.0"));
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QCOMPARE(FormatoPuntaje(9.7), QStringLiteral("9,7"));
        // The C locale must be restored here, because any test run after this one compares
        // dot-decimal strings.
        QLocale::setDefault(QLocale::c());
        // A float-sized value comes back as the decimal it stands for: -0.2f gives exactly -0.2,
        // and 0.1f times 3 gives 0.3.
        QCOMPARE(PuntosDiario(double(-0.2f)), -0.2);
        QCOMPARE(PuntosDiario(double(0.1f) * 3), 0.3);
    }
};

// The tests create no widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(PruebaRecuentoFormas)
#include "tst_recuento_formas.moc"
