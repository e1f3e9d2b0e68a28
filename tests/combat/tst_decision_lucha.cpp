/*
 * Tests the combat scoreboard's verdicts: the text and result from judge counts and
 * disqualification codes, judge scoring with penalties, the golden point, the point fight and its
 * cap, disqualification and abandonment, the between-bouts buttons and the judges' frame colours.
 * The fallo cases build a TableroLucha directly and set its state by hand. The rest run on a
 * MesaLucha over a per-engine test database. Rows go in either as a phone writes them
 * (FilaTelefono) or through the scoreboard's own journal routine (Entrada), and latido().Latir()
 * folds them into the counters. Checks read the state, the shown messages and how often the rounds
 * double saw each call (Veces).
 */
#include "apoyo_MesaLucha.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A row through the scoreboard's own journal routine, as its controls write them.
void Entrada(MesaLucha& mesa, const char* operacion, const QString& juez, qint16 color, qint16 puntos)
{
    // Area and round come from the current state, so the row lands in the bout and round now
    // running, as a scoreboard control's would.
    const EstadoLucha& e = mesa.tablero.estado();
    mesa.tablero.RegistrarFalloLucha(QLatin1String(operacion), juez, e.Area, e.Ronda, color, puntos);
}

QString Juez(int k)
{
    // Judges are numbered from 1 in the journal, so index 0 gives "1".
    return QString::number(k + 1);
}

} // namespace

class PruebaDecisionLucha : public QObject {
    Q_OBJECT

private slots:
    // The verdict from the counts and the disqualification code.
    void fallo_data()
    {
        // The disqualification code as stored in Descalificacion; 0 means none, and the table's
        // nonzero rows give 1 red, 2 blue, 3 both disqualified and 11, 12, 13 the same for
        // abandonment.
        QTest::addColumn<int>("codigo");
        // SistemadeLucha; per the rows below, 2 is the point fight and 3 a team match.
        QTest::addColumn<int>("sistema");
        QTest::addColumn<bool>("ofreceFin"); // the start button offers the end of a round
        // The number of judges for each corner, passed straight to Fallo.
        QTest::addColumn<int>("rojo");
        QTest::addColumn<int>("azul");
        QTest::addColumn<QString>("texto");
        // Expected Resultado: 1 red, 2 blue, 3 for ties, both out and unknown codes.
        QTest::addColumn<int>("resultado");
        const QString rojo = QStringLiteral("GANADOR ROJO");
        const QString azul = QStringLiteral("GANADOR AZUL");
        const QString empate = QStringLiteral("EMPATE");
        // With the start button offering the round's end, one judge is not enough: red 1-0 is a
        // tie, while 2-1 below gives red.
        QTest::newRow("one judge is a tie") << 0 << 1 << true << 1 << 0 << empate << 3;
        QTest::newRow("two judges win") << 0 << 1 << true << 2 << 1 << rojo << 1;
        QTest::newRow("blue by two") << 0 << 1 << true << 0 << 2 << azul << 2;
        QTest::newRow("equal") << 0 << 1 << true << 1 << 1 << empate << 3;
        // After the round in the ordinary system a 0-1 count is still a tie.
        QTest::newRow("one judge after the round") << 0 << 1 << false << 0 << 1 << empate << 3;
        // An ended point fight takes any lead, so 1-0 gives red; a running one keeps the two-judge
        // rule and 1-0 ties.
        QTest::newRow("point fight ended, any lead") << 0 << 2 << false << 1 << 0 << rojo << 1;
        QTest::newRow("point fight running, two-judge rule") << 0 << 2 << true << 1 << 0 << empate << 3;
        QTest::newRow("team match") << 0 << 3 << false << 0 << 1 << empate << 3;
        // A code overrides the counts: red disqualified loses even with every judge, 3-0.
        QTest::newRow("red disqualified, judges for red") << 1 << 1 << true << 3 << 0 << azul << 2;
        QTest::newRow("blue disqualified") << 2 << 1 << true << 0 << 3 << rojo << 1;
        QTest::newRow("both disqualified") << 3 << 1 << true << 2 << 0 << "AMBOS DESCALIFICADOS" << 3;
        QTest::newRow("red abandons") << 11 << 1 << true << 0 << 0 << azul << 2;
        QTest::newRow("blue abandons") << 12 << 2 << false << 0 << 5 << rojo << 1;
        QTest::newRow("both abandon") << 13 << 1 << true << 0 << 0 << "ABANDONO DE AMBOS" << 3;
        // Codes the verdict does not know, -1 included, give an empty text and result 3 even at
        // 3-0 for red.
        for (int codigo : {4, 5, 6, 7, 8, 9, 10, 14, -1})
            QTest::addRow("code %d", codigo) << codigo << 1 << true << 3 << 0 << QString() << 3;
    }
    void fallo()
    {
        QFETCH(int, codigo);
        QFETCH(int, sistema);
        QFETCH(bool, ofreceFin);
        QFETCH(int, rojo);
        QFETCH(int, azul);
        QFETCH(QString, texto);
        QFETCH(int, resultado);
        MensajeroDePrueba mensajero;
        // The database object is built but never connected here, so Fallo is checked from the
        // state alone.
        BaseDatos base(mensajero);
        TextosEspanol textos;
        SonidosDePrueba sonidos;
        Sesion sesion;
        TiempoDePrueba tiempo;
        TableroLucha tablero(base, textos, mensajero, sonidos, sesion, tiempo);
        EstadoLucha& e = tablero.EstadoEditable();
        // The verdict words come from the language texts, which is why the expected strings are
        // the Spanish words.
        e.palabras = PalabrasMando::DelIdioma(textos);
        e.Descalificacion = qint16(codigo);
        e.SistemadeLucha = qint16(sistema);
        e.OfreceFin = ofreceFin;
        // Fallo returns the text and also leaves it in ffallo, with Resultado and colorFallo set
        // to match.
        QCOMPARE(tablero.Fallo(qint16(rojo), qint16(azul)), texto);
        QCOMPARE(e.ffallo, texto);
        QCOMPARE(e.Resultado, qint16(resultado));
        // Colour follows the result: 1 red, 2 blue, anything else the switched-off button colour.
        QCOMPARE(e.colorFallo, resultado == 1 ? kColorRojo : resultado == 2 ? kColorAzul : kColorBotonApagado);
    }

