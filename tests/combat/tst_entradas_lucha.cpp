/*
 * Drives a combat scoreboard's inputs through a test table that wraps it with a test database, a
 * messenger whose answers are queued in advance and whose shown boxes are recorded, a sound
 * recorder, a round-command recorder and a clock the test advances by hand. Each slot presses
 * judge buttons, counters or the assign button, or writes phone rows straight into the journal. It
 * then checks the journal rows, the scoreboard's counters and state, and what was asked, played or
 * called. Latir stands for one heartbeat step, where rows written from outside and queued writes
 * reach the counters. The data functions run each test for the database engines they add.
 */
#include "apoyo_MesaLucha.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Button ids for side presses: in the traces below a left press adds one to a judge's count, a
// right press takes one away, and a middle press writes a "restar" row that brings the count back
// to zero.
constexpr qint16 kIzq = TableroLucha::kIzquierdo;
constexpr qint16 kDer = TableroLucha::kDerecho;
constexpr qint16 kMed = TableroLucha::kMedio;

// Records each judge count that the scoreboard passes when it asks for the phones' codes, so a
// test can check whether it was called and with what.
class DispositivosDePrueba : public DispositivosLucha {
public:
    void MostrarCodigosTelefonos(qint16 maxjueces) override { codigos << maxjueces; }
    // Values in call order; asignar expects exactly one call, with 3, between bouts.
    QList<qint16> codigos;
};

} // namespace

class PruebaEntradasLucha : public QObject {
    Q_OBJECT

private slots:
    // Test-mode presses on a judge's points write one row each, shown at once;
    // outside a bout or test mode they write nothing. A judge id with a quote works.
    void pulsacionesDePrueba_data() { AgregarMotores(); }
    void pulsacionesDePrueba()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        // Judge 2's id holds a quote, so the row written for judge index 1 must carry it intact.
        mesa.Area(QStringLiteral("areju2 = ?, arefpo = 0"), {QStringLiteral("O'Neill")});
        mesa.tablero.Cargar();
        TableroLucha& t = mesa.tablero;
        const EstadoLucha& e = t.estado();
        // Before EnCurso there is no running bout, so this press writes nothing.
        t.PulsarPuntosJuez(1, 1, kIzq);
        QCOMPARE(FilasDiario(base), QString());
        mesa.EnCurso();
        // A running bout with test mode off still writes nothing; test mode is turned on for the
        // rest of the test.
        mesa.sesion.parametros.ModoPruebaActivo = 0;
        t.PulsarPuntosJuez(1, 1, kIzq);
        QCOMPARE(FilasDiario(base), QString());
        mesa.sesion.parametros.ModoPruebaActivo = 1;

