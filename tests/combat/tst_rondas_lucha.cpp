#include "apoyo_RondasLucha.h"
#include "combat/ActaCombate.h"
#include "combat/ReglasArea.h"
#include "common/ErrorBase.h"

#include <cstdio>
#include <iterator>

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

Q_DECLARE_METATYPE(QList<zeplar::Respuesta>)

namespace {

// The question keys a trace names by their last two digits.
const char* const kPreguntas[] = {"MensajeLucha17", "MensajeLucha20", "MensajeLucha21", "MensajeLucha22"};

QString Clave(MesaRondas& m, const QString& texto)
{
    for (int n = 1; n <= 40; ++n) {
        const QString clave = QStringLiteral("MensajeLucha%1").arg(n, 2, 10, QLatin1Char('0'));
        if (texto == ReemplazarMarcas(m.tablero.Generico(clave)))
            return clave;
    }
    return texto;
}

// The board's gestures whose Yes deletes or re-creates stored data, each with
// what leads up to it.
struct GestoDeBorrado {
    const char* nombre;
    const char* pregunta;
    void (*hacer)(MesaRondas& m);
};
const GestoDeBorrado kGestosDeBorrado[] = {
    {"every area's journal", "MensajeLucha01", [](MesaRondas& m) { m.juego.VaciarDiario(); }},
    {"area's bouts", "MensajeLucha12", [](MesaRondas& m) { m.juego.BorrarCombatesArea(); }},
    {"bout table", "MensajeLucha13", [](MesaRondas& m) { m.juego.VaciarCombates(); }},
    {"team results", "MensajeLucha14", [](MesaRondas& m) { m.tablero.ReiniciarEquipos(); }},
    {"a colour's inputs", "BorrarColorLucha",
     [](MesaRondas& m) {
         m.juego.PulsarBoton1();
         m.tablero.SoltarMarcador(2);
     }},
    {"reset between a final's rounds", "MensajeLucha40",
     [](MesaRondas& m) {
         EstadoLucha& e = m.tablero.EstadoEditable();
         e.Final = true;
         e.Rondas = 2;
         e.EtapaCombate = 1;
         m.tablero.PulsarBoton4();
     }},
};

// Runs a bout round by round and traces it: the record's mark while each round
// runs, the questions asked (?17, ?20, ...), the waits, and the mark each round's
// end left (between rounds: running, with "1" after it). Each round of the script is 'e' (ended without points: a tie) or 'r'
// (every judge gives red a point, then the round ends unless that ended the bout).
QStringList Jugar(MesaRondas& m, const QString& guion)
{
    QStringList traza;
    auto& mostrados = m.mensajero.mostrados;
    for (QChar paso : guion) {
        if (!m.e().Start)
            m.juego.PulsarBoton1();
        m.tablero.latido().Latir();
        const qint32 numero = m.e().Control;
        traza << m.Columna(QStringLiteral("comrec"), numero).toString();
        mostrados.clear();
        const qsizetype esperas = m.espera.modos.size();
        if (paso == QLatin1Char('r'))
            m.Todos(1);
        if (m.e().Start)
            m.juego.PulsarBoton1();
        for (const auto& mensaje : std::as_const(mostrados))
            for (const char* clave : kPreguntas)
                if (Clave(m, mensaje.texto) == QLatin1String(clave))
                    traza << QLatin1Char('?') + QLatin1String(clave).right(2);
        traza << m.espera.modos.mid(esperas);
        // A round that ended leaves the record finished, or running between rounds.
        if (!m.e().Start)
            traza << m.Columna(QStringLiteral("comrec"), numero).toString();
    }
    return traza;
}

bool Arrancado(MesaRondas& m)
{
    return m.e().Start || m.e().TcronActivo || !m.grabador.llamadas.isEmpty() ||
           PrimerValor(m.base, QStringLiteral("select aresit from maeare where arenum = 1")).toInt() != 0;
}

} // namespace

