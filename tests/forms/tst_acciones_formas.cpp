#include "forms/AccionesJoystickFormas.h"
#include "forms/CifrasJuezPantalla.h"
#include "forms/CopiaPantallaFormas.h"

#include <QtTest/QTest>

#include <set>

using namespace zeplar;

namespace {

// A map: red up, red down, red back, red clear, blue up, blue down, blue back, blue clear.
BotonesAcciones Mapa(std::initializer_list<int> botones)
{
    BotonesAcciones mapa{};
    int k = 0;
    for (int boton : botones)
        mapa[size_t(k++)] = qint16(boton);
    return mapa;
}

const BotonesAcciones kMapa = Mapa({1, 2, 3, 4, 5, 6, 7, 8});

// "-" system on level 2: step 0.5, cap 4; shown scores 9.3 red and 8.0 blue.
EstadoBotonFormas Estado()
{
    EstadoBotonFormas e;
    e.nivel = 2;
    e.paso = 0.5;
    e.tope = 4;
    e.rojo = 9.3;
    e.azul = 8.0;
    e.pmf = 5;
    e.ptf = 10;
    e.maxjueces = 2;
    return e;
}

// The action as text: "delete C all|round" and/or "op C points"; "nothing".
QString Texto(const RespuestaBotonFormas& r)
{
    QStringList partes;
    if (r.borrado)
        partes << QStringLiteral("delete %1 %2").arg(r.borrado->color)
                      .arg(r.borrado->todasLasRondas ? QStringLiteral("all") : QStringLiteral("round"));
    if (r.fila)
        partes << QStringLiteral("%1 %2 %3").arg(r.fila->operacion).arg(r.fila->color).arg(r.fila->puntos);
    return partes.isEmpty() ? QStringLiteral("nothing") : partes.join(QStringLiteral(", "));
}

} // namespace

class PruebaAccionesFormas : public QObject {
    Q_OBJECT

private slots:
    void accion_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<BotonesAcciones>("mapa");
        QTest::addColumn<int>("juez");
        QTest::addColumn<EstadoBotonFormas>("estado");
        QTest::addColumn<QString>("esperado");
        const EstadoBotonFormas e = Estado();
        EstadoBotonFormas lleno = e; // 3.5 deducted already
        lleno.descontadoRojo = 3.5;
        EstadoBotonFormas pasado = e;
        pasado.descontadoRojo = 3.6;
        EstadoBotonFormas sumas = e; // float sums of 0.3 steps under cap 6
        sumas.paso = 0.3;
        sumas.tope = 6;
        float acumulado = 0;
        for (int k = 0; k < 19; ++k)
            acumulado += 0.3f;
        sumas.descontadoRojo = acumulado;
        EstadoBotonFormas mas = e;
        mas.sistemaPuntuacion = 1;
        mas.rojo = 4.5;
        mas.azul = 5;
        EstadoBotonFormas masAtras = mas;
        masAtras.rojo = 10.5;
        EstadoBotonFormas otro = e;
        otro.sistemaPuntuacion = 2;
        EstadoBotonFormas directo = e;
        directo.directo = true;
        EstadoBotonFormas nivel4 = e;
        nivel4.nivel = 4;
        EstadoBotonFormas nivel1 = e;
        nivel1.nivel = 1;
        nivel1.paso = 0.3;