    // Judge scoring: each judge's points less the corner's penalty total.
    void juecesConCastigos_data()
    {
        QTest::addColumn<QString>("motor");
        // Points is a count for sumar rows and the number of warnings or penalty points for the
        // others; judge 0 marks a corner's penalty.
        QTest::addColumn<QStringList>("filas"); // operation, judge, colour, points
        // Written "Rtp/Atp ScoreRk-ScoreAk", judge 1's red and blue totals and the judges won by
        // each corner.
        QTest::addColumn<QString>("esperado");  // judge 1's totals, then the judges for red and blue
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            const QStringList puntos{"sumar 1 1 3", "sumar 1 2 2", "sumar 2 1 1", "sumar 3 2 1"};
            // Judge 1 gives red 3 and blue 2, judge 2 red 1, judge 3 blue 1: judges 1 and 2 for
            // red, judge 3 for blue, hence 2-1.
            QTest::addRow("%s, points alone", motor) << m << puntos << "3/2 2-1";
            // Per these rows three warnings take one point off every red total: judge 1 ties 2/2,
            // judge 2 ties 0-0, only judge 3 still decides, so 0-1.
            QTest::addRow("%s, three warnings flip nothing yet", motor)
                << m << puntos + QStringList{"advertencia 0 1 3"} << "2/2 0-1";
            QTest::addRow("%s, two warnings count none", motor)
                << m << puntos + QStringList{"advertencia 0 1 2"} << "3/2 2-1";
            // Two penalty points take two off red: judge 1 goes 1/2 to blue, judge 2 drops to -1
            // against 0, and judge 3 stays blue, so 0-3.
            QTest::addRow("%s, a penalty point flips a judge", motor)
                << m << puntos + QStringList{"punto 0 1 2"} << "1/2 0-3";
            // One off each: judge 1 red 2/1, judge 2 red 0 against -1, judge 3 blue 0 against -1,
            // so 2-1.
            QTest::addRow("%s, penalties of both", motor)
                << m << puntos + QStringList{"punto 0 1 1", "punto 0 2 1"} << "2/1 2-1";
        }
    }
    void juecesConCastigos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QStringList, filas);
        QFETCH(QString, esperado);
        MesaLucha mesa(prueba);
        mesa.Area(QStringLiteral("arekjl = 3, arefpo = 0"));
        mesa.EnCurso();
        for (const QString& fila : filas) {
            const QStringList c = fila.split(QLatin1Char(' '));
            FilaTelefono(prueba.base(), c[0], c[1], qint16(c[2].toInt()), c[3].toInt());
        }
        // Phone rows count only once a tick folds them into the counters.
        mesa.tablero.latido().Latir();
        const EstadoLucha& e = mesa.tablero.estado();
        const ContadoresJuez& j = e.contadores.jueces[0];
        QCOMPARE(QStringLiteral("%1/%2 %3-%4").arg(j.Rtp).arg(j.Atp).arg(e.ScoreRk).arg(e.ScoreAk), esperado);
        // Each judge carries the corner's whole penalty, so judge 1's red penalty equals the red
        // total.
        QCOMPARE(j.Rpe, e.contadores.TotPtoRoj);
        QVERIFY(mesa.mensajero.mostrados.isEmpty());
    }

    // The golden point waits areepo one-second ticks (inputs do not count) before
    // it takes the verdict and asks; Yes ends the bout, No starts the judges again.
    void puntoDeOro_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("espera");
        QTest::addColumn<Respuesta>("respuesta");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, no wait, yes", motor) << m << 0 << Respuesta::Si;
            QTest::addRow("%s, two ticks, yes", motor) << m << 2 << Respuesta::Si;
            QTest::addRow("%s, two ticks, no", motor) << m << 2 << Respuesta::No;
        }
    }
    void puntoDeOro()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, espera);
        QFETCH(Respuesta, respuesta);
        MesaLucha mesa(prueba);
        // The areepo placeholder takes the row's wait in ticks.
        mesa.Area(QStringLiteral("arekjl = 3, arefpo = 1, arerde = 0, areepo = ?"), {espera});
        mesa.EnCurso();
        mesa.mensajero.respuestas = {respuesta};
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        // Judges 1 and 2 give red a point, so once the verdict is taken red has two of three
        // judges.
        for (int k = 0; k < 2; ++k)
            FilaTelefono(prueba.base(), QStringLiteral("sumar"), Juez(k), 1, 1);
        // Each tick comes with a warning given and taken back, a net of nothing, to show that
        // inputs do not shorten the wait: only Latir counts, and the verdict stays a tie with no
        // question.
        for (int tic = 0; tic < espera; ++tic) {
            Entrada(mesa, "advertencia", QStringLiteral("0"), 2, 1);
            Entrada(mesa, "advertencia", QStringLiteral("0"), 2, -1);
            mesa.tablero.latido().Latir();
            QCOMPARE(e.ffallo, QStringLiteral("EMPATE"));
            QVERIFY(mesa.mensajero.mostrados.isEmpty());
        }
        // The first call after the wait, a tick or an input, takes the verdict.
        Entrada(mesa, "advertencia", QStringLiteral("0"), 2, 0);
        QCOMPARE(mesa.mensajero.mostrados.size(), 1);
        QCOMPARE(mesa.mensajero.mostrados[0].texto, mesa.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha17")));
        QCOMPARE(mesa.mensajero.mostrados[0].botones, Botones::SiNo);
        // The scoreboard is brought to the front once, for the question.
        QCOMPARE(mesa.vista.alFrente, 1);
        QCOMPARE(e.TicsEspera, qint16(0));
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("detener")), 2); // at the load and before the question
        if (respuesta == Respuesta::Si) {
            QCOMPARE(e.ffallo, QStringLiteral("GANADOR ROJO"));
            QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), 1);
            QCOMPARE(mesa.sonidos.reproducidos.size(), 1);
        } else {
            QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), 0);
            // No clears the journal's sumar rows and judge 1's red count, and the judges start
            // over with one arrancar.
            QCOMPARE(Cuenta(prueba.base(), QStringLiteral("operacion = 'sumar'")), 0);
            QCOMPARE(e.contadores.jueces[0].R1p, 0);
            QCOMPARE(mesa.rondas.Veces(QStringLiteral("arrancar")), 1);
        }
    }

    // The point fight: the judges' majority proposes a point, the operator's yes
    // gives it to the corner of the majority at the time of the answer, the cap
    // ends the bout (by points or by penalties), and nothing moves after it.
    void luchaAlPunto_data() { AgregarMotores(); }
    void luchaAlPunto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        // With aretlp = 2, two confirmed red points below end the bout.
        mesa.Area(QStringLiteral("aresdl = 2, arelfd = 1, arekjl = 3, areepo = 0, aretlp = 2, arefpo = 0"));
        mesa.EnCurso();
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        // Judges 1 and 2 each press once for the colour, a majority of the three.
        const auto mayoria = [&](qint16 color) {
            for (int k = 0; k < 2; ++k)
                Entrada(mesa, "sumar", Juez(k), color, 1);
        };

        Entrada(mesa, "sumar", Juez(0), 1, 1);
        QVERIFY(!e.ConfirmacionPendiente); // one judge proposes nothing
        // The second press makes the majority, so the point is proposed in red with a sound and
        // judge 1's frame red.
        Entrada(mesa, "sumar", Juez(1), 1, 1);
        QVERIFY(e.ConfirmacionPendiente);
        QVERIFY(e.MsgPtoVisible);
        QCOMPARE(e.MsgPtoColor, kColorRojo);
        QCOMPARE(e.MsgPtoTxt, mesa.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha38")));
        QVERIFY(mesa.sonidos.reproducidos.last().endsWith(QLatin1String("/Sonidos/tada.mp3")));
        QCOMPARE(e.colorMarco[0], kColorRojo);

        // The majority moves to blue before the answer: the point is blue's.
        mayoria(2);
        // After two blue majorities judges 1 and 2 each have blue 2 against red 1, so the majority
        // is blue when Yes comes.
        mayoria(2);
        mesa.tablero.ConfirmarPunto(true);
        QVERIFY(!e.MsgPtoVisible);
        // The confirmed point is applied on the next tick, which also clears the exchange's sumar
        // rows.
        mesa.tablero.latido().Latir();
        QCOMPARE(e.LpAzul, qint16(1));
        QCOMPARE(e.ScoreAk, 1);
        QVERIFY(!e.ConfirmacionPendiente);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar'")), 0);

        // No gives nothing and starts the judges again.
        mayoria(1);
        QVERIFY(e.ConfirmacionPendiente);
        mesa.tablero.ConfirmarPunto(false);
        mesa.tablero.latido().Latir();
        QCOMPARE(e.lpRojo, qint16(0));
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar'")), 0);

        // Two points of red reach the cap: the journal holds the final score of each judge.
        for (int punto = 0; punto < 2; ++punto) {
            mayoria(1);
            mesa.tablero.ConfirmarPunto(true);
            mesa.tablero.latido().Latir();
        }
        QCOMPARE(e.lpRojo, qint16(2));
        QVERIFY(e.CombateConcluido);
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), 1);
        // At the cap the journal is rewritten as one sumar row per judge with the points won: red
        // 2 and blue 1 for each of the three judges.
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar' and color = 1 and puntos = 2")), 3);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar' and color = 2 and puntos = 1")), 3);
        QCOMPARE(e.colorMarco[0], kColorMarcoNeutro);
        const qint32 rojo = e.ScoreRk;
        // A majority after the end changes no score and calls finalizar no second time.
        mayoria(2);
        mesa.tablero.latido().Latir();
        QCOMPARE(e.ScoreRk, rojo);
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), 1);
    }

    // A point confirmed while the journal refuses deletes: the point counts
    // once, and the judges' rows of that exchange propose nothing again; they
    // go as soon as the journal lets them, and they alone: the presses the
    // judges made meanwhile, for the next exchange, stay.
    void puntoConfirmadoSinBorrado_data() { AgregarMotores(); }
    void puntoConfirmadoSinBorrado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        // aretlp = 5, so a single point does not end the bout and later ticks keep working.
        mesa.Area(QStringLiteral("aresdl = 2, arelfd = 1, arekjl = 3, areepo = 0, aretlp = 5, arefpo = 0"));
        mesa.EnCurso();
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        for (int k = 0; k < 2; ++k)
            Entrada(mesa, "sumar", Juez(k), 1, 1);
        QVERIFY(e.ConfirmacionPendiente);
        mesa.tablero.ConfirmarPunto(true);

        const bool mysql = base.datos().motor == QLatin1String("MySql");
        // The trigger syntax differs by engine; either form makes every delete on fallos fail.
        base.Ejecutar(mysql ? QStringLiteral("create trigger sin_borrar before delete on fallos for each row "
                                             "signal sqlstate '45000' set message_text = 'no deletes'")
                            : QStringLiteral("create trigger sin_borrar before delete on fallos "
                                             "begin select raise(abort, 'no deletes'); end"));
        // Three ticks with deletes refused: the point stays counted once and the leftover rows
        // propose nothing.
        for (int latido = 0; latido < 3; ++latido) {
            mesa.tablero.latido().Latir();
            QCOMPARE(e.lpRojo, qint16(1));
            QVERIFY(!e.ConfirmacionPendiente);
            if (latido == 1) {
                // The next exchange begins, split: it proposes nothing.
                Entrada(mesa, "sumar", Juez(0), 2, 1);
                // A split exchange, judge 1 for blue and judge 2 for red, so no majority either
                // way.
                Entrada(mesa, "sumar", Juez(1), 1, 1);
            }
        }
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar'")), 2);

        base.Ejecutar(QStringLiteral("drop trigger sin_borrar"));
        mesa.tablero.latido().Latir();
        mesa.tablero.latido().Latir();
        // Once deletes work, two ticks remove only the confirmed exchange's rows; the later
        // presses stay, in press order.
        QCOMPARE(FilasUnidas(base, QStringLiteral("select juez, color from fallos where operacion = 'sumar' "
                                                  "order by registro")),
                 QStringList({QStringLiteral("1|2"), QStringLiteral("2|1")}));
        QCOMPARE(e.lpRojo, qint16(1));
        QVERIFY(!e.ConfirmacionPendiente);
        // The surviving presses show in the counters: judge 1 one blue point, judge 2 one red.
        QCOMPARE(e.contadores.jueces[0].A1p, 1);
        QCOMPARE(e.contadores.jueces[1].R1p, 1);
    }

    // The cap reached by the opponent's penalties; equal penalties never reach it.
    void topePorCastigos_data() { AgregarMotores(); }
    void topePorCastigos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        mesa.Area(QStringLiteral("aresdl = 2, arekjl = 3, areepo = 0, aretlp = 2, arefpo = 0"));
        mesa.EnCurso();
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        // A red penalty point counts one for blue.
        Entrada(mesa, "punto", QStringLiteral("0"), 1, 1);
        QCOMPARE(e.ScoreAk, 1);
        // A blue penalty evens the penalties at 1-1, so the cap of 2 is not reached.
        Entrada(mesa, "punto", QStringLiteral("0"), 2, 1);
        QCOMPARE(e.ScoreRk, 1);
        QCOMPARE(e.ScoreAk, 1);
        QVERIFY(!e.CombateConcluido);
        // A second blue penalty puts red at 2, the cap, and red wins.
        Entrada(mesa, "punto", QStringLiteral("0"), 2, 1);
        QCOMPARE(e.ScoreRk, 2);
        QCOMPARE(e.ScoreAk, 1);
        QVERIFY(e.CombateConcluido);
        QCOMPARE(e.ffallo, QStringLiteral("GANADOR ROJO"));
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), 1);
    }

    // Disqualification and abandonment through the which-competitor question; a
    // question left without a choice changes nothing.
    void descalificacionYAbandono_data()
    {
        QTest::addColumn<QString>("motor");
        // 4 is the disqualification button, 5 abandonment.
        QTest::addColumn<int>("boton");
        // What the which-competitor question answers; an empty string or "cancelar" leaves no
        // choice.
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("avisos"); // RojaL0 and RojaL1 as shown, "-" hidden
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, red disqualified", motor) << m << 4 << "rojo" << 1 << "DESCALIFICADO|-";
            QTest::addRow("%s, both disqualified", motor) << m << 4 << "ambos" << 3 << "DESCALIFICADO|DESCALIFICADO";
            QTest::addRow("%s, no choice", motor) << m << 4 << "" << 0 << "-|-";
            QTest::addRow("%s, blue abandons", motor) << m << 5 << "azul" << 12 << "-|ABANDONO";
            QTest::addRow("%s, both abandon", motor) << m << 5 << "ambos" << 13 << "ABANDONO|ABANDONO";
            QTest::addRow("%s, abandonment left", motor) << m << 5 << "cancelar" << 0 << "-|-";
        }
    }
    void descalificacionYAbandono()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, boton);
        QFETCH(QString, respuesta);
        QFETCH(int, codigo);
        QFETCH(QString, avisos);
        MesaLucha mesa(prueba);
        mesa.EnCurso();
        // The view double answers the which-competitor question with this choice.
        mesa.vista.respuesta = respuesta;
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        boton == 4 ? mesa.tablero.PulsarBoton4() : mesa.tablero.PulsarBoton5();
        QCOMPARE(mesa.vista.acciones, QStringList{boton == 4 ? QStringLiteral("descalificación") : QStringLiteral("abandono")});
        QCOMPARE(e.Descalificacion, qint16(codigo));
        const auto aviso = [](bool visible, const QString& texto) { return visible ? texto : QStringLiteral("-"); };
        QCOMPARE(aviso(e.RojaL0Visible, e.RojaL0) + QLatin1Char('|') + aviso(e.RojaL1Visible, e.RojaL1), avisos);
        // Any code ends the bout with one finalizar; with no choice the button still offers the
        // same action.
        QCOMPARE(e.CombateConcluido, codigo != 0);
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("finalizar")), codigo != 0 ? 1 : 0);
        QCOMPARE(boton == 4 ? e.OfreceDescalificacion : e.OfreceAbandono, codigo == 0);
    }

    // Between bouts: the reset asks for a final resting between its rounds, and the
    // brackets button counts the bracket's competitors first.
    void entreCombates_data() { AgregarMotores(); }
    void entreCombates()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        // Loaded but not in progress: the buttons act between bouts here.
        mesa.tablero.Cargar();
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        // A final of two rounds at stage 1 in mode P, with the area's aresit set, which the reset
        // must clear.
        e.Final = true;
        e.Rondas = 2;
        e.EtapaCombate = 1;
        e.Modo = QStringLiteral("P");
        mesa.base.Ejecutar(QStringLiteral("update maeare set aresit = 1"));
        // No to the resting question leaves the stage as it was and starts no new bout.
        mesa.mensajero.respuestas = {Respuesta::No};
        mesa.tablero.PulsarBoton4();
        QCOMPARE(e.EtapaCombate, qint16(1));
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("nuevo 0")), 0);
        mesa.mensajero.respuestas = {Respuesta::Si};
        mesa.tablero.PulsarBoton4();
        // Two messages in all: the refused question and the accepted one.
        QCOMPARE(mesa.mensajero.mostrados.size(), 2);
        QCOMPARE(e.EtapaCombate, qint16(0));
        QCOMPARE(e.Modo, QStringLiteral("I"));
        QCOMPARE(mesa.rondas.Veces(QStringLiteral("nuevo 0")), 1);
        QCOMPARE(PrimerValor(mesa.base, QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 0);

        mesa.mensajero.mostrados.clear();
        e.Modo = QStringLiteral("C");
        // In mode C the brackets button only beeps.
        mesa.tablero.PulsarBoton5();
        QCOMPARE(mesa.vista.pitidos, 1);
        e.Modo = QStringLiteral("I");
        // 0 competitors and 33 are refused, each with its message, while 32 is accepted and asks
        // the brackets for the next bout.
        const std::pair<qint16, const char*> casos[] = {{0, "MensajeLucha04"}, {33, "MensajeLucha05"}, {32, nullptr}};
        for (const auto& [competidores, mensaje] : casos) {
            mesa.llaves.competidores = competidores;
            mesa.mensajero.mostrados.clear();
            mesa.llaves.llamadas.clear();
            mesa.tablero.PulsarBoton5();
            if (mensaje) {
                QCOMPARE(mesa.mensajero.mostrados.size(), 1);
                QCOMPARE(mesa.mensajero.mostrados[0].texto,
                         mesa.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(mensaje)));
                QVERIFY(mesa.llaves.llamadas.isEmpty());
            } else {
                QVERIFY(mesa.mensajero.mostrados.isEmpty());
                QCOMPARE(mesa.llaves.llamadas, QStringList{QStringLiteral("siguiente")});
            }
        }
    }

    // The direct verdict colours each judge's frame by the judge's own points.
    void coloresDirectos_data() { AgregarMotores(); }
    void coloresDirectos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        // arelfd = 1 selects the direct verdict that colours each frame.
        mesa.Area(QStringLiteral("arelfd = 1, arekjl = 3, arefpo = 0"));
        mesa.EnCurso();
        EstadoLucha& e = mesa.tablero.EstadoEditable();
        // Judge 1 gives red 2 and judge 2 blue 1, then red takes 3 penalty points.
        Entrada(mesa, "sumar", Juez(0), 1, 2);
        Entrada(mesa, "sumar", Juez(1), 2, 1);
        Entrada(mesa, "punto", QStringLiteral("0"), 1, 3);
        QCOMPARE(e.colorMarco[0], kColorRojo); // red by points, though blue after the penalties
        // Judge 1's image 2 goes with the red frame; judge 3, with no points, stays neutral with
        // image 1.
        QCOMPARE(e.imagenJuez[0], qint16(2));
        QCOMPARE(e.colorMarco[1], kColorAzul);
        QCOMPARE(e.colorMarco[2], kColorMarcoNeutro);
        QCOMPARE(e.imagenJuez[2], qint16(1));
        // While a point waits for confirmation, a judge without points shows a white frame and
        // image 3.
        e.ConfirmacionPendiente = true;
        mesa.tablero.ColorearJuecesLucha();
        QCOMPARE(e.colorMarco[2], kColorBlanco);
        QCOMPARE(e.imagenJuez[2], qint16(3));
        // The reset puts all four frame slots back to neutral, the unused fourth included.
        mesa.tablero.RestablecerJuecesLucha();
        QCOMPARE(e.colorMarco, (std::array<ColorBgr, kJuecesLucha>{kColorMarcoNeutro, kColorMarcoNeutro,
                                                                  kColorMarcoNeutro, kColorMarcoNeutro}));
    }
};

QTEST_MAIN(PruebaDecisionLucha)
#include "tst_decision_lucha.moc"