class PruebaRondasLucha : public QObject {
    Q_OBJECT

private slots:
    // Whole bouts through their rounds, rests, tie-break rounds and golden point;
    // each ends in its own row and leaves the stage for a new bout.
    void etapas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("rondas");
        QTest::addColumn<int>("desempates");
        QTest::addColumn<int>("puntoDeOro");
        QTest::addColumn<int>("rondasFinal"); // 0: not a final
        QTest::addColumn<int>("segundosDesempate");
        QTest::addColumn<QString>("guion");
        QTest::addColumn<QList<Respuesta>>("respuestas");
        QTest::addColumn<QString>("traza");
        const QList<Respuesta> si;
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, 3 rounds and 2 tie-break rounds", motor)
                << m << 3 << 2 << 0 << 0 << 30 << "eeeer" << si
                << "P0011000 fallo P10110001 P1021000 fallo P10210001 P1031000 ?22 desempateen P21310001 P2131000 ?22 "
                   "desempateen P22310001 P2231000 F100";
            QTest::addRow("%s, 1 round, 2 tie-breaks, golden point", motor)
                << m << 1 << 2 << 1 << 0 << 30 << "eer" << si
                << "P0011000 ?22 desempateen P01110001 P0111000 ?21 desempateen P02110001 P0211000 ?17 F100";
            QTest::addRow("%s, no tie-break allowed", motor) << m << 1 << 0 << 0 << 0 << 30 << "e" << si
                                                              << "P0011000 ?20 F100";
            QTest::addRow("%s, tie-break time 00:00", motor) << m << 1 << 2 << 0 << 0 << 0 << "e" << si
                                                              << "P0011000 F100";
            QTest::addRow("%s, exhausted tie answered No", motor)
                << m << 1 << 0 << 0 << 0 << 30 << "er" << QList<Respuesta>{Respuesta::No, Respuesta::Si}
                << "P0011000 ?20 P0011000 F100";
            QTest::addRow("%s, tie-break declined", motor)
                << m << 1 << 1 << 0 << 0 << 30 << "e" << QList<Respuesta>{Respuesta::No} << "P0011000 ?22 F100";
            QTest::addRow("%s, final of two rounds", motor) << m << 1 << 0 << 0 << 2 << 30 << "er" << si
                                                             << "P0011000 proximoround P10110001 P1021000 F100";
            QTest::addRow("%s, two rounds", motor) << m << 2 << 0 << 0 << 0 << 30 << "er" << si
                                                    << "P0011000 fallo P10110001 P1021000 F100";
        }
    }
    void etapas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, rondasFinal);
        MesaRondas m(prueba);
        QFETCH(int, rondas);
        QFETCH(int, desempates);
        QFETCH(int, puntoDeOro);
        QFETCH(int, segundosDesempate);
        m.Area(QStringLiteral("arernd = ?, arerde = ?, arefpo = ?, areref = ?, aresege = ?"),
               {rondas, desempates, puntoDeOro, rondasFinal, segundosDesempate});
        QFETCH(QList<Respuesta>, respuestas);
        m.mensajero.respuestas = respuestas;
        m.tablero.Cargar();
        if (rondasFinal > 0)
            m.tablero.CambiarFinal(true);
        const qint32 numero = m.e().Control;
        QFETCH(QString, guion);
        QTEST(Jugar(m, guion).join(QLatin1Char(' ')), "traza");
        QVERIFY(!m.e().Start);
        QCOMPARE(m.e().EtapaCombate, 0);
        QCOMPARE(m.e().KontEmpate, 0);
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movcom")).toInt(), 1);
        QCOMPARE(m.Columna(QStringLiteral("comfin"), numero).toInt(), rondasFinal > 0 ? 1 : 0);
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 0);
        // The recorder's deferred stop once per round that really ended.
        QCOMPARE(m.grabador.llamadas.count(QStringLiteral("fin")), m.grabador.llamadas.count(QStringLiteral("iniciar")));
    }

    // The checks before a start, in order; a refused start starts nothing.
    void verificacion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("sinNombreJuez"); // -1 none
        QTest::addColumn<int>("sinIdJuez");
        QTest::addColumn<int>("preguntaSinNombres"); // parcsd
        QTest::addColumn<QString>("rojo");
        QTest::addColumn<QString>("azul");
        QTest::addColumn<QList<Respuesta>>("respuestas");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("arranca");
        const QList<Respuesta> si;
        const QString a = QStringLiteral("Ana"), b = QStringLiteral("Bruno");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, names given", motor) << m << -1 << -1 << 0 << a << b << si << QString() << true;
            QTest::addRow("%s, judge 1 without name", motor) << m << 0 << -1 << 0 << a << b << si << "MensajeLucha27" << false;
            QTest::addRow("%s, judge 3 without id", motor) << m << -1 << 2 << 0 << a << b << si << "MensajeLucha29" << false;
            QTest::addRow("%s, no fourth judge with three", motor) << m << 3 << 3 << 0 << a << b << si << QString() << true;
            QTest::addRow("%s, judges before names", motor) << m << 1 << -1 << 1 << "" << "" << si << "MensajeLucha28" << false;
            QTest::addRow("%s, no names, asked, No", motor)
                << m << -1 << -1 << 1 << "" << "" << QList<Respuesta>{Respuesta::No} << "MensajeLucha31" << false;
            QTest::addRow("%s, no names, asked, Yes", motor) << m << -1 << -1 << 1 << "" << "" << si << "MensajeLucha31" << true;
            QTest::addRow("%s, no names, not asked", motor) << m << -1 << -1 << 0 << "" << "" << si << QString() << true;
            QTest::addRow("%s, blue missing", motor) << m << -1 << -1 << 1 << a << "" << si << "MensajeLucha32" << false;
            QTest::addRow("%s, red missing", motor) << m << -1 << -1 << 1 << "" << b << si << "MensajeLucha33" << false;
            QTest::addRow("%s, same name but blanks", motor) << m << -1 << -1 << 0 << " Ana" << "Ana " << si << "MensajeLucha34" << false;
        }
    }
    void verificacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        QFETCH(int, preguntaSinNombres);
        m.base.Ejecutar(QStringLiteral("update maeparusu set parcsd = ?"), {preguntaSinNombres});
        m.tablero.Cargar();
        EstadoLucha& e = m.tablero.EstadoEditable();
        QFETCH(int, sinNombreJuez);
        QFETCH(int, sinIdJuez);
        if (sinNombreJuez >= 0)
            e.NombreJuez[sinNombreJuez].clear();
        if (sinIdJuez >= 0)
            e.IdJue[sinIdJuez].clear();
        QFETCH(QString, rojo);
        QFETCH(QString, azul);
        e.CompetidorRojo = rojo;
        e.CompetidorAzul = azul;
        QFETCH(QList<Respuesta>, respuestas);
        m.mensajero.respuestas = respuestas;
        m.juego.PulsarBoton1();
        QFETCH(QString, mensaje);
        QCOMPARE(m.mensajero.mostrados.isEmpty() ? QString() : Clave(m, m.mensajero.mostrados.first().texto), mensaje);
        QFETCH(bool, arranca);
        QCOMPARE(Arrancado(m), arranca);
        QCOMPARE(m.e().OfreceFin, arranca);
        if (arranca && rojo.isEmpty()) {
            QCOMPARE(m.e().CompetidorRojo, m.e().palabras.txtroj + QStringLiteral(" %1").arg(m.e().Control));
            QCOMPARE(m.e().CompetidorAzul, m.e().palabras.txtazu + QStringLiteral(" %1").arg(m.e().Control));
        }
        if (arranca) {
            QCOMPARE(m.grabador.llamadas, QStringList{QStringLiteral("iniciar")});
            QCOMPARE(m.e().Hora.size(), 5);
        }
    }

    // The record: a new number appends a row and notes it in arenco, later saves
    // rewrite it; three judges leave the fourth judge's columns as they were; the
    // finished mark of a disqualified point-fight bout with direct verdict.
    void registro_data() { AgregarMotores(); }
    void registro()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        // Another area's bout that drew the same number keeps its own row.
        m.base.Ejecutar(QStringLiteral("insert into movcom (comnco, comare, comtco, comju4, comrec) "
                                       "values (?, 2, 2, 'Otra', 'P001100')"),
                        {numero});
        m.tablero.latido().Latir();
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select arenco from maeare where arenum = 1")).toInt(), numero);
        m.base.Ejecutar(QStringLiteral("update maeare set arenco = 0"));
        m.base.Ejecutar(QStringLiteral("update movcom set comju4 = 'Dora', compr4 = 7 where comare = 1"));
        m.Todos(1);
        m.tablero.latido().Latir();
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select arenco from maeare where arenum = 1")).toInt(), 0);
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movcom where comnco = ?"), {numero}).toInt(), 2);
        const auto columna = [&m, numero](const char* nombre, int area = 1) {
            return PrimerValor(m.base,
                               QStringLiteral("select ") + QLatin1String(nombre) +
                                   QStringLiteral(" from movcom where comnco = ? and comare = ?"),
                               {numero, area});
        };
        QCOMPARE(columna("comju4").toString(), QStringLiteral("Dora"));
        QCOMPARE(columna("compr4").toInt(), 7);
        QCOMPARE(columna("compr1").toInt(), 1);
        QCOMPARE(columna("comju1").toString(), QStringLiteral("Ana"));
        QCOMPARE(columna("comkju").toInt(), 3);
        QCOMPARE(columna("comtfr").toInt(), 3);
        QCOMPARE(columna("comtie").toString(), QStringLiteral("01:00"));
        QCOMPARE(columna("comju4", 2).toString(), QStringLiteral("Otra"));
        QCOMPARE(columna("comrec", 2).toString(), QStringLiteral("P001100"));

        EstadoLucha e;
        e.SistemadeLucha = 2;
        e.FalloDirecto = true;
        e.Descalificacion = 1;
        QCOMPARE(ActaCombate::Marca(e), QStringLiteral("F201"));
        e.Start = true;
        e.EtapaCombate = 2;
        e.KontEmpate = 1;
        e.Ronda = 3;
        e.SistemadeLucha = 1;
        e.FalloDirecto = false;
        e.Instancia = 4;
        QCOMPARE(ActaCombate::Marca(e), QStringLiteral("P2131004"));
        QCOMPARE(ActaCombate::LeerMarca(QStringLiteral("P2131004")).instancia, 4);
        QCOMPARE(ActaCombate::LeerMarca(QStringLiteral("P213100")).instancia, 0);
    }

    // Two bouts in a row get two numbers and two rows; a bout disqualified in a
    // tie-break round leaves no tie-break for the next one.
    void combatesEncadenados_data() { AgregarMotores(); }
    void combatesEncadenados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arerde = 2"));
        m.tablero.Cargar();
        const qint32 primero = m.e().Control;
        m.juego.PulsarBoton1();
        m.tablero.latido().Latir();
        m.juego.PulsarBoton1(); // tied: a tie-break round
        QCOMPARE(m.e().KontEmpate, 1);
        m.juego.PulsarBoton1();
        m.tablero.latido().Latir();
        m.vista.respuesta = QStringLiteral("rojo");
        m.tablero.PulsarBoton4(); // red disqualified
        QCOMPARE(m.Columna(QStringLiteral("comrec"), primero).toString(), QStringLiteral("F100"));
        QCOMPARE(m.Columna(QStringLiteral("comdes"), primero).toInt(), 1);
        QCOMPARE(m.e().EtapaCombate, 0);
        QCOMPARE(m.e().KontEmpate, 0);

        m.tablero.PulsarBoton4(); // reset: a new bout
        const qint32 segundo = m.e().Control;
        QVERIFY(segundo != primero);
        m.juego.PulsarBoton1();
        QCOMPARE(m.e().Ronda, 1);
        QCOMPARE(m.e().Reloj, QStringLiteral("01:00"));
        m.tablero.latido().Latir();
        m.Todos(2);
        m.juego.PulsarBoton1();
        QCOMPARE(m.Columna(QStringLiteral("comrec"), segundo).toString(), QStringLiteral("F100"));
        QCOMPARE(m.Columna(QStringLiteral("comtfa"), segundo).toInt(), 3);
        QCOMPARE(m.Columna(QStringLiteral("comdes"), primero).toInt(), 1);
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movcom")).toInt(), 2);
    }

    // A round typed on the board of a bout of three rounds: taken between
    // rounds when it is one of the bout's and the next start still opens one
    // of them; anything else beeps and leaves the round as it was. The next
    // start opens a round of the bout either way.
    void rondaTecleada_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("jugadas"); // rounds ended before; -1: the first still runs
        QTest::addColumn<int>("tecleada");
        QTest::addColumn<int>("queda");
        QTest::addColumn<int>("abre"); // the round the next start opens
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, before the bout, its last round", motor) << m << 0 << 3 << 3 << 1;
            QTest::addRow("%s, before the bout, past its rounds", motor) << m << 0 << 4 << 1 << 1;
            QTest::addRow("%s, before the bout, round 0", motor) << m << 0 << 0 << 1 << 1;
            QTest::addRow("%s, while a round runs", motor) << m << -1 << 2 << 1 << 2;
            QTest::addRow("%s, between rounds, one still to come", motor) << m << 1 << 2 << 2 << 3;
            QTest::addRow("%s, between rounds, none to come", motor) << m << 1 << 3 << 1 << 2;
        }
    }
    void rondaTecleada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arernd = 3"));
        m.tablero.Cargar();
        QFETCH(int, jugadas);
        if (jugadas != 0)
            m.juego.PulsarBoton1();
        if (jugadas > 0)
            m.juego.PulsarBoton1(); // tied, a rest, the next round to come
        QCOMPARE(m.e().Ronda, 1);
        const int pitidos = m.vista.pitidos;
        QFETCH(int, tecleada);
        m.tablero.PonerRonda(qint16(tecleada));
        QFETCH(int, queda);
        QCOMPARE(m.e().Ronda, queda);
        QCOMPARE(m.vista.pitidos - pitidos, queda == tecleada ? 0 : 1);
        if (m.e().Start)
            m.juego.PulsarBoton1();
        m.juego.PulsarBoton1();
        QVERIFY(m.e().Start);
        QTEST(int(m.e().Ronda), "abre");
    }

    // The clock of the rounds: a final's rounds take the final's time, the last
    // tie-break round counts up from 00:00; pause keeps the tick running; the
    // last second needs a round under way.
    void relojDeRondas_data() { AgregarMotores(); }
    void relojDeRondas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("arerde = 1, aremef = 2, aresef = 30, areref = 2"));
        m.tablero.Cargar();
        m.juego.UltimoSegundo();
        QCOMPARE(m.vista.pitidos, 1);
        m.tablero.CambiarFinal(true);
        m.juego.PulsarBoton1();
        QCOMPARE(m.e().Reloj, QStringLiteral("02:30"));
        m.tiempo.Avanzar(1000);
        m.juego.TicReloj();
        QCOMPARE(m.e().Reloj, QStringLiteral("02:29"));
        m.juego.PulsarBoton2();
        QVERIFY(!m.e().TcronActivo);
        QVERIFY(m.e().RoundEnCurso());
        QCOMPARE(m.e().Modo, QStringLiteral("P"));
        m.juego.UltimoSegundo();
        QCOMPARE(m.e().Reloj, QStringLiteral("00:01"));
        m.juego.PulsarBoton2();
        QCOMPARE(m.e().Modo, QStringLiteral("C"));
        m.juego.PulsarBoton1(); // rest, then round 2
        m.juego.PulsarBoton1();
        QCOMPARE(m.e().Ronda, 2);
        QCOMPARE(m.e().Reloj, QStringLiteral("02:30"));
        m.juego.PulsarBoton1(); // tied: the last tie-break round
        m.juego.PulsarBoton1();
        QCOMPARE(m.e().KontEmpate, 1);
        QCOMPARE(m.e().Cuenta, QStringLiteral("P"));
        QCOMPARE(m.e().Reloj, QStringLiteral("00:00"));
        QVERIFY(m.e().Boton6Reset);
        m.tiempo.Avanzar(3000);
        m.juego.TicReloj();
        QCOMPARE(m.e().Reloj, QStringLiteral("00:03"));
    }

    // Medical time: what is left is kept per competitor and area; the area may
    // give the whole time at every call; none left refuses; a cancelled choice
    // changes nothing; a new bout forgets it. A film paused for the medical
    // time goes on when the clock does.
    void tiempoMedico_data() { AgregarMotores(); }
    void tiempoMedico()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.Area(QStringLiteral("areminm = 1, aresegm = 0, arerem = 0"));
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        m.grabador.llamadas.clear();
        m.juego.PulsarBoton3(); // cancelled
        QVERIFY(m.espera.esperas.isEmpty());
        QVERIFY(m.e().TcronActivo);
        QVERIFY(m.grabador.llamadas.isEmpty());
        QCOMPARE(m.mensajero.mostrados.size(), 0);

        m.vista.respuesta = QStringLiteral("rojo");
        m.espera.restos = {QStringLiteral("00:40"), QStringLiteral("00:00"), QString()};
        m.mensajero.respuestas = {Respuesta::Si};
        m.juego.PulsarBoton3();
        // Paused for the medical time only: the film goes on with the clock.
        QCOMPARE(m.grabador.llamadas, (QStringList{QStringLiteral("pausar"), QStringLiteral("reanudar")}));
        QVERIFY(!m.e().GrabacionPausada);
        QVERIFY(m.e().TcronActivo);
        m.juego.PulsarBoton3();
        QCOMPARE(m.espera.esperas.last().min * 60 + m.espera.esperas.last().seg, 40);
        m.vista.respuesta = QStringLiteral("azul");
        m.juego.PulsarBoton3();
        QCOMPARE(m.espera.esperas.last().min, 1);
        QCOMPARE(m.espera.esperas.last().modo, QStringLiteral("tiempomedico"));
        m.vista.respuesta = QStringLiteral("rojo");
        const int esperas = int(m.espera.esperas.size());
        m.mensajero.mostrados.clear();
        m.juego.PulsarBoton3(); // 00:00 left
        QCOMPARE(m.espera.esperas.size(), esperas);
        QCOMPARE(Clave(m, m.mensajero.mostrados.last().texto), QStringLiteral("MensajeLucha03"));
        QVERIFY(m.e().TcronActivo);

        m.Area(QStringLiteral("arerem = 1"));
        m.juego.PulsarBoton3();
        QCOMPARE(m.espera.esperas.last().min, 1);

        QVERIFY(PrimerValor(m.base, QStringLiteral("select count(*) from movtemp where tmpkey like 'Tiempo medico%'"))
                    .toInt() > 0);
        m.tablero.PulsarBoton4(); // red disqualified: the bout ends
        m.tablero.PulsarBoton4(); // the reset prepares a new bout
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movtemp where tmpkey like 'Tiempo medico%'"))
                     .toInt(),
                 0);
    }

    // A start the database refuses starts nothing: no clock, no recording, no
    // busy area, the journal as it was and the state unchanged; the next start
    // that goes through writes the bout's record before anything counts.
    void inicioRechazado_data() { AgregarMotores(); }
    void inicioRechazado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1);
        const QString reloj = m.e().Reloj;
        const qint16 ronda = m.e().Ronda;
        m.base.Ejecutar(QStringLiteral("alter table movcom rename to movcom_fuera"));
        bool rechazado = false;
        try {
            m.juego.PulsarBoton1();
        } catch (const ErrorBase&) {
            rechazado = true;
        }
        QVERIFY(rechazado);
        QVERIFY(!Arrancado(m));
        QVERIFY(!m.e().OfreceFin);
        QCOMPARE(m.e().Ronda, ronda);
        QCOMPARE(m.e().Reloj, reloj);
        QCOMPARE(Cuenta(m.base, QStringLiteral("1 = 1")), 1); // the clearing went back with the rest

        m.base.Ejecutar(QStringLiteral("alter table movcom_fuera rename to movcom"));
        m.juego.PulsarBoton1();
        QVERIFY(m.e().Start);
        QCOMPARE(Cuenta(m.base, QStringLiteral("1 = 1")), 0);
        QCOMPARE(m.Columna(QStringLiteral("comrec"), m.e().Control).toString(), QStringLiteral("P0011000"));
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 1);
    }

    // The record lost in the middle of a round: each step tells it in the
    // lasting notice (no box), the inputs go on counting, and the record is
    // right at the first step after it is back.
    void registroRechazado_data() { AgregarMotores(); }
    void registroRechazado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        m.Todos(1);
        m.Latir();
        m.base.Ejecutar(QStringLiteral("alter table movcom rename to movcom_fuera"));
        m.Todos(2);
        m.Todos(2);
        for (int paso = 0; paso < 3; ++paso)
            m.Latir();
        QVERIFY(!m.e().AvisoBase.isEmpty());
        QVERIFY(m.mensajero.mostrados.isEmpty());
        QCOMPARE(m.e().contadores.jueces[0].A1p, 2);
        QCOMPARE(m.e().ScoreAk, 3);
        m.base.Ejecutar(QStringLiteral("alter table movcom_fuera rename to movcom"));
        m.Latir();
        QVERIFY(m.e().AvisoBase.isEmpty());
        QCOMPARE(m.Columna(QStringLiteral("comtfr"), numero).toInt(), 0);
        QCOMPARE(m.Columna(QStringLiteral("comtfa"), numero).toInt(), 3);
        QCOMPARE(m.Columna(QStringLiteral("compa1"), numero).toInt(), 2);
        QVERIFY(m.mensajero.mostrados.isEmpty());
    }

    // Judges' rows beyond 16 bits: no crash; the tally keeps the sum and the
    // record, whose columns are 16 bits, holds 0 for it.
    void puntosDesbordados_data() { AgregarMotores(); }
    void puntosDesbordados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        for (int fila = 0; fila < 2; ++fila)
            FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 30000);
        m.Latir();
        QCOMPARE(m.e().contadores.jueces[0].R1p, 60000);
        QCOMPARE(m.e().ScoreRk, 1);
        QVERIFY(m.e().AvisoBase.isEmpty());
        QCOMPARE(m.Columna(QStringLiteral("compr1"), numero).toInt(), 0);
        QCOMPARE(m.Columna(QStringLiteral("comtfr"), numero).toInt(), 1);
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("P0011000"));
    }

    // The closing reads the whole journal, in the transaction that writes the
    // record: a phone's row committed late, under a key lower than rows read
    // and settled long before, still counts.
    void filaTardia_data() { AgregarMotores(); }
    void filaTardia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        // A phone draws its row's key, then is slow to commit it.
        FilaTelefono(m.base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 5);
        const qint32 tardia = PrimerValor(m.base, QStringLiteral("select max(registro) from fallos")).toInt();
        m.base.Ejecutar(QStringLiteral("delete from fallos where registro = ?"), {tardia});
        m.Todos(2);
        for (int paso = 0; paso < 5; ++paso) {
            m.tiempo.Avanzar(1000);
            m.Latir();
        }
        m.base.Ejecutar(QStringLiteral("insert into fallos (registro, operacion, juez, area, round, color, puntos) "
                                       "values (?, 'sumar', '1', 1, 1, 1, 5)"),
                        {tardia});
        m.juego.PulsarBoton1();
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("F100"));
        QCOMPARE(m.Columna(QStringLiteral("compr1"), numero).toInt(), 5);
        QCOMPARE(m.Columna(QStringLiteral("compa1"), numero).toInt(), 1);
    }

    // The round's verdict reads the whole journal too: late rows that level
    // the bout, committed under keys the running tally had settled, bring the
    // exhausted tie's question.
    void filaTardiaEnElFallo_data() { AgregarMotores(); }
    void filaTardiaEnElFallo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        // Two phones draw their rows' keys, then are slow to commit them.
        QList<qint32> tardias;
        for (int juez = 1; juez <= 2; ++juez) {
            FilaTelefono(m.base, QStringLiteral("sumar"), QString::number(juez), 1, 1);
            tardias << PrimerValor(m.base, QStringLiteral("select max(registro) from fallos")).toInt();
        }
        m.base.Ejecutar(QStringLiteral("delete from fallos"));
        m.Todos(2);
        for (int paso = 0; paso < 5; ++paso) {
            m.tiempo.Avanzar(1000);
            m.Latir();
        }
        QCOMPARE(m.e().ScoreAk, 3);
        for (int juez = 1; juez <= 2; ++juez)
            m.base.Ejecutar(QStringLiteral("insert into fallos (registro, operacion, juez, area, round, color, puntos) "
                                           "values (?, 'sumar', ?, 1, 1, 1, 1)"),
                            {tardias.at(juez - 1), QString::number(juez)});
        m.mensajero.mostrados.clear();
        m.juego.PulsarBoton1();
        QStringList preguntas;
        for (const auto& mensaje : std::as_const(m.mensajero.mostrados))
            preguntas << Clave(m, mensaje.texto);
        QCOMPARE(preguntas, QStringList{QStringLiteral("MensajeLucha20")});
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("F100"));
        QCOMPARE(m.Columna(QStringLiteral("comtfa"), numero).toInt(), 1);
    }

    // The closing refused: nothing advances and the stage stays. Yes tries it
    // again at once; No leaves the bout decided and unsaved with the lasting
    // notice, no new round starts, and the heartbeat saves it (and advances
    // the winner) once the database takes it.
    void cierreRechazado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("reintentar");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, Yes", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, No", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void cierreRechazado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, reintentar);
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        m.Todos(1);
        m.Latir();
        const QString pregunta = ReemplazarMarcas(m.tablero.Generico(QStringLiteral("CombateNoGrabadoFinal")));
        m.base.Ejecutar(QStringLiteral("alter table movcom rename to movcom_fuera"));
        bool preguntado = false;
        m.vista.alRefrescar = [&] {
            // The closing failed and its question is up: the database comes
            // back while the operator reads it.
            if (!preguntado && reintentar && !m.e().AvisoBase.isEmpty()) {
                preguntado = true;
                m.base.Ejecutar(QStringLiteral("alter table movcom_fuera rename to movcom"));
            }
        };
        m.mensajero.respuestas = {reintentar ? Respuesta::Si : Respuesta::No};
        m.juego.PulsarBoton1();
        m.vista.alRefrescar = nullptr;
        QCOMPARE(m.mensajero.mostrados.size(), 1);
        QCOMPARE(m.mensajero.mostrados[0].texto, pregunta);
        if (reintentar) {
            QVERIFY(preguntado);
            QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("F100"));
            QCOMPARE(m.llaves.avances, 1);
            QCOMPARE(m.e().EtapaCombate, 0);
            return;
        }
        QCOMPARE(m.llaves.avances, 0);
        QVERIFY(m.juego.CierrePendiente());
        m.Latir();
        QVERIFY(!m.e().AvisoBase.isEmpty());
        m.mensajero.mostrados.clear();
        m.juego.PulsarBoton1(); // a new round waits for the saving
        QVERIFY(!m.e().Start);
        QCOMPARE(m.mensajero.mostrados.size(), 1);
        QCOMPARE(m.mensajero.mostrados[0].texto, ReemplazarMarcas(m.tablero.Generico(QStringLiteral("CombateSinGrabar"))));
        QCOMPARE(m.llaves.avances, 0);

        m.base.Ejecutar(QStringLiteral("alter table movcom_fuera rename to movcom"));
        m.Latir();
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("F100"));
        QCOMPARE(m.Columna(QStringLiteral("comtfr"), numero).toInt(), 3);
        QCOMPARE(m.llaves.avances, 1);
        QCOMPARE(m.e().EtapaCombate, 0);
        QVERIFY(m.e().AvisoBase.isEmpty());
        m.Latir();
        QCOMPARE(m.llaves.avances, 1);
        m.juego.PulsarBoton1();
        QVERIFY(m.e().Start);
    }

    // Every gesture that deletes or re-creates stored data asks first, and
    // Enter answers No: the journal and the records stay.
    void preguntasDeBorrado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("gesto");
        for (const char* motor : {"Access", "MySql"})
            for (int i = 0; i < int(std::size(kGestosDeBorrado)); ++i)
                QTest::addRow("%s, %s", motor, kGestosDeBorrado[i].nombre) << QString::fromLatin1(motor) << i;
    }
    void preguntasDeBorrado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, gesto);
        const GestoDeBorrado& g = kGestosDeBorrado[gesto];
        MesaRondas m(prueba);
        m.tablero.Cargar();
        m.base.Ejecutar(QStringLiteral("insert into movcom (comnco, comare, comtco, comrec) values (3, 1, 2, 'F100')"));
        m.mensajero.respuestas = {Respuesta::No};
        g.hacer(m);
        const QString pregunta = ReemplazarMarcas(m.tablero.Generico(QLatin1String(g.pregunta)));
        QList<CajaMensaje> preguntas;
        for (const CajaMensaje& caja : std::as_const(m.mensajero.mostrados))
            if (caja.texto == pregunta)
                preguntas << caja;
        QCOMPARE(preguntas.size(), 1);
        QCOMPARE(preguntas[0].botones, Botones::SiNo);
        QCOMPARE(preguntas[0].porDefecto, Respuesta::No);
        QCOMPARE(PrimerValor(m.base, QStringLiteral("select count(*) from movcom where comnco = 3")).toInt(), 1);
    }

    // Closing the board with a decided bout not saved: the save is tried first;
    // while it still fails the close asks, No on Enter, and the area stays
    // busy. No keeps the bout waiting; Yes leaves it as its running record
    // stands. Once the database takes it, the close saves and advances it,
    // frees the area and asks nothing.
    void cierreTableroPendiente_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("dejar");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, kept", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, left", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void cierreTableroPendiente()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, dejar);
        MesaRondas m(prueba);
        const auto ocupada = [&m] {
            return PrimerValor(m.base, QStringLiteral("select aresit from maeare where arenum = 1")).toInt();
        };
        m.tablero.Cargar();
        m.juego.PulsarBoton1();
        const qint32 numero = m.e().Control;
        m.Todos(1);
        m.Latir();
        m.base.Ejecutar(QStringLiteral("alter table movcom rename to movcom_fuera"));
        m.mensajero.respuestas = {Respuesta::No};
        m.juego.PulsarBoton1();
        QVERIFY(m.juego.CierrePendiente());
        QCOMPARE(ocupada(), 1);

        m.mensajero.mostrados.clear();
        m.mensajero.respuestas = {dejar ? Respuesta::Si : Respuesta::No};
        QCOMPARE(m.tablero.PuedeCerrar(), dejar);
        QCOMPARE(m.mensajero.mostrados.size(), 1);
        QCOMPARE(m.mensajero.mostrados[0].texto, ReemplazarMarcas(m.tablero.Generico(QStringLiteral("MensajeLucha23"))));
        QCOMPARE(m.mensajero.mostrados[0].porDefecto, Respuesta::No);
        QCOMPARE(m.llaves.avances, 0);
        // Busy until the bout is saved, or left interrupted by the operator.
        QCOMPARE(ocupada(), dejar ? 0 : 1);
        m.base.Ejecutar(QStringLiteral("alter table movcom_fuera rename to movcom"));
        if (dejar) {
            // Continuable from the history.
            QVERIFY(m.Columna(QStringLiteral("comrec"), numero).toString().startsWith(QLatin1Char('P')));
            return;
        }
        m.mensajero.mostrados.clear();
        QVERIFY(m.tablero.PuedeCerrar());
        QVERIFY(m.mensajero.mostrados.isEmpty());
        QCOMPARE(m.Columna(QStringLiteral("comrec"), numero).toString(), QStringLiteral("F100"));
        QCOMPARE(m.llaves.avances, 1);
        QCOMPARE(ocupada(), 0);
    }

    // Two stations on areas 1 and 2 prepare their bouts together, so both may
    // draw the same number; each bout still ends in its own row with its own figures.
    void dosAreasMismoNumero_data() { AgregarMotores(); }
    void dosAreasMismoNumero()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaRondas uno(prueba);
        uno.base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parare, parcta, partdm, parmod) "
                                         "values (2, 2, 'Regresiva', 0, 0)"));
        MensajeroDePrueba mensajero;
        BaseDatos conexion(mensajero);
        conexion.Conectar(prueba.base().datos());
        QVERIFY(conexion.BaseConectada());
        Sesion sesion;
        sesion.UsuarioActual = 2;
        TextosEspanol textos;
        SonidosDePrueba sonidos;
        EsperaDePrueba espera;
        TableroLucha tablero(conexion, textos, mensajero, sonidos, sesion, uno.tiempo);
        RondasTablero dos(tablero, sonidos, textos, sesion, uno.tiempo, espera);
        tablero.PonerRondas(dos);
        AreaLucha(conexion, textos, 2).LeerReglas(2);
        conexion.Ejecutar(QStringLiteral("update maeare set arekjl = 3, areju1 = 'x', areju2 = 'y', areju3 = 'z', "
                                         "arenj1 = 'X', arenj2 = 'Y', arenj3 = 'Z', arernd = 1, arerde = 0, "
                                         "arefpo = 0 where arenum = 2"));
        int bouts = 0, colisiones = 0;
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            uno.tablero.Cargar();
            tablero.Cargar();
            QCOMPARE(tablero.estado().Area, qint16(2));
            uno.juego.PulsarBoton1();
            dos.PulsarBoton1();
            // Each start writes its record, so the two bouts may keep the number
            // both drew or the second may take the next one.
            const qint32 numeros[] = {uno.e().Control, tablero.estado().Control};
            uno.tablero.latido().Latir();
            tablero.latido().Latir();
            uno.Todos(1);
            for (const char* juez : {"x", "y", "z"})
                tablero.RegistrarFalloLucha(operacion::sumar, QLatin1String(juez), 2, 1, 2, 2);
            uno.juego.PulsarBoton1();
            dos.PulsarBoton1();
            bouts += 2;
            const auto fila = [&](int area, const char* columna) {
                return PrimerValor(uno.base,
                                   QStringLiteral("select ") + QLatin1String(columna) +
                                       QStringLiteral(" from movcom where comnco = ? and comare = ?"),
                                   {numeros[area - 1], area});
            };
            if (fila(1, "comtfr").toInt() != 3 || fila(2, "comtfa").toInt() != 3 || fila(1, "comju1") != "Ana" ||
                fila(2, "comju1") != "X" || fila(1, "comrec") != "F100" || fila(2, "comrec") != "F100")
                ++colisiones;
        }
        QCOMPARE(PrimerValor(uno.base, QStringLiteral("select count(*) from movcom")).toInt(), bouts);
        std::printf("R5: %d bouts, %d collisions\n", bouts, colisiones);
        QCOMPARE(colisiones, 0);
    }
};

QTEST_MAIN(PruebaRondasLucha)
#include "tst_rondas_lucha.moc"