        QTest::newRow("- red step") << 1 << kMapa << 0 << e << "nivel2 1 -0.5";
        QTest::newRow("- red lower step") << 2 << kMapa << 0 << e << "nivel2 1 -0.5";
        QTest::newRow("- red step up to the cap") << 1 << kMapa << 0 << lleno << "nivel2 1 -0.5";
        QTest::newRow("- red step past the cap") << 1 << kMapa << 0 << pasado << "nothing";
        QTest::newRow("- the 20th 0.3 step reaches cap 6") << 1 << kMapa << 0 << sumas << "nivel2 1 -0.3";
        QTest::newRow("- blue step counts blue's deductions") << 5 << kMapa << 1 << pasado << "nivel2 2 -0.5";
        QTest::newRow("- red step back checks the shown score") << 3 << kMapa << 0 << e << "nothing";
        QTest::newRow("- red clear takes the round's rows") << 4 << kMapa << 0 << e << "delete 1 round";
        QTest::newRow("- blue clear") << 8 << kMapa << 2 << e << "delete 2 round";
        QTest::newRow("level 1 operation") << 1 << kMapa << 0 << nivel1 << "nivel1 1 -0.3";
        QTest::newRow("+ red step below the lowest") << 1 << kMapa << 0 << mas << "nivel2 1 -0.5";
        QTest::newRow("+ blue step at the lowest") << 5 << kMapa << 0 << mas << "nothing";
        QTest::newRow("+ red step back above the highest") << 3 << kMapa << 0 << masAtras << "nivel2 1 0.5";
        QTest::newRow("+ red step back below the highest") << 3 << kMapa << 0 << mas << "nothing";
        QTest::newRow("another system only clears") << 1 << kMapa << 0 << otro << "nothing";
        QTest::newRow("another system clears") << 4 << kMapa << 0 << otro << "delete 1 round";
        QTest::newRow("first matching map entry") << 3 << Mapa({1, 2, 3, 4, 3, 6, 7, 8}) << 0 << e << "nothing";
        QTest::newRow("first matching map entry clears") << 4 << Mapa({1, 2, 3, 4, 4, 6, 7, 8}) << 0 << e
                                                         << "delete 1 round";
        QTest::newRow("unmapped button") << 9 << kMapa << 0 << e << "nothing";
        QTest::newRow("judge beyond the last") << 1 << kMapa << 3 << e << "nothing";
        QTest::newRow("level 4 reads nothing") << 1 << kMapa << 0 << nivel4 << "nothing";
        QTest::newRow("direct red") << 1 << kMapa << 0 << directo << "delete 1 all, nivel3 2 -1";
        QTest::newRow("direct blue") << 6 << kMapa << 0 << directo << "delete 2 all, nivel3 1 -1";
        QTest::newRow("direct red withdrawn") << 3 << kMapa << 0 << directo << "delete 2 round";
        QTest::newRow("direct blue cleared") << 8 << kMapa << 0 << directo << "delete 1 round";
        QTest::newRow("direct decision before withdrawal") << 3 << Mapa({1, 2, 3, 4, 3, 6, 7, 8}) << 0 << directo
                                                           << "delete 2 all, nivel3 1 -1";
        QTest::newRow("direct unmapped") << 12 << kMapa << 0 << directo << "nothing";
    }
    void accion()
    {
        QFETCH(int, boton);
        QFETCH(BotonesAcciones, mapa);
        QFETCH(int, juez);
        QFETCH(EstadoBotonFormas, estado);
        QFETCH(QString, esperado);
        QCOMPARE(Texto(AccionBotonFormas(boton, mapa, juez, estado)), esperado);
    }

    // Red then blue by direct decision: one row, blue's; red's withdrawal then
    // deletes nothing of it.
    void directoRojoLuegoAzul()
    {
        EstadoBotonFormas e = Estado();
        e.directo = true;
        const RespuestaBotonFormas rojo = AccionBotonFormas(1, kMapa, 0, e);
        const RespuestaBotonFormas azul = AccionBotonFormas(5, kMapa, 0, e);
        QCOMPARE(rojo.fila->color, qint16(2));
        QCOMPARE(azul.borrado->color, qint16(2)); // red's point docked from blue goes
        QCOMPARE(azul.fila->color, qint16(1));
        QCOMPARE(AccionBotonFormas(3, kMapa, 0, e).borrado->color, qint16(2));
    }

    // The display's rules.
    void pantalla_data()
    {
        QTest::addColumn<bool>("enCurso");
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<bool>("parpadeoArea");
        QTest::addColumn<QString>("esperado"); // votes, judge 0's total and colour, banner, colour, blink
        QTest::newRow("stopped copies") << false << "" << true << "2-1 9,3/8,0 255 - 0";
        QTest::newRow("running keeps the figures") << true << "" << true << "0-0 / 0 - 0";
        QTest::newRow("red wins, blinking") << false << "GANADOR ROJO" << true << "2-1 9,3/8,0 255 GANADOR ROJO 255 1";
        QTest::newRow("blue wins, no blinking") << false << "GANADOR AZUL" << false
                                                << "2-1 9,3/8,0 255 GANADOR AZUL 16711680 0";
        QTest::newRow("tie green") << false << "EMPATE" << true << "2-1 9,3/8,0 255 EMPATE 65280 1";
        QTest::newRow("\"rojo\" alone is not red's text") << false << "ROJO" << true << "2-1 9,3/8,0 255 ROJO 65280 1";
    }
    void pantalla()
    {
        QFETCH(bool, enCurso);
        QFETCH(QString, fallo);
        QFETCH(bool, parpadeoArea);
        QFETCH(QString, esperado);
        CopiaTableroFormas t;
        t.enCurso = enCurso;
        t.txtroj = QStringLiteral("ROJO");
        t.txtazu = QStringLiteral("AZUL");
        t.txtgan = QStringLiteral("GANADOR");
        t.votosRojo = QStringLiteral("2");
        t.votosAzul = QStringLiteral("1");
        t.jueces[0] = {QStringLiteral("9,3"), QStringLiteral("8,0"), {}, {}, QStringLiteral("9,3"), QStringLiteral("8,0")};
        t.falloVisible = !fallo.isEmpty();
        t.fallo = fallo;
        VistaPantallaFormas v;
        v.votosRojo = v.votosAzul = QStringLiteral("0");
        MostrarDatos(v, t, parpadeoArea);
        QCOMPARE(QStringLiteral("%1-%2 %3/%4 %5 %6 %7")
                     .arg(v.votosRojo, v.votosAzul, v.jueces[0].rojo3, v.jueces[0].azul3)
                     .arg(v.colorMarco[0])
                     .arg(v.falloVisible ? v.fallo + QLatin1Char(' ') + QString::number(v.colorFallo) : QStringLiteral("-"))
                     .arg(int(v.parpadea)),
                 esperado);
        // A banner already blinking is left as it is; hidden, it stops.
        t.fallo = QStringLiteral("otro");
        MostrarDatos(v, t, parpadeoArea);
        QCOMPARE(v.fallo, v.parpadea ? fallo : t.falloVisible ? QStringLiteral("otro") : QString());
        t.falloVisible = false;
        MostrarDatos(v, t, parpadeoArea);
        QVERIFY(!v.falloVisible);
        QVERIFY(!v.parpadea);
    }

    void reglasPantalla()
    {
        // Frames: equal totals black, blue below red red, above blue.
        QCOMPARE(ColorMarcoJuez(QStringLiteral("8,0"), QStringLiteral("8.0")), ColorBgr(0));
        QCOMPARE(ColorMarcoJuez(QStringLiteral("7,9"), QStringLiteral("8,0")), kColorRojoPantalla);
        QCOMPARE(ColorMarcoJuez(QStringLiteral("8,1"), QStringLiteral("8,0")), kColorAzulPantalla);
        // Blinking: the winner's count, both on a tie, with a period of two steps.
        bool fase = true;
        PasoParpadeo paso = Parpadear(fase, 3);
        QCOMPARE(paso.rojo, std::optional<bool>(true));
        QCOMPARE(paso.azul, std::optional<bool>(true));
        paso = Parpadear(fase, 2);
        QCOMPARE(paso.rojo, std::optional<bool>());
        QCOMPARE(paso.azul, std::optional<bool>(false));
        QVERIFY(fase);
        // The level.
        CopiaTableroFormas t;
        t.nivelVisible = true;
        QVERIFY(MuestraNivel(t));
        t.sistema = 5;
        QVERIFY(!MuestraNivel(t));
        t.sistema = 1;
        t.directo = true;
        QVERIFY(!MuestraNivel(t));
        QVERIFY(RojoALaIzquierda(QStringLiteral("rojo")));
        QVERIFY(!RojoALaIzquierda(QStringLiteral("Rojo")));
        QVERIFY(!RojoALaIzquierda(QStringLiteral("azul")));
        QCOMPARE(TextoRonda(2, 0, QStringLiteral("Desempate")), QStringLiteral("Round 2"));
        QCOMPARE(TextoRonda(2, 1, QStringLiteral("Desempate")), QStringLiteral("Desempate"));
        // Pictures 150 pixels wide in their proportions.
        QCOMPARE(AltoImagenProporcional(150, 400, 300), 112);
        QCOMPARE(AltoImagenProporcional(100, 400, 300), 75);
        QCOMPARE(AltoImagenProporcional(150, 0, 300), 0);
    }

    // Frames in one centred row, every place once, in positions of 32 bits.
    void posicionesMarcos()
    {
        std::set<QString> ordenes;
        for (int k = 0; k < 40; ++k) {
            QList<int> posiciones = PosicionesMarcos(40000, 3200, 60, 5);
            QStringList texto;
            for (int posicion : posiciones)
                texto << QString::number(posicion);
            ordenes.insert(texto.join(QLatin1Char(' ')));
            std::sort(posiciones.begin(), posiciones.end());
            QCOMPARE(posiciones, (QList<int>{11850, 15110, 18370, 21630, 24890}));
        }
        QVERIFY(ordenes.size() > 1);
    }

    // A judge's frame on the display: at any size the six figures keep the
    // gap between them, side by side and one above the other, and from the
    // frame's sides, the columns a sixth of a figure apart at least, the
    // first row under the strips, the line above the totals clear of the
    // figures; at its design size the rest stands where the design puts it.
    void cajasJuez_data()
    {
        QTest::addColumn<QSize>("marco"); // pixels
        QTest::newRow("the least a frame can be") << QSize(47, 27);
        QTest::newRow("the smallest display's") << QSize(47, 48);
        QTest::newRow("a narrow frame on a tall display") << QSize(47, 120);
        QTest::newRow("design") << QSize(213, 242);
        QTest::newRow("a display of 1366 x 768") << QSize(242, 253);
        QTest::newRow("a display of 1920 x 1080") << QSize(340, 356);
        QTest::newRow("over the scoreboard on a laptop") << QSize(61, 67);
    }
    void cajasJuez()
    {
        QFETCH(QSize, marco);
        constexpr int hueco = 3;
        const CajasJuezPantalla c = CajasJuez(marco, hueco);
        const QRect dentro(QPoint(0, 0), marco);
        for (size_t f = 0; f < 3; ++f) {
            const QString fila = QStringLiteral("row %1").arg(f + 1);
            QVERIFY2(dentro.contains(c.azul[f]) && dentro.contains(c.rojo[f]), qPrintable(fila));
            QVERIFY2(c.rojo[f].left() - c.azul[f].right() - 1 >= hueco, qPrintable(fila));
            QVERIFY2(c.azul[f].left() >= hueco && marco.width() - c.rojo[f].right() - 1 >= hueco, qPrintable(fila));
            QCOMPARE(c.azul[f].size(), c.rojo[f].size());
            QCOMPARE(c.azul[f].top(), c.rojo[f].top());
            if (f > 0)
                QVERIFY2(c.azul[f].top() - c.azul[f - 1].bottom() - 1 >= hueco, qPrintable(fila));
        }
        QVERIFY(c.rojo[0].left() - c.azul[0].right() - 1 >= c.azul[0].width() / 6);
        QVERIFY(c.azul[0].top() > c.tiraAzul.bottom());
        QVERIFY(c.linea.top() > c.azul[1].bottom() && c.linea.bottom() < c.azul[2].top());
        for (const QRect& parte : {c.tiraAzul, c.tiraRoja, c.linea})
            QVERIFY(!parte.isEmpty() && dentro.contains(parte));
        QCOMPARE(c.tiraAzul.right() + 1, c.tiraRoja.left());
        if (marco == QSize(213, 242)) {
            // From 120 to 3060 twips across, the columns 240 apart; the
            // first row from under the strips (at 405) down to 1275, the
            // others at 1410 and 2505, 945 high; the line at 2460.
            QCOMPARE(c.azul[0], QRect(8, 27, 90, 58));
            QCOMPARE(c.rojo[0].left(), 114);
            QCOMPARE(c.rojo[0].right() + 1, 204);
            QCOMPARE(c.azul[1], QRect(8, 94, 90, 63));
            QCOMPARE(c.azul[2], QRect(8, 167, 90, 63));
            QCOMPARE(c.linea.top(), 164);
        }
    }

    // The automatic close counts only the time a bout runs with the
    // scoreboard's clock stopped; those periods add up across a running clock
    // and the pauses between rounds and bouts, and a close starts the count again.
    void cierre_data()
    {
        QTest::addColumn<int>("tope");          // seconds
        // One half-second tick each: 'p' a bout with the clock stopped, 'c' a
        // bout with the clock running, 'e' no bout (between rounds or bouts).
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QList<int>>("cierres"); // the ticks that close the display
        QTest::newRow("no limit") << 0 << "pppppppppp" << QList<int>{};
        QTest::newRow("the clock running") << 2 << "cccccccccc" << QList<int>{};
        QTest::newRow("between rounds and bouts") << 2 << "eeeeeeeeee" << QList<int>{};
        QTest::newRow("stopped past the limit, twice") << 2 << "pppppppppp" << QList<int>{4, 9};
        QTest::newRow("stopped periods add up") << 2 << "ppcccepepp" << QList<int>{9};
        QTest::newRow("exactly the limit") << 2 << "ppppcccc" << QList<int>{};
    }
    void cierre()
    {
        QFETCH(int, tope);
        QFETCH(QString, ticks);
        QFETCH(QList<int>, cierres);
        qint64 contador = 0;
        QList<int> cerrados;
        for (int i = 0; i < ticks.size(); ++i) {
            const QChar tick = ticks.at(i);
            if (ContarCierre(contador, 500, tope, tick != u'e', tick == u'c'))
                cerrados << i;
        }
        QCOMPARE(cerrados, cierres);
    }
};

QTEST_MAIN(PruebaAccionesFormas)
#include "tst_acciones_formas.moc"
