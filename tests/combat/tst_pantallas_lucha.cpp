/*
 * Unit tests for the helpers behind the fight displays: copying a scoreboard snapshot into a
 * display copy, the blink step, the round caption, the idle-close counter, and the layouts of the
 * extended display, the team board and the next-bouts board. Anonymous-namespace helpers build a
 * fixed snapshot, the design-size places and team rows, which each slot feeds to one function
 * before comparing fields. Several tests pass an earlier copy back in, so a copy's result depends
 * on that copy as well as on the new snapshot.
 */
#include "combat/CopiaPantallaLucha.h"
#include "combat/TableroEquipos.h"
#include "scoreboard/frmproximos.h"

#include <QtTest/QTest>

using namespace zeplar;

namespace {

// Builds the base snapshot: red leads 2 to 1, the clock reads 01:05, and every judge total is "0".
// Each test starts from it and changes only the fields it checks.
InstantaneaLucha Marcador()
{
    InstantaneaLucha m;
    m.txtgan = QStringLiteral("SUNG");
    m.txtroj = QStringLiteral("HONG");
    m.txtazu = QStringLiteral("CHONG");
    m.ScoreRk = QStringLiteral("2");
    m.ScoreAk = QStringLiteral("1");
    m.Reloj = QStringLiteral("01:05");
    // jueces expects UltimoJuez 2 from this value and leaves judge index 3 untouched, so 2 acts as
    // the index of the last judge shown.
    m.Maxjueces = 2;
    for (int i = 0; i < kJuecesLucha; ++i)
        m.Rtp[i] = m.Atp[i] = QStringLiteral("0");
    return m;
}

// The places of the extended display at design size, as the window has them.
QHash<QString, QRect> LugaresExtendida()
{
    // Each judge slot is 4200 wide at a step of 4260, which leaves 60 between frames. filaJueces
    // and filaJueces_data rely on that 4260 step.
    QHash<QString, QRect> l;
    for (int i = 0; i < kJuecesLucha; ++i) {
        l.insert(QStringLiteral("MarcoJuez%1").arg(i), QRect(4260 * i, 8850, 4200, 1665));
        l.insert(QStringLiteral("Bj%1").arg(i), QRect(4260 * i, 8700, 4200, 1665));
    }
    // The banner ends at 7200 + 1065 = 8265, where filaJueces expects the countdown band to begin.
    l.insert(QStringLiteral("ffallo"), QRect(0, 7200, 18060, 1065));
    l.insert(QStringLiteral("Ronda"), QRect(13920, 330, 3900, 1150));
    l.insert(QStringLiteral("Area"), QRect(120, 330, 4500, 1150));
    l.insert(QStringLiteral("CompetidorAzul"), QRect(0, 1890, 9030, 705));
    l.insert(QStringLiteral("CompetidorRojo"), QRect(9030, 1905, 9030, 705));
    l.insert(QStringLiteral("ImagenAzul"), QRect(120, 3570, 1995, 1800));
    l.insert(QStringLiteral("ImagenRojo"), QRect(15915, 3570, 1995, 1800));
    l.insert(QStringLiteral("ScoreAk"), QRect(2130, 2670, 4815, 4335));
    l.insert(QStringLiteral("ScoreRk"), QRect(11213, 2700, 4665, 4275));
    l.insert(QStringLiteral("SumPtoAzu"), QRect(120, 3930, 2055, 1980));
    l.insert(QStringLiteral("SumPtoRoj"), QRect(15960, 3930, 1935, 1980));
    l.insert(QStringLiteral("SumAdvAzu"), QRect(6840, 3930, 2055, 1980));
    l.insert(QStringLiteral("SumAdvRoj"), QRect(9150, 3930, 2055, 1980));
    return l;
}

// Turns "r-a-x" strings into team rows by taking one character each at positions 0, 2 and 4. For
// example, "5-1-3" becomes {"5","1","3"}.
std::array<FilaEquipo, kFilasEquipo> Filas(const QStringList& particiones)
{
    std::array<FilaEquipo, kFilasEquipo> filas;
    for (int i = 0; i < kFilasEquipo; ++i) {
        // When the list is shorter than kFilasEquipo, value() supplies "0-0-0", so the rows not
        // given read as empty bouts.
        const QString p = particiones.value(i, QStringLiteral("0-0-0"));
        filas[i] = {p.mid(0, 1), p.mid(2, 1), p.mid(4, 1)};
    }
    return filas;
}

} // namespace

