#include "apoyo_RondasLucha.h"
#include "apoyo/CorteDeBase.h"
#include "apoyo/OtraEstacion.h"
#include "common/Transaccion.h"

#include <QtCore/QThread>
#include <QtTest/QTest>

#include <atomic>
#include <optional>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A stored sparring bout of area 1 written as another station left it.
qint32 Guardado(BaseDatos& base, const QString& marca, int comdes = 0, int comlla = 0, int jueces = 3)
{
    base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco, comlla, comtie, comjef, comarb, "
                                 "comju1, compr1, compa1, comju2, compr2, compa2, comju3, compr3, compa3, comju4, "
                                 "compr4, compa4, comroj, comazu, comadr, comada, comptr, compta, comtpr, comtpa, "
                                 "comtfr, comtfa, comfin, comkju, comdes, comvid, comiro, comiaz) values "
                                 "(?, 2, 1, 77, ?, '00:41', 'Pres', 'Arb', 'Ana', 2, 1, 'Bea', 2, 0, 'Cid', 0, 1, "
                                 "'Dan', 3, 3, ' Rojo R ', 'Azul A', 4, 0, 1, 0, 2, 0, 2, 1, 0, ?, ?, '', "
                                 "'/f/rojo.png', '')"),
                  {marca, comlla, jueces, comdes});
    return PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
}

qint64 Filas(BaseDatos& base, const QString& condicion = QStringLiteral("1 = 1"))
{
    return PrimerValor(base, QStringLiteral("select count(*) from fallos where ") + condicion).toLongLong();
}

// The station comes back as new: no bout under way.
void Volver(MesaRondas& m)
{
    m.tablero.EstadoEditable() = EstadoLucha();
    m.tablero.Cargar();
}

// A bout of the area whose judges each give the colour a point in its only
// round, cut after the heartbeat saved it; its number.
qint32 Cortado(MesaRondas& m, qint16 color)
{
    Volver(m);
    m.juego.PulsarBoton1();
    m.Todos(color);
    m.tablero.latido().Latir();
    return m.e().Control;
}

qint32 RegistroDe(BaseDatos& base, qint32 numero)
{
    return PrimerValor(base, QStringLiteral("select comreg from movcom where comnco = ?"), {numero}).toInt();
}

// The judges' points of a bout's record, red and blue of each, and its mark.
QString Cifras(BaseDatos& base, qint32 numero)
{
    return FilasUnidas(base, QStringLiteral("select compr1, compa1, compr2, compa2, compr3, compa3, comrec from movcom "
                                            "where comnco = ?"),
                       {numero})
        .join(QLatin1Char(' '));
}

} // namespace

