/*
 * Tests the creators of the tournament tables (forms, images, championships, areas and byes)
 * against each test engine and, as text, against SQL Server. Each test builds a test database,
 * runs a creator through a Creacion with fixed texts and a session, then reads rows back and
 * compares them. The shared checks in pruebas cover columns, row counts and emptying, while single
 * tests look at values: default area rows, the rule behind the bye table, and how LeerOCrearArea
 * behaves when two stations reach the same new area. The last test swaps the database for a
 * CreacionEnTexto and compares the exact statements and values it records.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "apoyo_TextosFijos.h"
#include "apoyo/OtraEstacion.h"
#include "common/Transaccion.h"
#include "schema/TablaAreas.h"
#include "schema/TablaByes.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasTorneo.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::AgregarCreador;
using pruebas::Contar;
using pruebas::Fila;

namespace {

// Adapts CrearTablaMaebra to the one-argument creator shape that AgregarCreador takes, with its
// rows filled.
void MaebraConFilas(Creacion& creacion)
{
    CrearTablaMaebra(creacion, true);
}

// The same adapter, with the bye table created but left without rows.
void MaebraSinFilas(Creacion& creacion)
{
    CrearTablaMaebra(creacion, false);
}

// The columns of draw positions 1 to n, as one text.
QString Columnas(BaseDatos& base, int competidores)
{
    // Rows come ordered by brareg, and braitm must read 1, 2, 3… in that order. At the first break
    // it returns an error text that no expected column string can equal, so the compare fails and
    // names the position. A count with no rows, such as 33, gives an empty text.
    QSqlQuery filas = base.Ejecutar(QStringLiteral("select braitm, bracol from maebra where branum = ? order by brareg"),
                                    {competidores});
    QString columnas;
    while (filas.next()) {
        // The text's length stands for the count of positions read so far, which holds while each
        // bracol is one character, as the 1s and 2s checked below are.
        if (filas.value(0).toInt() != columnas.size() + 1)
            return QStringLiteral("position %1 out of order").arg(filas.value(0).toInt());
        columnas += filas.value(1).toString();
    }
    return columnas;
}

} // namespace

class PruebaTablasTorneo : public QObject {
    Q_OBJECT

private slots:
    void creadores_data()
    {
        pruebas::ColumnasDeCreadores();
        // The 24 rows agree with formasPorGrado: one per grade from 2 to 10 (9), three each for 11
        // to 14 (12), two for 15 and one for 16, so 9 + 12 + 2 + 1 = 24.
        AgregarCreador("formas", CrearTablaFormas, "forcod fornom forgra", 24, "forcod");
        AgregarCreador("imagenes", CrearTablaImagenes, "id imagen", 0, "");
        AgregarCreador("maeact", CrearTablaMaeact,
                       "actcod actnom acttda actfec actfef actfte actart actlug acttit acttx1 acttx2 actpic actreg "
                       "acthab actdir actasi actvis actobs actlnk actcer actcre",
                       1, "actcod");
        // 528 is 1 + 2 + … + 32: one row per position for each count of competitors from 1 to 32,
        // as reglaDeByes checks.
        AgregarCreador("maebra", MaebraConFilas, "branum braitm bracol bracom brareg", 528, "brareg");
    }
    void creadores() { pruebas::ComprobarCreador(); }

    // Without its rows the bye table is left empty for an import.
    void byesSinFilas_data()
    {
        pruebas::ColumnasDeVaciado();
        pruebas::AgregarVaciado("maebra", MaebraSinFilas,
                                "insert into maebra (branum, braitm, bracol, bracom) values (3, 1, 1, 0)", "brareg");
    }
    void byesSinFilas() { pruebas::ComprobarVaciado(); }

    void formasPorGrado_data() { pruebas::AgregarMotores(); }
    void formasPorGrado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaFormas(creacion);
        QStringList porGrado;
        // Each grade becomes "grade:count", in grade order, and the list is joined with spaces for
        // one compare.
        QSqlQuery grupos = base.Ejecutar(QStringLiteral("select forgra, count(*) from formas group by forgra order by forgra"));
        while (grupos.next())
            porGrado << grupos.value(0).toString() + QLatin1Char(':') + grupos.value(1).toString();
        QCOMPARE(porGrado.join(QLatin1Char(' ')),
                 QStringLiteral("2:1 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1 11:3 12:3 13:3 14:3 15:2 16:1"));
        // Grade 11's three forms hold codes 10 to 12, so forcod follows grade order.
        QCOMPARE(Fila(base, "select min(forcod), max(forcod) from formas where forgra = 11"), (QStringList{"10", "12"}));
        QCOMPARE(Fila(base, "select fornom, forgra from formas where forcod = 1"), (QStringList{"Chon-Ji", "2"}));
        QCOMPARE(Fila(base, "select fornom, forgra from formas where forcod = 24"), (QStringList{"Tong-Il", "16"}));
    }

    // One championship of today, named in the language of the moment.
    void campeonatoPorDefecto_data() { pruebas::AgregarMotores(); }
    void campeonatoPorDefecto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        // Only this key gets a text, and actnom must come out as it, which shows the name is taken
        // from the texts of the session's language.
        textos.genericos.insert(QStringLiteral("Torneonacional"), QStringLiteral("Torneio d'Ouro"));
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeact(creacion);
        QCOMPARE(Fila(base, "select actcod, actnom, acttda, actdir, actasi, actlug, actreg, acthab, actvis, actobs, "
                            "actart, actlnk, actcer, actcre from maeact"),
                 (QStringList{"1", "Torneio d'Ouro", "1", "3", "Participante", "", "Y", "Y", "Y", "", "NULL", "NULL",
                              "NULL", "NULL"}));
        // The three date columns are read as dates and compared with today, not through Fila's
        // text.
        QSqlQuery fechas = base.Ejecutar(QStringLiteral("select actfec, actfef, actfte from maeact"));
        QVERIFY(fechas.next());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fechas.value(i).toDate(), QDate::currentDate());
    }

    // Area 1 with the rules of table creation; the station starts in test mode.
    void areaUno_data() { pruebas::AgregarMotores(); }
    void areaUno()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        textos.genericos.insert(QStringLiteral("Juez 5"), QStringLiteral("Judge 5"));
        textos.genericos.insert(QStringLiteral("ContenidoTecnico"), QStringLiteral("Technical Content"));
        Sesion sesion;
        // User 4 comes back as areid "4" in the area row and is the parcod checked at the end.
        sesion.UsuarioActual = 4;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        // parmdp is cleared first, so the last check proves that CrearTablaMaeare set it to 1 for
        // the current user.
        base.Ejecutar(QStringLiteral("update maeparusu set parmdp = 0"));
        CrearTablaMaeare(creacion);
        QCOMPARE(Contar(base, "maeare"), 1);
        // 73 columns; SQL Server's insert carries 72 values, all but the identity arereg.
        QCOMPARE(pruebas::Columnas(base, "maeare").size(), 73);
        QCOMPARE(Fila(base, "select areid, arepre, arenpr, arearb, arenar, areju1, arenj1, areju5, arenj5, arenum, "
                            "arernd, aremin, areseg, areini, arefin, areti1, aremi1, areti2, aremi2, areti3, aremi3 "
                            "from maeare"),
                 (QStringList{"4", "9", "Presidente", "8", "Arbitro", "1", "Juez 1", "5", "Judge 5", "1", "1", "2",
                              "0", "0", "10", "Technical Content", "10", "", "0", "", "0"}));
        QCOMPARE(Fila(base, "select aremind, aresegd, aremine, aresege, areminm, aresegm, arenco, arekjl, arekjf, "
                            "areref, aremef, aresef, aresdl, arefpo, areter, arerde, aretlp, aretle, aresej, arelfd, "
                            "areffd, aresdf, areniv, arefde from maeare"),
                 (QStringList{"0", "30", "1", "0", "3", "0", "8", "4", "5", "2", "2", "0", "1", "1", "n", "2", "3",
                              "5", "0", "0", "0", "1", "1", "1"}));
        QCOMPARE(Fila(base, "select aresit, aresdp, arerem, areepo, areipe, areffa, areblk, areldd, aresor, arelpp, "
                            "arepmm, arepms, arepxm, arepxs, arepes, aremff, arelda, arereg from maeare"),
                 (QStringList{"0", "0", "0", "3", "5", "0", "1", "3", "0", "0", "0", "0", "0", "0", "0", "0", "9", "1"}));
        QSqlQuery otros = base.Ejecutar(QStringLiteral("select aredi1, aredi2, arefre from maeare"));
        QVERIFY(otros.next());
        // The distances and the date are read as typed values, not as Fila text.
        QCOMPARE(otros.value(0).toFloat(), 0.2f);
        QCOMPARE(otros.value(1).toFloat(), 0.0f);
        QCOMPARE(otros.value(2).toDate(), QDate::currentDate());
        QCOMPARE(Fila(base, "select parmdp from maeparusu where parcod = 4"), QStringList{"1"});
    }

    // A missing area gets the default rules of a new area; none below 1.
    void areaPorDefecto_data()
    {
        // The engine column is declared here by hand because every row pairs an engine with an
        // area.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("filas");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // Areas 0 and -2 add nothing, leaving area 1's row alone. Areas 1, 3 and 21 each add a
            // second row, even area 1, which already has one, so this function does not look for
            // an existing area number.
            QTest::addRow("%s, area 0", motor) << m << 0 << 1;
            QTest::addRow("%s, area -2", motor) << m << -2 << 1;
            QTest::addRow("%s, area 1 again", motor) << m << 1 << 2;
            QTest::addRow("%s, area 3", motor) << m << 3 << 2;
            QTest::addRow("%s, area 21", motor) << m << 21 << 2;
        }
    }
    void areaPorDefecto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, area);
        QFETCH(int, filas);
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        textos.genericos.insert(QStringLiteral("Presidente"), QStringLiteral("President"));
        textos.genericos.insert(QStringLiteral("ContenidoTecnico"), QStringLiteral("Technical Content"));
        textos.genericos.insert(QStringLiteral("RitmoOndulancia"), QStringLiteral("Rhythm and Sine Wave"));
        textos.genericos.insert(QStringLiteral("Poder"), QStringLiteral("Power"));
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaeare(creacion);
        // The last argument, 6, comes back as areid in the new row.
        CrearAreaPorDefecto(base, textos, static_cast<qint16>(area), 6);
        QCOMPARE(Contar(base, "maeare"), filas);
        // With one row there is no new row to read.
        if (filas == 1)
            return;
        // arereg = 2 picks the new row, since area 1's row took key 1.
        QCOMPARE(Fila(base, "select areid, arenpr, arenar, arenj4, arenum, areti1, aremi1, areti2, aremi2, areti3, "
                            "aremi3, arekjf, arekjl, areter, arefde, aresit, areepo, arelda from maeare where arereg = 2"),
                 (QStringList{"6", "President", "Arbitro", "Juez 4", QString::number(area),
                              "Technical Content", "6", "Rhythm and Sine Wave", "2", "Power", "2", "3", "4",
                              "n", "1", "NULL", "NULL", "NULL"}));
        QSqlQuery otros = base.Ejecutar(QStringLiteral("select aredi1, aredi2, aredi3, arefre from maeare where arereg = 2"));
        QVERIFY(otros.next());
        QCOMPARE(otros.value(0).toFloat(), 0.2f);
        QCOMPARE(otros.value(1).toFloat(), 0.5f);
        QCOMPARE(otros.value(2).toFloat(), 0.5f);
        QCOMPARE(otros.value(3).toDate(), QDate::currentDate());
    }

    // An area is read, or created with its default row when it has none, in one
    // place. Two stations that open the same new area at once add one row:
    // while the first creates it, the second waits, then reads the first's row.
    void areaEnDosEstaciones_data() { pruebas::AgregarMotores(); }
    void areaEnDosEstaciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaeare(creacion);

        // Area 1 is there; area 0 has none and gets none.
        QCOMPARE(LeerOCrearArea(base, textos, 1, 6)->value(QStringLiteral("arereg")).toInt(), 1);
        // For area 0 the function gives an empty result and writes no row, as the count of 1
        // confirms.
        QVERIFY(!LeerOCrearArea(base, textos, 0, 6));
        QCOMPARE(Contar(base, "maeare"), 1);

        // Filled by the second station's thread; it is read only after Terminada reports it done.
        std::optional<QSqlRecord> leida;
        {
            // Station 1 is creating area 5: station 2 finds no row, and waits.
            Transaccion creando(base, QStringLiteral("maeare"));
            pruebas::OtraEstacion segunda(base.datos(), [&leida, &textos](BaseDatos& otra) {
                leida = LeerOCrearArea(otra, textos, 5, 2);
            });
            // Still unfinished after 500 ms, the second station is waiting rather than writing its
            // own row for area 5.
            QVERIFY(!segunda.Terminada(std::chrono::milliseconds(500)));
            CrearAreaPorDefecto(base, textos, 5, 1);
            creando.Confirmar();
            // Once the first station commits, the second one must finish without a failure.
            QVERIFY(segunda.Terminada(std::chrono::seconds(60)));
            QCOMPARE(segunda.Fallo(), QString());
        }
        QVERIFY(leida);
        // areid "1" is the first station's id given to CrearAreaPorDefecto, not the second
        // station's 2, so the second station read the row the first one wrote.
        QCOMPARE(leida->value(QStringLiteral("areid")).toString(), QStringLiteral("1"));
        // One row for area 5, although both stations asked for it.
        QCOMPARE(Fila(base, "select count(*) from maeare where arenum = 5"), QStringList{"1"});

        // Both at once on a new area, each through the one function: one row.
        {
            // Both stations call LeerOCrearArea for area 7 at the same time, with ids 2 and 1.
            pruebas::OtraEstacion segunda(base.datos(), [&textos](BaseDatos& otra) { LeerOCrearArea(otra, textos, 7, 2); });
            QVERIFY(LeerOCrearArea(base, textos, 7, 1));
            QVERIFY(segunda.Terminada(std::chrono::seconds(60)));
            QCOMPARE(segunda.Fallo(), QString());
        }
        // However the race falls, area 7 ends with one row.
        QCOMPARE(Fila(base, "select count(*) from maeare where arenum = 7"), QStringList{"1"});
    }

    // For every count of competitors the byes fill the bracket: 2s as many as
    // the places left over, 1s in pairs, and the placement of the bracket engine
    // uses every first-stage place and every second-stage place once.
    void reglaDeByes_data() { pruebas::AgregarMotores(); }
    void reglaDeByes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaebra(creacion, true);
        // No row has a bracom other than 0, a count above 32, or a position past its count.
        QCOMPARE(Fila(base, "select count(*) from maebra where bracom <> 0 or branum > 32 or braitm > branum"),
                 QStringList{"0"});
        for (int n = 1; n <= 32; ++n) {
            // lugares is the smallest power of two not below n: n = 5 gives 8, and n = 13 gives
            // 16.
            int lugares = 1;
            while (lugares < n)
                lugares *= 2;
            const QString columnas = Columnas(base, n);
            QCOMPARE(columnas.size(), n);
            // One competitor fills the single place: one 1 and no bouts to check.
            if (n == 1) {
                QCOMPARE(columnas, QStringLiteral("1"));
                continue;
            }
            // Each 2 fills two first-stage places with one competitor, so there are lugares − n of
            // them and 2n − lugares 1s. For n = 5 that gives three 2s and two 1s, "11222".
            QCOMPARE(columnas.count(QLatin1Char('2')), lugares - n);
            QCOMPARE(columnas.count(QLatin1Char('1')), 2 * n - lugares);
            int primera = 0;
            int segunda = 0;
            // Walks the draw: a 1 takes one first-stage place, and every second 1 completes a bout
            // that feeds one second-stage place. A 2 takes two places and one second-stage place
            // at once. For "11222" primera goes 1, 2, 4, 6, 8 and segunda goes 0, 1, 2, 3, 4.
            for (QChar columna : columnas) {
                if (columna == QLatin1Char('1')) {
                    if (++primera % 2 == 0)
                        ++segunda;
                } else {
                    // A 2 arriving after an odd number of 1s would leave a lone 1 facing no one in
                    // its bout.
                    QVERIFY2(primera % 2 == 0, qPrintable(QStringLiteral("%1 competitors: a bout with one competitor").arg(n)));
                    primera += 2;
                    ++segunda;
                }
            }
            QCOMPARE(primera, lugares);
            QCOMPARE(segunda, lugares / 2);
        }
        QCOMPARE(Columnas(base, 5), QStringLiteral("11222"));
        QCOMPARE(Columnas(base, 13), QStringLiteral("2111111211211"));
        QCOMPARE(Columnas(base, 20), QStringLiteral("21122211222112221122"));
        QCOMPARE(Columnas(base, 27), QStringLiteral("211111121111112111111211112"));
        // 33 is past the table's range, so no rows and an empty text.
        QCOMPARE(Columnas(base, 33), QString());
    }

    // What SQL Server receives: 32-bit keys, the statements as written.
    void sentenciasSqlServer()
    {
        // CreacionEnTexto records statements and their values instead of running them. Marking
        // maebra as present makes its creator drop it first.
        pruebas::CreacionEnTexto texto(QStringLiteral("Sql Server 2008"));
        texto.existentes.insert(QStringLiteral("maebra"));
        CrearTablaFormas(texto);
        // 25 statements: the create and one insert for each of the 24 forms.
        QCOMPARE(texto.sentencias.size(), 25);
        QCOMPARE(texto.sentencias.at(0), QStringLiteral("CREATE TABLE formas (forcod int not null IDENTITY PRIMARY KEY,"
                                                        "fornom varchar(20) NOT NULL,forgra smallint NOT NULL)"));
        // The rows go in through one prepared insert with placeholders, and forcod is left to the
        // identity.
        QCOMPARE(texto.sentencias.at(1), QStringLiteral("INSERT INTO formas (fornom, forgra) VALUES (?, ?)"));
        // Statements and values are cleared between creators, so each later check indexes from 0.
        texto.sentencias.clear();
        texto.valores.clear();
        CrearTablaImagenes(texto);
        CrearTablaMaebra(texto, false);
        QCOMPARE(texto.sentencias,
                 (QStringList{"CREATE TABLE imagenes (id varchar(20) NOT NULL,imagen varchar(255) DEFAULT NULL)",
                              "drop table maebra",
                              "CREATE TABLE maebra (branum smallint NOT NULL,braitm smallint NOT NULL,"
                              "bracol smallint NOT NULL,bracom smallint NOT NULL,brareg int not null IDENTITY PRIMARY KEY )"}));
        texto.sentencias.clear();
        texto.valores.clear();
        CrearTablaMaeact(texto);
        QCOMPARE(texto.sentencias.at(0),
                 QStringLiteral("create table maeact (actcod int not null IDENTITY PRIMARY KEY, actnom varchar(80), "
                                "acttda int, actfec datetime, actfef datetime, actfte datetime, actart varchar(10), "
                                "actlug varchar(50), acttit varchar(80), acttx1 varchar(80), acttx2 varchar(80), "
                                "actpic varchar(255), actreg varchar(1), acthab varchar(1), actdir smallInt, "
                                "actasi varchar(30), actvis varchar(1), actobs text, actlnk varchar(60), "
                                "actcer varchar(255), actcre varchar(255))"));
        // The second statement's fourth value is passed as a QDate, not as text.
        QCOMPARE(texto.valores.at(1).at(3).typeId(), QMetaType::QDate);
        texto.sentencias.clear();
        texto.valores.clear();
        CrearTablaMaeare(texto);
        // Only the ends of the long create are compared: the first columns and the identity key
        // last.
        QVERIFY(texto.sentencias.at(0).startsWith(QStringLiteral("CREATE TABLE maeare (areid varchar(20),arepre varchar(20),")));
        QVERIFY(texto.sentencias.at(0).endsWith(
            QStringLiteral("aremff smallint,arelda smallint,arereg int not null IDENTITY PRIMARY KEY ) ")));
        QCOMPARE(texto.sentencias.at(1), QStringLiteral("create index maeare_arenum on maeare (arenum)"));
        // The insert's 72 values are the 73 columns of maeare without arereg.
        QCOMPARE(texto.valores.at(2).size(), 72);
        // The area creator also writes the current user's parmdp, as areaUno checks on the other
        // engines.
        QCOMPARE(texto.sentencias.at(3), QStringLiteral("update maeparusu set parmdp = ? where parcod = ?"));
    }
};

QTEST_GUILESS_MAIN(PruebaTablasTorneo)
#include "tst_tablas_torneo.moc"