// QTest runs every private slot in turn, and each *_data slot feeds its rows to the slot of the
// same name.
class PruebaPantallasLucha : public QObject {
    Q_OBJECT

private slots:
    // The banner takes the verdict and its colour; it blinks only where the area blinks.
    void banner_data()
    {
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<int>("parpadeoArea");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("parpadea");
        // The verdict texts join txtgan with txtroj or txtazu from Marcador. Each verdict row
        // expects its own colour, and the tie and both-out rows expect the same one.
        QTest::newRow("red wins, area blinks") << "SUNG HONG" << 1 << 255 << true;
        QTest::newRow("blue wins, no blink") << "SUNG CHONG" << 0 << 0xFF0000 << false;
        QTest::newRow("tie") << "EMPATE" << 1 << 0x00C000 << true;
        QTest::newRow("both out") << "DESCALIFICADOS" << 0 << 0x00C000 << false;
    }
    void banner()
    {
        QFETCH(QString, fallo);
        QFETCH(int, parpadeoArea);
        InstantaneaLucha m = Marcador();
        m.ffalloVisible = true;
        m.ffallo = fallo;
        // An empty earlier copy means only the snapshot and the area's blink flag decide the
        // result.
        const CopiaPantallaLucha c = CopiarMarcadorPantalla(m, qint16(parpadeoArea), {});
        QVERIFY(c.ffalloVisible);
        QCOMPARE(c.ffallo, fallo);
        QTEST(int(c.colorFallo), "color");
        QTEST(c.parpadeo, "parpadea");
        QCOMPARE(c.ScoreRk, QStringLiteral("2"));
        QCOMPARE(c.Reloj, QStringLiteral("01:05"));
        // The banner hidden on the scoreboard stops the blink and hides it here.
        m.ffalloVisible = false;
        // The area still blinks (1) and the earlier copy was blinking, yet hiding the banner
        // clears both flags.
        const CopiaPantallaLucha despues = CopiarMarcadorPantalla(m, 1, c);
        QVERIFY(!despues.ffalloVisible);
        QVERIFY(!despues.parpadeo);
    }

    // The winner's score blinks, both when nobody won.
    void parpadeo_data()
    {
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("rojo");
        QTest::addColumn<bool>("azul");
        // resultado 1 blinks red only, 2 blue only, 3 both, and 0 neither.
        QTest::newRow("red") << 1 << true << false;
        QTest::newRow("blue") << 2 << false << true;
        QTest::newRow("nobody") << 3 << true << true;
        QTest::newRow("undecided") << 0 << false << false;
    }
    void parpadeo()
    {
        QFETCH(int, resultado);
        // visibles follows the second argument in both calls, while the cambia flags depend only
        // on the result.
        const VisibilidadPuntajes oculta = PasoParpadeo(qint16(resultado), false);
        QTEST(oculta.cambiaRojo, "rojo");
        QTEST(oculta.cambiaAzul, "azul");
        QVERIFY(!oculta.visibles);
        QVERIFY(PasoParpadeo(qint16(resultado), true).visibles);
    }

    // A copy shows the notices and never hides them; a round's start does.
    void avisos()
    {
        // Start is set so the first copy happens during a round start.
        InstantaneaLucha m = Marcador();
        m.Start = true;
        m.RojaL0Visible = true;
        m.RojaL0 = QStringLiteral("DESCALIFICADO");
        CopiaPantallaLucha c = CopiarMarcadorPantalla(m, 0, {});
        QVERIFY(c.RojaL0Visible);
        m.RojaL0Visible = false;
        m.Start = false;
        // Start is false and the scoreboard hides the notice, but the notice stays visible because
        // the copy only turns it on.
        c = CopiarMarcadorPantalla(m, 0, c);
        QVERIFY(c.RojaL0Visible);
        m.Start = true;
        // Start is true again, and only now does the copy hide the notice.
        c = CopiarMarcadorPantalla(m, 0, c);
        QVERIFY(!c.RojaL0Visible);
    }