        t.PulsarPuntosJuez(1, 1, kIzq);
        // Rows read as operation, judge id, area, round, colour, points, as the manual-score
        // test's arguments show; colour 1 counts in R1p and colour 2 in A1p.
        QCOMPARE(FilasDiario(base), QStringLiteral("sumar O'Neill 1 1 1 1"));
        QCOMPARE(e.contadores.jueces[1].R1p, 1);
        for (int n = 0; n < 5; ++n)
            t.PulsarPuntosJuez(2, 2, kIzq);
        QCOMPARE(e.contadores.jueces[2].A1p, 5);
        // After five left presses A1p is 5; the middle press writes one row of -5 for index 2,
        // whose id is 3, so the count falls to 0.
        t.PulsarPuntosJuez(2, 2, kMed);
        QCOMPARE(e.contadores.jueces[2].A1p, 0);
        QVERIFY(FilasDiario(base).endsWith(QLatin1String("restar 3 1 1 2 -5")));
        t.PulsarPuntosJuez(0, 1, kDer);
        QCOMPARE(e.contadores.jueces[0].R1p, -1);
        t.PulsarPuntosJuez(0, 1, kMed);
        QCOMPARE(e.contadores.jueces[0].R1p, 0);
        // A middle press on a count already at zero still writes a "restar" row, of 0.
        t.PulsarPuntosJuez(0, 2, kMed);
        QVERIFY(FilasDiario(base).endsWith(QLatin1String("restar 1 1 1 2 0")));
        // MensajeJuez takes an index: 3 is written as judge 4, with colour and points 0.
        t.MensajeJuez(3);
        QVERIFY(FilasDiario(base).endsWith(QLatin1String("mensaje 4 1 1 0 0")));
    }

    // The judges' points go, warnings, penalty points, alerts and messages stay;
    // the right release over a main score deletes that colour's rows after a question.
    void borrados_data() { AgregarMotores(); }
    void borrados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        mesa.EnCurso();
        TableroLucha& t = mesa.tablero;
        // Six operations times two colours give twelve area-1 rows; the extra row is in area 2,
        // given by the last argument.
        for (const char* operacion : {"sumar", "restar", "advertencia", "punto", "aviso", "mensaje"})
            for (qint16 color : {1, 2})
                FilaTelefono(base, QLatin1String(operacion), QStringLiteral("1"), color, 1);
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 2, 1, 2);
        // Clearing removes only the four sumar and restar rows of area 1: 12 becomes 8, and the
        // area-2 sumar is the one left.
        t.LimpiarPuntosJuecesLucha();
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), 8);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar' or operacion = 'restar'")), 1);

        // The release asks first; No leaves all eight rows.
        mesa.mensajero.respuestas = {Respuesta::No};
        t.SoltarMarcador(2);
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), 8);
        mesa.mensajero.respuestas = {Respuesta::Si};
        // Yes deletes colour 2 of area 1, leaving colour 1's four rows and area 2's row; both
        // releases asked with Yes/No buttons.
        t.SoltarMarcador(2);
        QCOMPARE(mesa.mensajero.mostrados.size(), 2);
        QCOMPARE(mesa.mensajero.mostrados[0].botones, Botones::SiNo);
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1 and color = 2")), 0);
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1 and color = 1")), 4);
        QCOMPARE(Cuenta(base, QStringLiteral("area = 2")), 1);
    }

    // The manual score replaces every row of the judge and colour with one row of
    // round 0, "restar" rows included; the side's rows stay.
    void puntajeManual_data() { AgregarMotores(); }
    void puntajeManual()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        mesa.EnCurso();
        // Judge 2 gets three colour-1 rows, a "restar" among them; the warning and the colour-2
        // row must survive the replacement.
        for (const char* operacion : {"sumar", "sumar", "restar"})
            FilaTelefono(base, QLatin1String(operacion), QStringLiteral("2"), 1, 2);
        FilaTelefono(base, QStringLiteral("advertencia"), QStringLiteral("0"), 1, 1);
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("2"), 2, 3);
        QVERIFY(mesa.tablero.GrabarPuntajeManualLucha(QStringLiteral("sumar"), QStringLiteral("2"), 1, 0, 1, 7));
        QCOMPARE(FilasDiario(base), QStringLiteral("advertencia 0 1 1 1 1, sumar 2 1 1 2 3, sumar 2 1 0 1 7"));
        // The counters show the new figure only after a heartbeat; judge id 2 sits at index 1.
        mesa.Latir();
        QCOMPARE(mesa.tablero.estado().contadores.jueces[1].R1p, 7);
    }

    // The counter buttons: a press writes a side row; at the limit it asks first,
    // and reaching it disqualifies the side and ends the round; a limit of 0 is
    // none, and limits act only while a round runs.
    void limites_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("contador");   // ContadorLucha
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("antes");      // the count before the press
        QTest::addColumn<bool>("enCurso");
        QTest::addColumn<int>("boton");
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<QString>("pregunta"); // asked, or empty
        QTest::addColumn<int>("despues");
        QTest::addColumn<int>("codigo");
        // Each row gives counter, limit, count before, round running, button (1 left, 2 right, 4
        // middle), answer, question key, count after and disqualification code.
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            const int advRoj = int(ContadorLucha::AdvertenciasRojo);
            const int ptoAzu = int(ContadorLucha::PuntosAzul);
            // Red warnings disqualify with code 1, blue penalty points with code 2; answering No
            // leaves the count at 2 and nobody out.
            QTest::addRow("%s, warning reaches 3, yes", motor)
                << m << advRoj << 3 << 2 << true << 1 << Respuesta::Si << "MensajeLucha25" << 3 << 1;
            QTest::addRow("%s, warning reaches 3, no", motor)
                << m << advRoj << 3 << 2 << true << 1 << Respuesta::No << "MensajeLucha25" << 2 << 0;
            QTest::addRow("%s, penalty reaches 2", motor)
                << m << ptoAzu << 2 << 1 << true << 1 << Respuesta::Si << "MensajeLucha26" << 2 << 2;
            QTest::addRow("%s, already above the limit", motor)
                << m << advRoj << 3 << 4 << true << 1 << Respuesta::Si << "" << 5 << 0;
            // A right press that comes down onto the limit disqualifies without asking.
            QTest::addRow("%s, taken back to the limit", motor)
                << m << ptoAzu << 2 << 3 << true << 2 << Respuesta::Si << "" << 2 << 2;
            // A right press at 0 leaves 0, and a left press at 99 does not raise the count.
            QTest::addRow("%s, right press at 0", motor)
                << m << advRoj << 3 << 0 << true << 2 << Respuesta::Si << "" << 0 << 0;
            QTest::addRow("%s, left press at 99", motor)
                << m << advRoj << 0 << 99 << true << 1 << Respuesta::Si << "" << 99 << 0;
            QTest::addRow("%s, right press at 99", motor)
                << m << advRoj << 0 << 99 << true << 2 << Respuesta::Si << "" << 99 << 0;
            QTest::addRow("%s, limit 0 is none", motor)
                << m << advRoj << 0 << 0 << true << 2 << Respuesta::Si << "" << 0 << 0;
            QTest::addRow("%s, limit 0, a press", motor)
                << m << ptoAzu << 0 << 0 << true << 1 << Respuesta::Si << "" << 1 << 0;
            // With no round running, the press at the limit changes nothing and asks nothing.
            QTest::addRow("%s, at the limit, no round", motor)
                << m << advRoj << 3 << 3 << false << 1 << Respuesta::Si << "" << 3 << 0;
            QTest::addRow("%s, middle button", motor)
                << m << advRoj << 3 << 2 << true << 4 << Respuesta::Si << "" << 2 << 0;
        }
    }
    void limites()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, contador);
        QFETCH(int, limite);
        QFETCH(int, antes);
        QFETCH(bool, enCurso);
        QFETCH(int, boton);
        QFETCH(Respuesta, respuesta);
        QFETCH(QString, pregunta);
        QFETCH(int, despues);
        QFETCH(int, codigo);
        MesaLucha mesa(prueba);
        const auto c = ContadorLucha(contador);
        const bool advertencias = c == ContadorLucha::AdvertenciasRojo;
        // Warnings are checked on red (colour 1), penalty points on blue (colour 2).
        const qint16 color = advertencias ? 1 : 2;
        // Both limit columns take the row's limit, so whichever counter is pressed meets it.
        mesa.Area(QStringLiteral("arefpo = 0, arelda = ?, areldd = ?"), {limite, limite});
        mesa.EnCurso();
        // Start stands for the round running; the no-round row turns it off.
        mesa.tablero.EstadoEditable().Start = enCurso;
        // One row carries the whole starting count, and the recount loads it before the press.
        FilaTelefono(prueba.base(), advertencias ? QStringLiteral("advertencia") : QStringLiteral("punto"),
                     QStringLiteral("0"), color, antes);
        mesa.tablero.RecalcularFallosLucha();
        mesa.mensajero.respuestas = {respuesta};
        mesa.tablero.PulsarContador(c, qint16(boton));
        const EstadoLucha& e = mesa.tablero.estado();
        QCOMPARE(advertencias ? e.contadores.SumAdvRoj : e.contadores.SumPtoAzu, despues);
        QCOMPARE(mesa.mensajero.mostrados.size(), pregunta.isEmpty() ? 0 : 1);
        if (!pregunta.isEmpty()) {
            QCOMPARE(mesa.mensajero.mostrados[0].texto, mesa.textos.TraerTexto(QStringLiteral("Generic"), pregunta));
            QCOMPARE(mesa.mensajero.mostrados[0].icono, Icono::Critico);
        }
        QCOMPARE(e.Descalificacion, qint16(codigo));
        QCOMPARE(color == 1 ? e.RojaL0Visible : e.RojaL1Visible, codigo != 0);
        // A disqualification ends the round once and plays one sound; otherwise neither happens.
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), codigo != 0 ? 1 : 0);
        QCOMPARE(mesa.sonidos.reproducidos.size(), codigo != 0 ? 1 : 0);
    }

    // A judge's alert sounds once, names the judge and is deleted; the next tick is silent.
    void aviso_data() { AgregarMotores(); }
    void aviso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        mesa.EnCurso();
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        // Set to another path so the check below sees that the alert puts Bounce.wav back.
        e.SndFin = QStringLiteral("/otro/fin.wav");
        // The id is padded with spaces and still names judge 3; the area-2 row must be left alone.
        FilaTelefono(base, QStringLiteral("aviso"), QStringLiteral(" 3 "), 0, 0);
        FilaTelefono(base, QStringLiteral("aviso"), QStringLiteral("2"), 0, 0, 2);
        mesa.Latir();
        QCOMPARE(mesa.sonidos.reproducidos, QStringList{e.RutadelSistema + QStringLiteral("/Sonidos/ringout.wav")});
        QCOMPARE(e.Tom, QStringLiteral("Aviso juez 3"));
        QVERIFY(e.TomVisible);
        QCOMPARE(e.SndFin, e.RutadelSistema + QStringLiteral("/Sonidos/Bounce.wav"));
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'aviso' and area = 1")), 0);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'aviso' and area = 2")), 1);
        // The notice stays its full five seconds from the step that showed it.
        const auto latirUnSegundo = [&mesa] {
            mesa.tiempo.Avanzar(1000);
            mesa.Latir();
        };
        // Four more seconds keep the notice shown and the fifth hides it, with no second sound.
        for (int tic = 0; tic < 4; ++tic) {
            latirUnSegundo();
            QVERIFY(e.TomVisible);
        }
        QCOMPARE(mesa.sonidos.reproducidos.size(), 1);
        latirUnSegundo();
        QVERIFY(!e.TomVisible);

        // An id of no judge shows judge 1; a new message restarts the count.
        FilaTelefono(base, QStringLiteral("aviso"), QStringLiteral("77"), 0, 0);
        latirUnSegundo();
        QCOMPARE(e.Tom, QStringLiteral("Aviso juez 1"));
        latirUnSegundo();
        latirUnSegundo();
        // The message comes two seconds into the new alert; three ticks later, when the alert
        // alone would have ended, it is still shown, and it goes at the fourth tick.
        mesa.tablero.MostrarMensajeLucha(QStringLiteral("TIEMPO CUMPLIDO"), 4);
        for (int tic = 0; tic < 3; ++tic)
            latirUnSegundo();
        QVERIFY(e.TomVisible);
        latirUnSegundo();
        QVERIFY(!e.TomVisible);
    }

    // A row that cannot be written waits in order behind the lasting notice and
    // goes in at the next step; a journal that cannot be read is no tally: the
    // step neither decides nor saves on the old figures, and no box is shown.
    void fallosDeLaBase_data() { AgregarMotores(); }
    void fallosDeLaBase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        mesa.Area(QStringLiteral("arefpo = 0, arekjl = 3"));
        mesa.EnCurso();
        TableroLucha& t = mesa.tablero;
        const EstadoLucha& e = t.estado();
        for (int k = 0; k < 2; ++k)
            t.PulsarPuntosJuez(k, 1, kIzq);
        // Two judge presses for red give ScoreRk 2 before the outage.
        QCOMPARE(e.ScoreRk, 2);

        // Renaming the journal table makes both writes and reads fail until it is renamed back.
        base.Ejecutar(QStringLiteral("alter table fallos rename to fallos_fuera"));
        t.PulsarPuntosJuez(2, 1, kIzq);
        t.PulsarPuntosJuez(2, 1, kIzq);
        // Both presses wait in order, and the lasting notice is up.
        QCOMPARE(t.Pendientes(), 2);
        QVERIFY(!e.AvisoBase.isEmpty());
        // Cleared so the checks below see that no save was asked during the outage.
        mesa.rondas.llamadas.clear();
        for (int paso = 0; paso < 3; ++paso)
            mesa.Latir();
        // Three steps on an unreadable journal leave the old figures, save nothing and show no
        // box.
        QCOMPARE(e.ScoreRk, 2);
        QCOMPARE(e.contadores.jueces[0].R1p, 1);
        QVERIFY(!mesa.rondas.llamadas.contains(QStringLiteral("grabar")));
        QVERIFY(!e.AvisoBase.isEmpty());
        QVERIFY(mesa.mensajero.mostrados.isEmpty());

        base.Ejecutar(QStringLiteral("alter table fallos_fuera rename to fallos"));
        // One step writes both waiting presses: judge index 2 reaches 2 and ScoreRk 3, the save
        // runs and the notice goes.
        mesa.Latir();
        QCOMPARE(t.Pendientes(), 0);
        QCOMPARE(e.contadores.jueces[2].R1p, 2);
        QCOMPARE(e.ScoreRk, 3);
        QVERIFY(mesa.rondas.llamadas.contains(QStringLiteral("grabar")));
        QVERIFY(e.AvisoBase.isEmpty());
        QVERIFY(mesa.mensajero.mostrados.isEmpty());
    }

    // Asignar: the phones' codes between bouts; a test fill in a running bout in
    // test mode (never in the point fight) that ends with the main scores apart.
    void asignar_data() { AgregarMotores(); }
    void asignar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DispositivosDePrueba dispositivos;
        mesa.tablero.PonerDispositivos(dispositivos);
        mesa.Area(QStringLiteral("arefpo = 0"));
        mesa.tablero.Cargar();
        // Between bouts PulsarAsignar passes 3 to the devices and writes no row.
        mesa.tablero.PulsarAsignar();
        QCOMPARE(dispositivos.codigos, QList<qint16>{3});
        QCOMPARE(Cuenta(base, QStringLiteral("1 = 1")), 0);
        mesa.EnCurso();
        const EstadoLucha& e = mesa.tablero.estado();
        // In a running bout it fills 8 sumar and 2 advertencia rows, with the main scores apart.
        mesa.tablero.PulsarAsignar();
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar'")), 8);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'advertencia'")), 2);
        QVERIFY(e.ScoreRk != e.ScoreAk);
        // SistemadeLucha 2 is the point fight; after clearing, the fill writes nothing there.
        mesa.tablero.EstadoEditable().SistemadeLucha = 2;
        mesa.tablero.LimpiarFallosLucha();
        mesa.tablero.PulsarAsignar();
        QCOMPARE(Cuenta(base, QStringLiteral("1 = 1")), 0);
    }
};

QTEST_MAIN(PruebaEntradasLucha)
#include "tst_entradas_lucha.moc"