class PruebaRecuperacionLucha : public QObject {
    Q_OBJECT

private slots:
    // A bout cut in round 2 goes on in round 2, at its bracket stage, with every
    // input it had, those the phones sent after its last save included, and
    // ends in its own row.
    void continuarConSuDiario_data() { AgregarMotores(); }
    void continuarConSuDiario()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arernd = 3, arekjl = 4, areju4 = '4', arenj4 = 'Dan'"));
        m.tablero.Cargar();
        m.tablero.EstadoEditable().Instancia = 3;
        const qint32 numero = m.e().Control;
        m.juego.PulsarBoton1();
        m.Todos(1);
        m.tablero.latido().Latir();
        m.juego.PulsarBoton1();
        m.juego.PulsarBoton1();
        m.Puntos(0, 2);
        m.tablero.latido().Latir();
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("P1021003"));
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("2"), 2, 1);
        const qint64 filas = Filas(m.base);

        m.tablero.EstadoEditable().Instancia = 0;
        m.tablero.Cargar(); // the station comes back
        const qint32 registro = PrimerValor(m.base, QStringLiteral("select max(comreg) from movcom")).toInt();
        QVERIFY(m.juego.RecuperarCombateLucha(registro));
        QCOMPARE(m.e().Modo, QStringLiteral("S"));
        QCOMPARE(m.e().Control, numero);
        QCOMPARE(m.e().Instancia, qint16(3));
        QCOMPARE(m.e().Maxjueces, qint16(3));
        QCOMPARE(m.e().NombreJuez[3], QStringLiteral("Dan"));
        QCOMPARE(m.e().Boton7Estado, EstadoLucha::Recuperacion::Continuar);
        QVERIFY(!m.e().Boton1Habilitado);

        m.juego.ContinuarCombate();
        QCOMPARE(Filas(m.base), filas);
        QVERIFY(m.e().Start);
        QCOMPARE(m.e().Ronda, 2);
        QVERIFY(!m.e().RecuperandoCombate);
        QCOMPARE(m.e().Boton7Estado, EstadoLucha::Recuperacion::Hecha);
        m.tablero.latido().Latir();
        QCOMPARE(m.e().contadores.jueces[0].R1p, 1);
        QCOMPARE(m.e().contadores.jueces[0].A1p, 1);
        QCOMPARE(m.e().contadores.jueces[1].A1p, 1);
        m.juego.PulsarBoton1();
        m.juego.PulsarBoton1();
        QCOMPARE(m.e().Ronda, 3);
        m.juego.PulsarBoton1();
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("F100"));
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movcom")).toInt(), 1);
    }

    // A newer bout of the area started after the cut one: its journal is its
    // own (its start wrote its record), so continuing the cut bout writes the
    // journal anew from the cut bout's record and never takes the newer one's
    // inputs; the newer bout, still marked running, takes them into its own
    // record first.
    void continuarSinElDiarioDeOtro_data() { AgregarMotores(); }
    void continuarSinElDiarioDeOtro()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        const qint32 cortado = m.e().Control;
        m.juego.PulsarBoton1();
        m.Todos(1);
        m.tablero.latido().Latir();
        const qint32 registro =
            PrimerValor(m.base, QStringLiteral("select comreg from movcom where comnco = ?"), {cortado}).toInt();

        // The station comes back as new (no bout under way) and starts another
        // bout, cut before any save of its own.
        m.tablero.EstadoEditable() = EstadoLucha();
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 nuevo = m.e().Control;
        QVERIFY(nuevo != cortado);
        for (const char* juez : {"1", "2", "3"})
            FilaTelefono(m.base, QStringLiteral("sumar"), QLatin1String(juez), 2, 2);
        QCOMPARE(m.Columna(QStringLiteral("comrec"), nuevo).toString(), QStringLiteral("P0011000"));

        m.tablero.Cargar();
        QVERIFY(m.juego.RecuperarCombateLucha(registro));
        m.juego.ContinuarCombate();
        QVERIFY(m.e().Start);
        QCOMPARE(m.e().Control, cortado);
        QCOMPARE(Filas(m.base, QStringLiteral("color = 2 and juez <> '0' and puntos <> 0")), 0);
        m.tablero.latido().Latir();
        QCOMPARE(m.e().contadores.jueces[0].R1p, 1);
        QCOMPARE(m.e().contadores.jueces[0].A1p, 0);
        QCOMPARE(m.Columna(QStringLiteral("comtfr"), cortado).toInt(), 3);
        QCOMPARE(m.Columna(QStringLiteral("comtfa"), cortado).toInt(), 0);
        QCOMPARE(m.Columna(QStringLiteral("comtfa"), nuevo).toInt(), 3);
        QCOMPARE(m.Columna(QStringLiteral("comrec"), nuevo).toString(), QStringLiteral("P0011000"));
    }

    // A bout cut before any input went in, while a phone held its row's
    // transaction open: the journal looks empty, so the continuation writes it
    // anew from the record (every judge and side at 0); the phone's row,
    // committed meanwhile, is not deleted with it and counts.
    void cortadoSinEntradas_data() { AgregarMotores(); }
    void cortadoSinEntradas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 registro = RegistroDe(m.base, m.e().Control);

        std::atomic<bool> enviada = false;
        OtraEstacion telefono(prueba.base().datos(), [&enviada](BaseDatos& base) {
            Transaccion transaccion(base);
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1);
            enviada = true;
            QThread::msleep(600);
            transaccion.Confirmar();
        });
        QTRY_VERIFY(enviada);
        Volver(m);
        QVERIFY(m.juego.RecuperarCombateLucha(registro));
        m.juego.ContinuarCombate();
        QVERIFY(telefono.Terminada(std::chrono::seconds(10)));
        QCOMPARE(telefono.Fallo(), QString());
        QVERIFY(m.e().Start);
        m.tablero.latido().Latir();
        QCOMPARE(Filas(m.base, QStringLiteral("puntos <> 0")), 1);
        QCOMPARE(m.e().contadores.jueces[0].R1p, 1);
        QCOMPARE(m.e().contadores.jueces[0].A1p, 0);
    }

    // Two bouts of the area cut one after the other (the second started while
    // the first waited), continued from the history in either order: each
    // ends with its own inputs, those made before its cut and after its
    // continuation, and none of the other's.
    void desordenados_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("primeroElPrimero");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, the first cut first", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, the last cut first", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void desordenados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, primeroElPrimero);
        MesaRondas m(prueba);
        const qint32 rojo = Cortado(m, 1);
        const qint32 azul = Cortado(m, 2);
        QVERIFY(rojo != azul);
        const auto continuar = [&m](qint32 numero, qint16 color) {
            Volver(m);
            QVERIFY(m.juego.RecuperarCombateLucha(RegistroDe(m.base, numero)));
            m.juego.ContinuarCombate();
            QVERIFY(m.e().Start);
            m.Puntos(0, color);
            m.tablero.latido().Latir();
            m.juego.PulsarBoton1();
        };
        if (primeroElPrimero) {
            continuar(rojo, 1);
            continuar(azul, 2);
        } else {
            continuar(azul, 2);
            continuar(rojo, 1);
        }
        QCOMPARE(Cifras(m.base, rojo), QStringLiteral("2|0|1|0|1|0|F100"));
        QCOMPARE(Cifras(m.base, azul), QStringLiteral("0|2|0|1|0|1|F100"));
    }

    // A bout prepared after the cut (a reset, a hand-over) leaves the journal
    // to the cut bout, still marked running: a row a phone sends then is that
    // bout's, and its continuation counts it; the next bout's start, not its
    // preparation, gives the rows to the cut bout's record and empties it.
    void trasNuevoCombate_data() { AgregarMotores(); }
    void trasNuevoCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        const qint32 cortado = Cortado(m, 1);
        Volver(m);
        m.tablero.PulsarBoton4();
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("2"), 2, 5);
        QCOMPARE(Filas(m.base, QStringLiteral("puntos = 5")), 1);
        QVERIFY(m.juego.RecuperarCombateLucha(RegistroDe(m.base, cortado)));
        m.juego.ContinuarCombate();
        m.tablero.latido().Latir();
        QCOMPARE(m.e().contadores.jueces[0].R1p, 1);
        QCOMPARE(m.e().contadores.jueces[1].A1p, 5);
        QCOMPARE(m.Columna(QStringLiteral("compa2"), cortado).toInt(), 5);
    }

    // A bout cut in the rest goes on with the round after it, never the one
    // played: the record was written at the round's end. Its journal is kept
    // where the next start keeps it, emptied before a tie-break round.
    void descanso_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("puntos");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<int>("ronda");
        QTest::addColumn<int>("desempate");
        QTest::addColumn<int>("r1p");
        QTest::addColumn<QString>("reloj");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, after round 1 of 3", motor)
                << m << "arernd = 3" << false << true << "P10110001" << 2 << 0 << 1 << "01:00";
            QTest::addRow("%s, before a tie-break round", motor)
                << m << "arernd = 1, arerde = 2" << false << false << "P01110001" << 1 << 1 << 0 << "00:30";
            QTest::addRow("%s, between the rounds of a final", motor)
                << m << "areref = 2, aremef = 2, aresef = 0" << true << true << "P10110001" << 2 << 0 << 1
                << "02:00";
        }
    }
    void descanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, area);
        QFETCH(bool, final);
        MesaRondas m(prueba);
        m.Area(area);
        m.tablero.Cargar();
        if (final)
            m.tablero.CambiarFinal(true);
        const qint32 numero = m.e().Control;
        m.juego.PulsarBoton1();
        QFETCH(bool, puntos);
        if (puntos)
            m.Todos(1);
        m.tablero.latido().Latir();
        m.mensajero.respuestas = {Respuesta::Si}; // a tie-break round, when asked
        m.juego.PulsarBoton1();
        QVERIFY(!m.e().Start);
        QTEST(m.Columna(QStringLiteral("comrec"), numero).toString(), "marca");

        Volver(m);
        QVERIFY(m.juego.RecuperarCombateLucha(RegistroDe(m.base, numero)));
        m.juego.ContinuarCombate();
        QVERIFY(m.e().Start);
        QCOMPARE(m.e().Control, numero);
        QTEST(int(m.e().Ronda), "ronda");
        QTEST(int(m.e().KontEmpate), "desempate");
        QTEST(m.e().Reloj, "reloj");
        m.tablero.latido().Latir();
        QTEST(int(m.e().contadores.jueces[0].R1p), "r1p");
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString().size(), 8);
        // The operator ends that round as any other.
        QVERIFY(m.e().Boton1Habilitado);
        QVERIFY(m.e().Boton5Habilitado);
        m.juego.PulsarBoton1();
        QVERIFY(!m.e().Start);
    }

    // A bout left in the rest for another bout: its record takes the row a
    // judge's phone sent after the round at once, and the one sent after it
    // was left before the journal is emptied for another bout (the next
    // bout's start, another stored bout continued); a new bout prepared gives
    // it both and leaves it its journal, the journal table made anew leaves it
    // its journal as it is. Left so, it is continued from the history and
    // ends with both.
    void descansoDejado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("camino");
        for (const char* motor : {"Access", "MySql"})
            for (const char* camino :
                 {"new bout", "next bout started", "another stored bout continued", "journal table anew"})
                QTest::addRow("%s, %s", motor, camino) << QString::fromLatin1(motor) << QString::fromLatin1(camino);
    }
    void descansoDejado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, camino);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arernd = 2"));
        m.tablero.Cargar();
        const qint32 numero = m.e().Control;
        m.juego.PulsarBoton1();
        m.Puntos(0, 1);
        m.Puntos(1, 1);
        m.tablero.latido().Latir();
        m.juego.PulsarBoton1();
        QCOMPARE(Cifras(m.base, numero), QStringLiteral("1|0|1|0|0|0|P10110001"));
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("3"), 1, 1);
        m.mensajero.respuestas = {Respuesta::Si};
        QVERIFY(m.tablero.OtroCombate([](CombateNuevo&) {}));
        QCOMPARE(Cifras(m.base, numero), QStringLiteral("1|0|1|0|1|0|P10110001"));
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("3"), 1, 1);

        if (camino == QLatin1String("new bout")) {
            m.tablero.PulsarBoton4();
        } else if (camino == QLatin1String("next bout started")) {
            m.juego.PulsarBoton1();
            QVERIFY(m.e().Start);
            QVERIFY(m.e().Control != numero);
        } else if (camino == QLatin1String("journal table anew")) {
            m.juego.VaciarDiario();
        } else {
            QVERIFY(m.juego.RecuperarCombateLucha(Guardado(m.base, QStringLiteral("P103100"))));
            m.juego.ContinuarCombate();
            QCOMPARE(m.e().Control, 77);
        }
        const bool tablaNueva = camino == QLatin1String("journal table anew");
        const bool conservado = camino == QLatin1String("new bout") || tablaNueva;
        QCOMPARE(Filas(m.base, QStringLiteral("juez = '3' and color = 1 and puntos = 1")), conservado ? 2 : 0);
        QCOMPARE(Cifras(m.base, numero),
                 tablaNueva ? QStringLiteral("1|0|1|0|1|0|P10110001") : QStringLiteral("1|0|1|0|2|0|P10110001"));
        if (!conservado)
            return;
        QVERIFY(m.juego.RecuperarCombateLucha(RegistroDe(m.base, numero)));
        m.juego.ContinuarCombate();
        QCOMPARE(m.e().Ronda, 2);
        m.juego.PulsarBoton1();
        QCOMPARE(Cifras(m.base, numero), QStringLiteral("1|0|1|0|2|0|F100"));
        QCOMPARE(m.Columna(QStringLiteral("comtfr"), numero).toInt(), 3);
    }

    // A bout left on area 1 while its board goes on to run a bout on area 2:
    // when the station's other board prepares a new bout on area 1, the left
    // bout's record takes the row a phone sent there after it was left (the
    // journal stays the left bout's), and the bout under way on area 2 goes
    // on as it was (the record its board writes, its tally).
    void dejadoEnOtraArea_data() { AgregarMotores(); }
    void dejadoEnOtraArea()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        CrearAreaPorDefecto(m.base, m.textos, 2, 1);
        m.base.Ejecutar(QStringLiteral("update maeare set arekjl = 3, areju1 = '1', areju2 = '2', areju3 = '3', "
                                       "arenj1 = 'Ana', arenj2 = 'Bea', arenj3 = 'Cid', aremin = 1, areseg = 0, "
                                       "arernd = 1, arerde = 0, arefpo = 0, areffa = 0 where arenum = 2"));
        const auto cifras = [&m](qint32 registro) {
            return FilasUnidas(m.base, QStringLiteral("select compr1, compa1, compr2, compa2, compr3, compa3, comare "
                                                      "from movcom where comreg = ?"),
                               {registro})
                .value(0);
        };
        m.tablero.Cargar();
        m.tablero.Encender();
        m.juego.PulsarBoton1();
        m.Puntos(0, 1);
        m.Puntos(1, 1);
        m.tablero.latido().Latir();
        const qint32 dejado = m.juego.RegistroEscrito();
        m.mensajero.respuestas = {Respuesta::Si};
        QVERIFY(m.tablero.OtroCombate([](CombateNuevo&) {}));
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("3"), 1, 1);
        // The station's other board, open on area 1 before the station moves on.
        MesaRondas otra(prueba, 1, false);
        otra.tablero.Cargar();
        otra.tablero.Encender();
        QCOMPARE(otra.e().Area, qint16(1));

        m.tablero.CambiarArea(2);
        QCOMPARE(m.e().Area, qint16(2));
        m.juego.PulsarBoton1();
        QVERIFY(m.e().Start);
        m.Puntos(0, 2);
        m.tablero.latido().Latir();
        const qint32 corre = m.juego.RegistroEscrito();
        QVERIFY(corre != dejado);
        const ContadoresLucha contadores = m.e().contadores;

        // The other board takes the station back to area 1, and prepares a bout there.
        otra.tablero.CambiarArea(1);
        otra.tablero.PulsarBoton4();
        QCOMPARE(Filas(m.base, QStringLiteral("area = 1")), 3);
        QCOMPARE(cifras(dejado), QStringLiteral("1|0|1|0|1|0|1"));

        QVERIFY(m.e().Start);
        QCOMPARE(m.e().Area, qint16(2));
        QCOMPARE(m.juego.RegistroEscrito(), corre);
        QVERIFY(m.e().contadores == contadores);
        m.Puntos(1, 2);
        m.tablero.latido().Latir();
        QCOMPARE(m.juego.RegistroEscrito(), corre);
        QCOMPARE(cifras(corre), QStringLiteral("0|1|0|1|0|0|2"));
        QCOMPARE(cifras(dejado), QStringLiteral("1|0|1|0|1|0|1"));
    }

    // A stored bout loaded back and left for another bout without being
    // continued keeps its record as it was stored, mark and figures: the
    // area's journal is not its own to take.
    void cargadoDejado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("marca");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, cut in a round", motor) << QString::fromLatin1(motor) << "P1021000";
            QTest::addRow("%s, cut in the rest", motor) << QString::fromLatin1(motor) << "P10110001";
        }
    }
    void cargadoDejado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, marca);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arernd = 3"));
        m.tablero.Cargar();
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 9); // another bout's row
        const qint32 registro = Guardado(m.base, marca);
        const QString antes = Cifras(m.base, 77);
        QVERIFY(m.juego.RecuperarCombateLucha(registro));
        m.mensajero.respuestas = {Respuesta::Si};
        m.tablero.PulsarBoton4();
        QVERIFY(m.e().Control != 77);
        QCOMPARE(Cifras(m.base, 77), antes);
    }

    // A stored bout whose journal is not its own gets its figures written back:
    // one row per judge and colour with the judge's points in favour, four side
    // rows, all in the stored round; the tally then gives the stored totals.
    void continuarDesdeElRegistro_data() { AgregarMotores(); }
    void continuarDesdeElRegistro()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arernd = 3"));
        m.tablero.Cargar();
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 9); // another bout's row
        const qint32 registro = Guardado(m.base, QStringLiteral("P103100"));
        QVERIFY(m.juego.RecuperarCombateLucha(registro));
        QCOMPARE(m.e().contadores.jueces[0].Rpe, 2);
        QCOMPARE(m.e().contadores.jueces[0].R1p, 4);
        QCOMPARE(m.e().CompetidorRojo, QStringLiteral("Rojo R"));
        QCOMPARE(m.e().Logorojo, QStringLiteral("/f/rojo.png"));
        QCOMPARE(LeerParametroUsuario(m.base, 0, QStringLiteral("Imagen rojo"), QString()).toString(),
                 QStringLiteral("/f/rojo.png"));
        m.juego.ContinuarCombate();
        QCOMPARE(Filas(m.base), 10);
        QCOMPARE(Filas(m.base, QStringLiteral("round = 3")), 10);
        QCOMPARE(Filas(m.base, QStringLiteral("juez = '0'")), 4);
        QCOMPARE(m.e().Ronda, 3);
        QCOMPARE(m.e().Reloj, QStringLiteral("00:41"));
        m.tablero.latido().Latir();
        QCOMPARE(m.e().contadores.jueces[0].Rtp, 2);
        QCOMPARE(m.e().contadores.jueces[0].Atp, 1);
        QCOMPARE(m.e().contadores.TotPtoRoj, 2);
        QCOMPARE(m.e().Control, 77);
        m.tablero.latido().Latir();
        QCOMPARE(m.Columna(QStringLiteral("comrec"), 77).toString(), QStringLiteral("P1031000"));
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movcom")).toInt(), 1);
    }

    // Medical time called while the database is away counts down the full
    // time; what is left waits with the station's inputs, and a second call
    // goes on from it. The station ends without writing it; started again
    // once the database is back, the bout continued from the history gives
    // the competitor only what was left.
    void medicoSinBase_data() { AgregarMotores(); }
    void medicoSinBase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        std::optional<MesaRondas> m(std::in_place, prueba);
        m->Area(QStringLiteral("areminm = 1, aresegm = 0, arerem = 0"));
        m->tablero.Cargar();
        m->juego.PulsarBoton1();
        const qint32 numero = m->e().Control;
        const auto medico = [&] {
            return PrimerValor(prueba.base(), QStringLiteral("select tmpdet from movtemp where tmpusr = 1 and tmpkey = ?"),
                               {QStringLiteral("Tiempo medico rojo")})
                .toString();
        };
        const auto contada = [&m] { return m->espera.esperas.last().min * 60 + m->espera.esperas.last().seg; };
        {
            const CorteDeBase corte(m->base);
            m->vista.respuesta = QStringLiteral("rojo");
            m->espera.restos = {QStringLiteral("00:40"), QStringLiteral("00:25")};
            m->juego.PulsarBoton3();
            QCOMPARE(contada(), 60);
            m->juego.PulsarBoton3();
            QCOMPARE(contada(), 40);
            QCOMPARE(m->tablero.Pendientes(), 2);
            m.reset(); // the station ends: nothing written
        }
        QVERIFY(medico().isEmpty());

        m.emplace(prueba, qint16(1), false);
        m->tablero.Cargar();
        QVERIFY(m->juego.RecuperarCombateLucha(RegistroDe(m->base, numero)));
        m->juego.ContinuarCombate();
        QVERIFY(m->e().Start);
        QCOMPARE(medico(), QStringLiteral("00:25"));
        m->vista.respuesta = QStringLiteral("rojo");
        m->juego.PulsarBoton3();
        QCOMPARE(contada(), 25);
    }

    // A finished bout comes back with its verdict and its notices; the stage and
    // the round stay the scoreboard's.
    void terminado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("comdes");
        QTest::addColumn<QString>("rojaL0");
        QTest::addColumn<QString>("rojaL1");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, none", motor) << m << 0 << "" << "";
            QTest::addRow("%s, red disqualified", motor) << m << 1 << "DESCALIFICADO" << "";
            QTest::addRow("%s, both disqualified", motor) << m << 3 << "DESCALIFICADO" << "DESCALIFICADO";
            QTest::addRow("%s, blue abandons", motor) << m << 12 << "" << "ABANDONO";
            QTest::addRow("%s, both abandon", motor) << m << 13 << "ABANDONO" << "ABANDONO";
        }
    }
    void terminado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        QFETCH(int, comdes);
        const qint32 registro = Guardado(m.base, QStringLiteral("F100"), comdes, 0, 2);
        QVERIFY(m.juego.RecuperarCombateLucha(registro));
        QCOMPARE(m.e().Maxjueces, qint16(2));
        QCOMPARE(m.e().TxtCat, QStringLiteral("  0-"));
        QVERIFY(m.e().ffalloVisible);
        QCOMPARE(m.e().EtapaCombate, 0);
        QCOMPARE(m.e().Ronda, 1);
        if (comdes == 0)
            QCOMPARE(m.e().ffallo, m.e().palabras.TextoGanador(1));
        QFETCH(QString, rojaL0);
        QFETCH(QString, rojaL1);
        QCOMPARE(m.e().RojaL0Visible ? m.e().RojaL0 : QString(), rojaL0);
        QCOMPARE(m.e().RojaL1Visible ? m.e().RojaL1 : QString(), rojaL1);
    }

    void ausente_data() { AgregarMotores(); }
    void ausente()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        QVERIFY(!m.juego.RecuperarCombateLucha(4242));
        QCOMPARE(m.mensajero.mostrados.last().texto, m.tablero.Generico(QStringLiteral("MensajeLucha15")));
        QCOMPARE(m.e().Modo, QStringLiteral("I"));
    }

    // Right press: the area's sparring bouts after Yes; middle press: the whole table.
    void borrados_data() { AgregarMotores(); }
    void borrados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.BorrarCombatesArea();
        QCOMPARE(m.vista.pitidos, 1);
        QVERIFY(m.mensajero.mostrados.isEmpty());
        Guardado(m.base, QStringLiteral("F100"));
        m.base.Ejecutar(QStringLiteral("insert into movcom (comtco, comare, comnco) values (2, 2, 5), (1, 1, 6)"));
        const auto cuenta = [&m] { return PrimerValor(m.base, QStringLiteral("select count(*) from movcom")).toInt(); };
        m.mensajero.respuestas = {Respuesta::No};
        m.juego.BorrarCombatesArea();
        QCOMPARE(cuenta(), 3);
        m.mensajero.respuestas = {Respuesta::Si};
        m.juego.BorrarCombatesArea();
        QCOMPARE(cuenta(), 2);
        m.juego.VaciarCombates();
        QCOMPARE(cuenta(), 0);
        QCOMPARE(m.e().CompetidorRojo, m.e().palabras.txtroj + QStringLiteral(" %1").arg(m.e().Control));
    }

    // A new bout: default names with the bout number, every count 0, the
    // journal empty; a handed-over bout keeps its names and its final.
    void nuevoCombate_data() { AgregarMotores(); }
    void nuevoCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        m.Todos(1);
        EstadoLucha& e = m.tablero.EstadoEditable();
        m.juego.PulsarBoton1();
        QCOMPARE(e.ScoreRk, 3);
        e.Control = 12;
        e.EtapaCombate = 1; // the number stays while the stage is not 0
        m.juego.NuevoCombate(0);
        QCOMPARE(e.CompetidorRojo, e.palabras.txtroj + QStringLiteral(" 12"));
        QCOMPARE(e.CompetidorAzul, e.palabras.txtazu + QStringLiteral(" 12"));
        QCOMPARE(e.ScoreRk, 0);
        QCOMPARE(e.contadores, ContadoresLucha{});
        QCOMPARE(Filas(m.base), 0);
        QVERIFY(!e.OfreceFin);
        QCOMPARE(e.Ronda, 1);

        e.CompetidorRojo = QStringLiteral("Lee (Club)");
        e.Final = true;
        e.Sencom = true;
        m.juego.NuevoCombate(1);
        QCOMPARE(e.CompetidorRojo, QStringLiteral("Lee (Club)"));
        QVERIFY(e.Final);
    }

    // Pictures live under station 0; an unknown colour changes nothing.
    void imagenes_data() { AgregarMotores(); }
    void imagenes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba, 3);
        m.tablero.Cargar();
        m.juego.ElegirImagen(2, QStringLiteral("/fotos/azul.png"));
        QCOMPARE(m.e().LogoAzul, QStringLiteral("/fotos/azul.png"));
        QCOMPARE(LeerParametroUsuario(m.base, 0, QStringLiteral("Imagen azul"), QString()).toString(),
                 QStringLiteral("/fotos/azul.png"));
        GrabarParametroUsuario(m.base, 0, QStringLiteral("Imagen rojo"), QStringLiteral("/x.png"));
        m.juego.Cargar_Imagen(3);
        QVERIFY(m.e().Logorojo.isEmpty());
        m.juego.BorrarImagenes();
        QVERIFY(m.e().LogoAzul.isEmpty());
        QVERIFY(LeerParametroUsuario(m.base, 0, QStringLiteral("Imagen rojo"), QStringLiteral("-")).toString().isEmpty());
    }
};

QTEST_MAIN(PruebaRecuperacionLucha)
#include "tst_recuperacion_lucha.moc"