    // Each judge's totals as numbers and the frame by who leads; judges beyond the last untouched.
    void jueces()
    {
        InstantaneaLucha m = Marcador();
        // Frame colours follow the comparison of each pair. Judge 0 has 3 against 1, judge 1 has 1
        // against 4, and judge 2 has 2 against 2, a tie giving 0. Judge 3 lies beyond UltimoJuez
        // 2, so its texts are not copied.
        m.Rtp = {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")};
        m.Atp = {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("0")};
        CopiaPantallaLucha antes;
        // A colour set in the earlier copy for judge 3 must survive, which shows that frames past
        // the last judge keep what they had.
        antes.colorMarco[3] = 0x123456;
        const CopiaPantallaLucha c = CopiarMarcadorPantalla(m, 0, antes);
        QCOMPARE(c.UltimoJuez, qint16(2));
        QCOMPARE(c.colorMarco[0], ColorBgr(255));
        QCOMPARE(c.colorMarco[1], ColorBgr(0xFF0000));
        QCOMPARE(c.colorMarco[2], ColorBgr(0));
        QCOMPARE(c.colorMarco[3], ColorBgr(0x123456));
        QVERIFY(c.Rtp[3].isEmpty());
        // Texts that are no number show 0.
        m.Rtp[0] = QStringLiteral("x");
        m.Atp[0] = QString();
        const CopiaPantallaLucha cero = CopiarMarcadorPantalla(m, 0, c);
        QCOMPARE(cero.Rtp[0], QStringLiteral("0"));
        QCOMPARE(cero.Atp[0], QStringLiteral("0"));
        QCOMPARE(cero.colorMarco[0], ColorBgr(0));
    }

    // The countdown band shows what the countdown window counts.
    void banda()
    {
        InstantaneaLucha m = Marcador();
        // The fields are visibility, label and time. The band text joins label and time with one
        // space.
        m.cuenta = {true, QStringLiteral("Tiempo médico"), QStringLiteral("00:42")};
        CopiaPantallaLucha c = CopiarMarcadorPantalla(m, 0, {});
        QVERIFY(c.TiempoVisible);
        QCOMPARE(c.Tiempo, QStringLiteral("Tiempo médico 00:42"));
        m.cuenta.Vercrono = false;
        c = CopiarMarcadorPantalla(m, 0, c);
        QVERIFY(!c.TiempoVisible);
    }

    // The round caption: the round, the tie-break round, the golden point.
    void ronda_data()
    {
        QTest::addColumn<int>("ronda");
        QTest::addColumn<int>("empate");
        QTest::addColumn<int>("desempates");
        QTest::addColumn<int>("oro");
        QTest::addColumn<QString>("texto");
        // Without a tie-break the round number shows. With KontEmpate 2 of 3 tie-break rounds, the
        // tie-break number 2 shows. When KontEmpate reaches RondasDesempate and Puntodeoro is
        // nonzero, the golden-point text shows instead. With Puntodeoro 0 it stays "Ronda 2".
        QTest::newRow("round 3") << 3 << 0 << 2 << 1 << "Ronda 3";
        QTest::newRow("tie-break 2") << 3 << 2 << 3 << 1 << "Ronda 2";
        QTest::newRow("golden point") << 3 << 2 << 2 << 1 << "Punto de oro";
        QTest::newRow("last tie-break, no golden point") << 3 << 2 << 2 << 0 << "Ronda 2";
    }
    void ronda()
    {
        QFETCH(int, ronda);
        QFETCH(int, empate);
        QFETCH(int, desempates);
        QFETCH(int, oro);
        InstantaneaLucha m = Marcador();
        m.Ronda = qint16(ronda);
        m.KontEmpate = qint16(empate);
        m.RondasDesempate = qint16(desempates);
        m.Puntodeoro = qint16(oro);
        // The caption words are passed in, and the function appends the number after a space.
        QTEST(TextoRondaPantalla(m, QStringLiteral("Ronda"), QStringLiteral("Punto de oro")), "texto");
    }

    // The display closes after the area's minutes of stopped clock in a running
    // bout, counted over every pause; 0 minutes never.
    void cierre()
    {
        // With a limit of 0 minutes, 500 ticks of a running bout never close the display.
        InstantaneaLucha m = Marcador();
        CierrePantallaLucha nunca;
        m.Start = true;
        for (int i = 0; i < 500; ++i)
            QVERIFY(!nunca.Tic(m, 0));

        CierrePantallaLucha cierre;
        int cerro = 0;
        for (int tic = 1; tic <= 400 && !cerro; ++tic) {
            // Pauses of 50 ticks between runs of the clock, and ticks between bouts.
            m.Start = tic % 200 < 190;
            m.TcronActivo = (tic / 50) % 2 == 1;
            // Counting runs 49 + 50 = 99 by tic 149, survives the clock running and the break
            // between bouts, and reaches 121 at tic 221. So the count passing 120 closes the
            // display.
            if (cierre.Tic(m, 120))
                cerro = tic;
        }
        QVERIFY(cerro > 0);
        // 121 counted ticks: stopped clock in a running bout only.
        int contados = 0;
        for (int tic = 1; tic <= cerro; ++tic)
            contados += (tic % 200 < 190) && (tic / 50) % 2 == 0;
        QCOMPARE(contados, 121);
        // After closing, the counter is back at 0.
        QCOMPARE(cierre.Contados(), 0);
    }

    // Three judges make a centred row of three, four of four; the order is the shuffle's.
    void filaJueces_data()
    {
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<int>("primera");
        // The row of judges is centred in the width of 18060. Three judges give (18060 − 12780) /
        // 2 = 2640, and four give (18060 − 17040) / 2 = 510.
        QTest::newRow("three judges") << 2 << (18060 - 4260 * 3) / 2;
        QTest::newRow("four judges") << 3 << (18060 - 4260 * 4) / 2;
    }
    void filaJueces()
    {
        QFETCH(int, ultimo);
        QFETCH(int, primera);
        QHash<QString, QRect> l = LugaresExtendida();
        QList<int> vistas;
        // The callback sees the left positions in order and may reorder them in place. After the
        // reversal, judge 0 takes the last position seen, which is 11160 for three judges.
        DisponerPantallaLucha(QSize(18060, 10725), l, qint16(ultimo), QStringLiteral("azul"), [&](QList<int>& lista) {
            vistas = lista;
            std::reverse(lista.begin(), lista.end());
        });
        QCOMPARE(vistas.size(), ultimo + 1);
        QCOMPARE(vistas.first(), primera);
        for (int i = 1; i < vistas.size(); ++i)
            QCOMPARE(vistas.at(i), vistas.at(i - 1) + 4260);
        QCOMPARE(l.value(QStringLiteral("MarcoJuez0")).left(), vistas.last());
        QCOMPARE(l.value(QStringLiteral("Bj0")).left(), vistas.last());
        // The frames sit 600 above the bottom: 10725 − 1665 − 600 = 8460.
        QCOMPARE(l.value(QStringLiteral("MarcoJuez0")).top(), 10725 - 1665 - 600);
        // The band covers all below the banner; the round stands 240 from the right.
        QCOMPARE(l.value(QStringLiteral("Tiempo")), QRect(0, 8265, 18060, 10725 - 8265));
        // The round caption stands at 13920, and the red picture at 18060 − 1995 − 60 = 16005. The
        // blue picture moves to just under the blue name, at 2595.
        QCOMPARE(l.value(QStringLiteral("Ronda")).left(), 18060 - 3900 - 240);
        QCOMPARE(l.value(QStringLiteral("ImagenRojo")).left(), 18060 - 1995 - 60);
        QCOMPARE(l.value(QStringLiteral("ImagenAzul")).top(), 1890 + 705);
        QCOMPARE(l.value(QStringLiteral("ScoreAk")).left(), 2130);
    }

    // "rojo" puts red's name, score, counters and picture on the left half.
    void rojoIzquierda()
    {
        QHash<QString, QRect> l = LugaresExtendida();
        // "rojo" swaps the sides at their design places: red's score takes blue's left of 2130,
        // blue's takes 11213, and red's counters take 120 and 6840. An empty callback leaves the
        // judges' order as it is.
        DisponerPantallaLucha(QSize(18060, 10725), l, 2, QStringLiteral("rojo"), {});
        QCOMPARE(l.value(QStringLiteral("ScoreRk")).left(), 2130);
        QCOMPARE(l.value(QStringLiteral("ScoreAk")).left(), 11213);
        QCOMPARE(l.value(QStringLiteral("CompetidorRojo")).left(), 0);
        QCOMPARE(l.value(QStringLiteral("SumPtoRoj")).left(), 120);
        QCOMPARE(l.value(QStringLiteral("SumAdvRoj")).left(), 6840);
        QCOMPARE(l.value(QStringLiteral("ImagenRojo")).left(), 120);
        QCOMPARE(l.value(QStringLiteral("ImagenRojo")).top(), l.value(QStringLiteral("ImagenAzul")).top());
        // A client area of nothing gives no negative band.
        QHash<QString, QRect> vacia = LugaresExtendida();
        // With a height of 0 the band would measure 0 − 8265. It is clamped to 0.
        DisponerPantallaLucha(QSize(0, 0), vacia, 2, QStringLiteral("azul"), {});
        QCOMPARE(vacia.value(QStringLiteral("Tiempo")).height(), 0);
    }

    // Which judge frames show.
    void juecesVisibles()
    {
        // Frames 0 through the given last index show. The second flag shows every judge's picture,
        // and the third hides all frames and pictures.
        JuecesVisibles tres = VisibilidadJuecesPantalla(2, false, false);
        QCOMPARE(tres.marcos, (std::array<bool, 4>{true, true, true, false}));
        QCOMPARE(tres.imagenes, (std::array<bool, 4>{false, false, false, false}));
        JuecesVisibles directo = VisibilidadJuecesPantalla(3, true, false);
        QCOMPARE(directo.imagenes, (std::array<bool, 4>{true, true, true, true}));
        JuecesVisibles ocultos = VisibilidadJuecesPantalla(3, false, true);
        QCOMPARE(ocultos.marcos, (std::array<bool, 4>{false, false, false, false}));
        QCOMPARE(ocultos.imagenes, (std::array<bool, 4>{false, false, false, false}));
    }

    // The team board: the extra bout's split when it has one, else the totals;
    // each bout frame by who won it.
    void tableroEquipos()
    {
        // In each row the first part is red's and the third blue's: bout 0 is 2 to 1 and bout 1 is
        // 0 to 2. With the extra-bout row at zeros, the scores come from "5-1-3" as 5 and 3.
        std::array<FilaEquipo, kFilasEquipo> filas = Filas({"2-0-1", "0-1-2", "3-0-0", "0-0-0", "0-0-0", "5-1-3"});
        DatosTableroEquipos d = DatosEquipos(filas, 2);
        QCOMPARE(d.ScoreRk, QStringLiteral("5"));
        QCOMPARE(d.ScoreAk, QStringLiteral("3"));
        QCOMPARE(d.colorMarco[0], ColorBgr(255));
        QCOMPARE(d.colorMarco[1], ColorBgr(0xFF0000));
        QCOMPARE(d.colorMarco[2], ColorBgr(255));
        QCOMPARE(d.colorMarco[3], ColorBgr(0));
        QCOMPARE(d.Rojok[0], QStringLiteral("2"));
        QCOMPARE(d.Azulk[1], QStringLiteral("2"));
        // Once the extra-bout row holds a split, the scores come from it: 2 and 1.
        filas[kFilaExtraEquipo] = {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")};
        d = DatosEquipos(filas, 2);
        QCOMPARE(d.ScoreRk, QStringLiteral("2"));
        QCOMPARE(d.ScoreAk, QStringLiteral("1"));
        // LiderEquipos gives 1 when the first score is higher and 0 on equal scores. A text that
        // is no number, "x", loses to 1.
        QCOMPARE(LiderEquipos(d.ScoreRk, d.ScoreAk), 1);
        QCOMPARE(LiderEquipos(QStringLiteral("4"), QStringLiteral("4")), 0);
        QCOMPARE(LiderEquipos(QStringLiteral("1"), QStringLiteral("x")), 1);
        // A nonzero middle part with 0 for both sides gives bout 0's frame the colour 0x404040.
        filas[0] = {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0")};
        QCOMPARE(DatosEquipos(filas, 0).colorMarco[0], ColorBgr(0x404040));
    }

    // Two bouts make a centred row of two; "rojo" puts red's group on the left.
    void disposicionEquipos()
    {
        QHash<QString, QRect> l;
        for (int i = 0; i < kCombatesEquipo; ++i)
            l.insert(QStringLiteral("MarcoCombate%1").arg(i), QRect(3660 * i, 8895, 3600, 1230));
        l.insert(QStringLiteral("Area"), QRect(12000, 60, 6000, 1400));
        l.insert(QStringLiteral("Sistema"), QRect(60, 60, 11000, 1400));
        l.insert(QStringLiteral("ScoreRk"), QRect(0, 0, 7000, 4800));
        l.insert(QStringLiteral("ScoreAk"), QRect(0, 0, 7000, 4800));
        // With last index 1 there are two bouts. They are centred at (18060 − 7320) / 2 = 5370 and
        // placed 600 above the bottom.
        DisponerEquipos(QSize(18060, 10725), l, 1, QStringLiteral("rojo"));
        const int primero = (18060 - 3660 * 2) / 2;
        QCOMPARE(l.value(QStringLiteral("MarcoCombate0")).left(), primero);
        QCOMPARE(l.value(QStringLiteral("MarcoCombate1")).left(), primero + 3660);
        QCOMPARE(l.value(QStringLiteral("MarcoCombate0")).top(), 10725 - 1230 - 600);
        // The groups are 8970 wide with 60 margins. The top at 1520 is 60 below the area caption
        // (60 + 1400), and the bottom stops 60 above the bout frames.
        QCOMPARE(l.value(QStringLiteral("ScoreR")).left(), 60);
        QCOMPARE(l.value(QStringLiteral("ScoreA")).left(), 18060 - 8970 - 60);
        QCOMPARE(l.value(QStringLiteral("ScoreA")).top(), 1520);
        QCOMPARE(l.value(QStringLiteral("ScoreA")).height(), 8895 - 1520 - 60);
        QCOMPARE(l.value(QStringLiteral("CompetidorRojo")).width(), 8970 - 120);
        QCOMPARE(l.value(QStringLiteral("Area")).left(), 18060 - 6000 - 60);
        QCOMPARE(l.value(QStringLiteral("ScoreAk")).top(), l.value(QStringLiteral("ScoreRk")).top());
        // Running the layout again with "azul" moves blue's group to the left edge on the same
        // places.
        DisponerEquipos(QSize(18060, 10725), l, 1, QStringLiteral("azul"));
        QCOMPARE(l.value(QStringLiteral("ScoreA")).left(), 60);
    }

    // The next-bouts board stacks the headings and names under the category.
    void proximos()
    {
        QHash<QString, QRect> l;
        l.insert(QStringLiteral("Instancia"), QRect(9000, 120, 8955, 1500));
        l.insert(QStringLiteral("Categoria"), QRect(0, 1740, 18075, 900));
        for (const char* nombre : {"Titulo", "Titulo1"})
            l.insert(QLatin1String(nombre), QRect(0, 0, 18075, 900));
        for (const char* nombre : {"CompetidorRojo", "CompetidorAzul", "CompetidorRojo1", "CompetidorAzul1"})
            l.insert(QLatin1String(nombre), QRect(300, 0, 100, 1500));
        // The instance stands 120 from the right, and the category spans the full width. The
        // headings and names stack downward: 2820 for the heading, 3720 for red, 5220 for blue,
        // then a gap of 249 to 6969, 7869 and 9369. The last name spans the full width from 0.
        DisponerProximos(QSize(24000, 13000), l);
        QCOMPARE(l.value(QStringLiteral("Instancia")).left(), 24000 - 8955 - 120);
        QCOMPARE(l.value(QStringLiteral("Categoria")).width(), 24000);
        QCOMPARE(l.value(QStringLiteral("Titulo")).top(), 1740 + 900 + 180);
        QCOMPARE(l.value(QStringLiteral("CompetidorRojo")).top(), 2820 + 900);
        QCOMPARE(l.value(QStringLiteral("CompetidorAzul")).top(), 3720 + 1500);
        QCOMPARE(l.value(QStringLiteral("Titulo1")).top(), 5220 + 1500 + 249);
        QCOMPARE(l.value(QStringLiteral("CompetidorAzul1")).top(), 6969 + 900 + 1500);
        QCOMPARE(l.value(QStringLiteral("CompetidorAzul1")).left(), 0);
        QCOMPARE(l.value(QStringLiteral("CompetidorAzul1")).width(), 24000);
    }
};

// QTEST_MAIN supplies main, which runs every slot. The moc include is needed because the Q_OBJECT
// class lives in this .cpp file.
QTEST_MAIN(PruebaPantallasLucha)
#include "tst_pantallas_lucha.moc"
