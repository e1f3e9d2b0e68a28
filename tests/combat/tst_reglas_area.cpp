/*
 * Qt Test cases that check how the board of a fight table loads an area's rules from the database,
 * and how it writes them back through its selectors. Each case builds a test database with
 * ZEPLAR_BASE_DE_PRUEBA and wraps it in a MesaLucha. It then edits the station row in maeparusu or
 * the area row in maeare, calls a load or selector on mesa.tablero, and compares the resulting
 * EstadoLucha or re-reads the tables. Rows are changed before CargarAreaLucha, Cargar or a
 * selector runs, because the state reflects what that call reads. Most data slots add every row
 * once per engine name.
 */
#include "apoyo_MesaLucha.h"
#include "common/ParametrosUsuario.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Lets queries be written as C string literals by passing them through QLatin1String, so the SQL
// must be Latin-1 text; bound values go through unchanged and default to none.
QVariant Valor(BaseDatos& base, const char* sql, const QVariantList& valores = {})
{
    return PrimerValor(base, QLatin1String(sql), valores);
}

} // namespace

// Each slot named X_data fills a table of rows, and QTest runs the slot X once per row, fetching
// that row's columns with QFETCH.
class PruebaReglasArea : public QObject {
    Q_OBJECT

private slots:
    // The rules of the area as the load reads them.
    void carga_data()
    {
        // The engine name is the first column of every row; carga never fetches it itself.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("estacion"); // assignments of the station's row, or "-" for no row
        QTest::addColumn<QString>("area");     // assignments of area 1's row
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("esperado");
        // Each scenario below is added twice, giving row names such as "Access, as created" and
        // "MySql, as created".
        const char* motores[] = {"Access", "MySql"};
        for (const char* motor : motores) {
            // Builds the row name with addRow's printf-style format and streams the engine as the
            // first value, returning the row so the four remaining columns are streamed after it.
            const auto fila = [motor](const char* nombre) -> QTestData& { return QTest::addRow("%s, %s", motor, nombre) << QString::fromLatin1(motor); };
            // Fields follow the order carga formats them in; time is Duracion without its first
            // three characters, so "00:02:00" shows as "02:00".
            fila("as created") << "" << "" << false
                               << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
            fila("no cap is 9999") << "" << "aretlp = 0" << false
                                   << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 9999 system 1 direct 0 limits 9/3";
            // Setting arekjl to 3 is expected to load 2 judges, while 5 loads 3, the same count as
            // the default row.
            fila("three judges") << "" << "arekjl = 3" << false
                                 << "area 1 rounds 1 time 02:00 clock R 02:00 judges 2 tope 3 system 1 direct 0 limits 9/3";
            fila("five judges have four frames") << "" << "arekjl = 5" << false
                                                 << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
            // A progressive station with system 2 and direct decision still expects the count-down
            // clock R 02:00, while the same station with the default area row counts up from P
            // 00:00.
            fila("a point fight counts down") << "parcta = 'Progresiva'" << "aresdl = 2, arelfd = 1" << false
                                              << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 2 direct 1 limits 9/3";
            fila("counting up") << "parcta = 'Progresiva'" << "" << false
                                << "area 1 rounds 1 time 02:00 clock P 00:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
            fila("area 0 is area 1") << "parare = 0" << "" << false
                                     << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
            // Same area row in both cases: with Final set, the expectation takes areref as rounds
            // and aremef/aresef as the time (1 min 30 s gives 01:30); without it, arernd 2 and the
            // default 02:00 apply.
            fila("a final") << "" << "areref = 3, aremef = 1, aresef = 30, arernd = 2" << true
                            << "area 1 rounds 3 time 01:30 clock R 01:30 judges 3 tope 3 system 1 direct 0 limits 9/3";
            fila("not a final") << "" << "areref = 3, aremef = 1, aresef = 30, arernd = 2" << false
                                << "area 1 rounds 2 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
            fila("rounds beyond the list keep the selection") << "" << "arernd = 9" << false
                                                             << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
            // The limits are expected exactly as stored, including the negative areldd.
            fila("no limits") << "" << "arelda = 0, areldd = -1" << false
                              << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 0/-1";
            // "-" deletes every station row; the load must still produce the defaults, and carga
            // additionally checks the end sound.
            fila("station without a row") << "-" << "" << false
                                          << "area 1 rounds 1 time 02:00 clock R 02:00 judges 3 tope 3 system 1 direct 0 limits 9/3";
        }
    }
    void carga()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, estacion);
        QFETCH(QString, area);
        QFETCH(bool, final);
        QFETCH(QString, esperado);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        // "-" removes all of maeparusu; other text is appended to an update with no where clause,
        // so it changes every station row.
        if (estacion == QLatin1String("-"))
            base.Ejecutar(QStringLiteral("delete from maeparusu"));
        else if (!estacion.isEmpty())
            base.Ejecutar(QStringLiteral("update maeparusu set ") + estacion);
        if (!area.isEmpty())
            mesa.Area(area);
        // Final is set before the load because the expected rounds and time depend on it.
        mesa.tablero.EstadoEditable().Final = final;
        mesa.tablero.CargarAreaLucha();
        const EstadoLucha& e = mesa.tablero.estado();
        // The two-string arg fills %4 and %5 in one call; %10 and %11 are read as two-digit
        // placeholders, so the limits land after "limits".
        QCOMPARE(QStringLiteral("area %1 rounds %2 time %3 clock %4 %5 judges %6 tope %7 system %8 direct %9 limits %10/%11")
                     .arg(e.Area).arg(e.Rondas).arg(e.Duracion.mid(3)).arg(e.Cuenta, e.Reloj).arg(e.Maxjueces)
                     .arg(e.TopeLp).arg(e.SistemadeLucha).arg(int(e.FalloDirecto)).arg(e.Lda).arg(e.Ldd),
                 esperado);
        // Without a station row, the end sound is expected to default to Bounce.wav under the
        // system path.
        if (estacion == QLatin1String("-"))
            QCOMPARE(e.SndFin, e.RutadelSistema + QStringLiteral("/Sonidos/Bounce.wav"));
    }

    // Judges' ids and names; a fourth only with four judges, and then the fourth
    // frame's id of the last area stays; the officials; the bout number.
    void jueces_data() { AgregarMotores(); }
    void jueces()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        // Values with apostrophes are bound as parameters rather than quoted into the SQL; the
        // padded arenpr is expected back trimmed as "Pres".
        mesa.Area(QStringLiteral("areju1 = ?, arenj1 = ?, areju4 = 'J4', arenj4 = 'Cuarto', arenpr = ' Pres '"),
                  {QStringLiteral("O'Neill"), QStringLiteral("Ana O'Neill")});
        // A movcom row of type 2 for area 1 is what the expected Control of 2 comes from.
        mesa.base.Ejecutar(QStringLiteral("insert into movcom (comtco, comare) values (2, 1)"));
        mesa.tablero.CargarAreaLucha();
        const EstadoLucha& e = mesa.tablero.estado();
        QCOMPARE(e.IdJue[0], QStringLiteral("O'Neill"));
        QCOMPARE(e.NombreJuez[0], QStringLiteral("Ana O'Neill"));
        QCOMPARE(e.IdJue[3], QStringLiteral("J4"));
        // The fifth judge id is expected to load as "9" with this row.
        QCOMPARE(e.IdJue[4], QStringLiteral("9"));
        QCOMPARE(e.Nom_Pre, QStringLiteral("Pres"));
        QCOMPARE(e.Control, 2);
        // Reloading with arekjl 3 gives two judges yet leaves IdJue[3] at "J4", ignoring the new
        // areju4; e is a reference, so it shows the reloaded state.
        mesa.Area(QStringLiteral("arekjl = 3, areju4 = 'otro'"));
        mesa.tablero.CargarAreaLucha();
        QCOMPARE(e.Maxjueces, qint16(2));
        QCOMPARE(e.IdJue[3], QStringLiteral("J4"));
    }

    // The selectors write the database first and then reload.
    void selectores_data() { AgregarMotores(); }
    void selectores()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        TableroLucha& t = mesa.tablero;
        const EstadoLucha& e = t.estado();
        // The selectors below act on a loaded board, so Cargar runs first.
        t.Cargar();

        // An area without a row gets the default one; an area above 20 is kept.
        t.ElegirArea(25);
        // Choosing area 25 stores it for station 1, creates one maeare row for it and loads that
        // row's defaults, with the first judge id "1".
        QCOMPARE(Valor(base, "select parare from maeparusu where parcod = 1").toInt(), 25);
        QCOMPARE(e.Area, qint16(25));
        QCOMPARE(Valor(base, "select count(*) from maeare where arenum = 25").toInt(), 1);
        QCOMPARE(e.IdJue[0], QStringLiteral("1"));
        // Zero is refused: the area stays 25.
        t.ElegirArea(0);
        QCOMPARE(e.Area, qint16(25));
        // Returns to area 1 so the later queries on arenum = 1 see the selectors' writes.
        t.ElegirArea(1);

        t.ElegirRondas(3);
        QCOMPARE(Valor(base, "select arernd from maeare where arenum = 1").toInt(), 3);
        QCOMPARE(e.Rondas, qint16(3));
        // While Final is on, choosing 5 rounds leaves arernd at 3.
        t.CambiarFinal(true);
        t.ElegirRondas(5);
        QCOMPARE(Valor(base, "select arernd from maeare where arenum = 1").toInt(), 3);
        t.CambiarFinal(false);

        // System 2 also sets arelfd to 1 and FalloDirecto; system 3 clears arelfd again.
        t.ElegirSistema(2);
        QCOMPARE(Valor(base, "select aresdl from maeare where arenum = 1").toInt(), 2);
        QCOMPARE(Valor(base, "select arelfd from maeare where arenum = 1").toInt(), 1);
        QVERIFY(e.FalloDirecto);
        t.ElegirSistema(3);
        QCOMPARE(Valor(base, "select arelfd from maeare where arenum = 1").toInt(), 0);
        QCOMPARE(e.SistemadeLucha, qint16(3));

        // Settings changed elsewhere move the system selector: its handler runs, as a choice would.
        mesa.Area(QStringLiteral("aresdl = 2, arelfd = 0"));
        t.CargarAreaLucha();
        QCOMPARE(Valor(base, "select arelfd from maeare where arenum = 1").toInt(), 1);
    }

    // The modality: only while idle; the prompt entry stores 0 and nothing else;
    // a modality's rounds and times go into the area (an empty golden-point mark is 0).
    void modalidad_data() { AgregarMotores(); }
    void modalidad()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        TableroLucha& t = mesa.tablero;
        t.Cargar();
        // Modality 2 becomes 3 rounds of 1 min 45 s with an empty golden-point mark.
        base.Ejecutar(QStringLiteral("update maemod set modrnd = 3, modminr = 1, modsegr = 45, modoro = '' where modcod = 2"));
        // With Modo "C" the choice writes nothing: parmod stays 0 and the area keeps 1 round.
        t.EstadoEditable().Modo = QStringLiteral("C");
        t.ElegirModalidad(2);
        QCOMPARE(Valor(base, "select parmod from maeparusu where parcod = 1").toInt(), 0);
        QCOMPARE(Valor(base, "select arernd from maeare where arenum = 1").toInt(), 1);
        t.EstadoEditable().Modo = QStringLiteral("I");
        // With Modo "I", choosing 0 stores 0 and leaves the area's rounds alone.
        t.ElegirModalidad(0);
        QCOMPARE(Valor(base, "select arernd from maeare where arenum = 1").toInt(), 1);
        t.ElegirModalidad(2);
        QCOMPARE(Valor(base, "select parmod from maeparusu where parcod = 1").toInt(), 2);
        QCOMPARE(Valor(base, "select arernd from maeare where arenum = 1").toInt(), 3);
        QCOMPARE(Valor(base, "select arefpo from maeare where arenum = 1").toInt(), 0);
        // modminr 1 and modsegr 45 are expected to give "00:01:45"; the empty mark is expected to
        // give 0 in both arefpo and Puntodeoro.
        QCOMPARE(t.estado().Duracion, QStringLiteral("00:01:45"));
        QCOMPARE(t.estado().Puntodeoro, qint16(0));
        // Id 99 is still stored in parmod while the area keeps its 3 rounds.
        t.ElegirModalidad(99);
        QCOMPARE(Valor(base, "select parmod from maeparusu where parcod = 1").toInt(), 99);
        QCOMPARE(Valor(base, "select arernd from maeare where arenum = 1").toInt(), 3);
    }

    // The command words: the Korean terms for an area whose areter is "y", the
    // language's otherwise (also without a row); the colour titles follow them.
    void terminologia_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("areter");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("ganaRojo");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, y", motor) << m << "y" << "SHIJAK" << "SUNG HONG";
            QTest::addRow("%s, n", motor) << m << "n" << "INICIAR" << "GANADOR ROJO";
            QTest::addRow("%s, empty", motor) << m << "" << "INICIAR" << "GANADOR ROJO";
            QTest::addRow("%s, no row", motor) << m << "-" << "INICIAR" << "GANADOR ROJO";
        }
    }
    void terminologia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, areter);
        QFETCH(QString, inicio);
        QFETCH(QString, ganaRojo);
        MesaLucha mesa(prueba);
        // For "-" the state's area becomes 7 without any row being written for it.
        if (areter == QLatin1String("-"))
            mesa.tablero.EstadoEditable().Area = 7;
        else
            mesa.Area(QStringLiteral("areter = ?"), {areter});
        mesa.tablero.Terminologia();
        const PalabrasMando& p = mesa.tablero.estado().palabras;
        QCOMPARE(p.txtini, inicio);
        // TextoGanador(1) joins the winner word with the red colour word: "SUNG HONG" in Korean,
        // "GANADOR ROJO" otherwise.
        QCOMPARE(p.TextoGanador(1), ganaRojo);
    }

    // A bracket board's hand-over: the activation prepares the bout only when a
    // bout was chosen, and always clears the mark.
    void vieneDeLlave_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<int>("cancelar");
        QTest::addColumn<QStringList>("llamadas");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // The mark is the "Viene de llave" parameter of station 1; a cancel value of -1 stands
            // for a cancelled board.
            QTest::addRow("%s, a bout chosen", motor) << m << "1" << 0 << QStringList{"nuevo 1"};
            QTest::addRow("%s, board cancelled", motor) << m << "1" << -1 << QStringList{};
            QTest::addRow("%s, no mark", motor) << m << "" << 0 << QStringList{};
            QTest::addRow("%s, mark 0", motor) << m << "0" << 0 << QStringList{};
        }
    }
    void vieneDeLlave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, marca);
        QFETCH(int, cancelar);
        QFETCH(QStringList, llamadas);
        MesaLucha mesa(prueba);
        mesa.tablero.Cargar();
        // Cargar may record calls of its own, so both lists are cleared and only Activar's calls
        // are compared.
        mesa.rondas.llamadas.clear();
        mesa.llaves.llamadas.clear();
        if (!marca.isEmpty())
            GrabarParametroUsuario(mesa.base, 1, QStringLiteral("Viene de llave"), marca);
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        e.Cancelar = qint16(cancelar);
        // ffalloVisible starts true so the test can see whether Activar clears it, which happens
        // only when a bout is prepared.
        e.ffalloVisible = true;
        // Only mark "1" with Cancelar 0 expects "nuevo 1" on the rounds, "ultima" on the brackets
        // and a cleared ffalloVisible; Sencom ends false in every row.
        mesa.tablero.Activar();
        QCOMPARE(mesa.rondas.llamadas, llamadas);
        QCOMPARE(mesa.llaves.llamadas, llamadas.isEmpty() ? QStringList{} : QStringList{QStringLiteral("ultima")});
        QCOMPARE(e.ffalloVisible, llamadas.isEmpty());
        QVERIFY(!e.Sencom);
        // Any written mark reads back as "0" after activation, while a never-written one falls
        // back to "-".
        QCOMPARE(LeerParametroUsuario(mesa.base, 1, QStringLiteral("Viene de llave"), QStringLiteral("-")).toString(),
                 marca.isEmpty() ? QStringLiteral("-") : QStringLiteral("0"));
    }

    // The Korean terms, word for word.
    void coreanas()
    {
        // Coreanas builds the whole Korean word set without a database.
        const PalabrasMando p = PalabrasMando::Coreanas();
        QCOMPARE(QStringList({p.txtroj, p.txtazu, p.txtadv, p.txtdct, p.txtini, p.txtfin, p.txtdet, p.txtcon, p.txtres,
                              p.txtdes, p.txtgan, p.txtemp}),
                 QStringList({"HONG", "CHONG", "JU UI", "GAM JUM", "SHIJAK", "GOMAN", "JUNG JI", "GAESOK", "RESET",
                              "SIL KYUK", "SUNG", "DONG CHON"}));
        // Code 2 pairs the winner word with the blue colour word.
        QCOMPARE(p.TextoGanador(2), QStringLiteral("SUNG CHONG"));
    }
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(PruebaReglasArea)
#include "tst_reglas_area.moc"
