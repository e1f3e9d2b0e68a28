#include "apoyo/BaseDePrueba.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/RelevoTcp.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "apoyo/TiempoDePrueba.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasIdioma.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/ArchivoEntradas.h"
#include "scoreboard/Inactividad.h"
#include "scoreboard/MotorMarcador.h"
#include "scoreboard/VistaMarcador.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtTest/QTest>

#include <algorithm>
#include <future>
#include <optional>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr qint16 kArea = 3;

// A board whose tally counts the area's journal rows, and a view that counts
// what it is asked.
class MotorDePrueba : public MotorMarcador, public VistaMarcador {
public:
    MotorDePrueba(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                  const Sesion& sesion, const FuenteTiempo& tiempo, const QString& tablero = QStringLiteral("Prueba"))
        : MotorMarcador(base, textos, mensajero, sonidos, sesion, tiempo, tablero)
    {
        PonerVista(this);
    }

    EstadoMotor e;
    bool enCurso = false;
    qint64 filas = -1;
    int refrescos = 0;
    int cierres = 0;
    std::function<void()> durante; // runs inside the board's step
    bool pendiente = false;        // a decided bout waits for its save
    bool grabacionFalla = false;   // ... and the database still refuses it
    int reintentos = 0;
    int interrumpidos = 0;
    bool interrupcionFalla = false; // the interrupted bout's record cannot be written

    void Refrescar() override { ++refrescos; }
    void CerrarPorInactividad() override { ++cierres; }
    void Pitar() override {}

    const EstadoMotor& Comun() const override { return e; }
    using MotorMarcador::CambiarDiario;
    using MotorMarcador::CambioDiario;
    using MotorMarcador::PrepararDiario;

protected:
    bool CombateEnCurso() const override { return enCurso || pendiente; }
    bool GrabacionFinalPendiente() const override { return pendiente; }
    void ReintentarGrabacionFinal() override
    {
        ++reintentos;
        if (grabacionFalla)
            base_.Ejecutar(QStringLiteral("select * from tabla_que_no_existe"));
        pendiente = false;
    }
    void GrabarInterrumpido() override
    {
        if (interrupcionFalla)
            base_.Ejecutar(QStringLiteral("select * from tabla_que_no_existe"));
    }
    void Interrumpir() override
    {
        ++interrumpidos;
        enCurso = false;
    }
    void SoltarCombate() override { enCurso = false; }
    qint16 TipoActas() const override { return 2; }
    qint32 RegistroEnCurso() const override { return 0; }
    qint32 NumeroEnCurso() const override { return 0; }
    bool AsentarActa(qint32) override { return false; }
    bool RoundEnCurso() const override { return enCurso; }
    void ContarDiario() override { filas = diario_.Leer(kArea).size(); }
    void GrabarActaEnCurso() override {}
    void PasoLatido() override
    {
        filas = diario_.Leer(kArea).size();
        if (durante)
            durante();
    }
};

struct Mesa {
    explicit Mesa(BaseDePrueba& prueba) : Mesa(prueba.base(), prueba.mensajero()) {}
    Mesa(BaseDatos& base, Mensajero& mensajero)
        : base(base), textos(QFINDTESTDATA("../../data/Languages")),
          motor(base, textos, mensajero, sonidos, sesion, tiempo)
    {
        CrearTablasDelMotor(base, textos, sesion);
    }
    FilaFallo Fila(int puntos) const
    {
        return FilaFallo{operacion::sumar, QStringLiteral("1"), kArea, 1, 1, puntos};
    }
    QString Texto(const char* clave) const
    {
        return textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    }
    // The connection as a lost one looks: closed under the program's feet.
    void PerderConexion() { base.conexion().close(); }

    BaseDatos& base;
    TextosEspanol textos;
    Sesion sesion;
    SonidosDePrueba sonidos;
    TiempoDePrueba tiempo;
    MotorDePrueba motor;
};

// A station that reaches the tests' MariaDB server through a relay the test
// can silence.
struct EstacionPorRelevo {
    EstacionPorRelevo() { estacion.Conectar(relevo.Datos()); }
    BaseDePrueba prueba{QStringLiteral("MySql")};
    RelevoTcp relevo{prueba.base().datos()};
    MensajeroDePrueba mensajero;
    BaseDatos estacion{mensajero};
};

} // namespace

// The heartbeat, the failure policy and idleness both scoreboards share.
class PruebaMotorMarcador : public QObject {
    Q_OBJECT

private slots:
    // The heartbeat keeps beating while someone keeps switching it on (as the
    // window's refreshes did to the old timer): with a real timer, three steps
    // come although the "refresh" runs every 100 ms.
    void latidoQueNadieReinicia()
    {
        TiempoMonotono tiempo;
        int pasos = 0;
        Latido latido([&pasos] { ++pasos; }, tiempo);
        latido.Encender();
        QTimer refresco;
        QObject::connect(&refresco, &QTimer::timeout, &latido, &Latido::Encender);
        refresco.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(pasos >= 3, 20000);
        refresco.stop();
        latido.Apagar();
        const int alApagar = pasos;
        QTest::qWait(1500);
        QCOMPARE(pasos, alApagar);
    }

    // A step never runs inside itself: a beat that falls while a step waits
    // (a question asked by the step) is let pass, and counted.
    void sinReentrada()
    {
        TiempoDePrueba tiempo;
        int pasos = 0;
        Latido* propio = nullptr;
        Latido latido(
            [&] {
                ++pasos;
                propio->Latir();
            },
            tiempo);
        propio = &latido;
        latido.Latir();
        QCOMPARE(pasos, 1);
        QCOMPARE(latido.Saltados(), 1);
        QCOMPARE(latido.Pasos(), 1);
    }

    // A step that fails on the database shows a lasting notice, no message
    // box; the station's inputs wait in order; the next step that goes through
    // writes them and the notice goes.
    void falloYReintento_data() { AgregarMotores(); }
    void falloYReintento()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Mesa m(prueba);
        QVERIFY(m.motor.Anotar(m.Fila(1)));
        m.motor.latido().Latir();
        QCOMPARE(m.motor.filas, 1);
        QVERIFY(m.motor.e.AvisoBase.isEmpty());

        m.base.Ejecutar(QStringLiteral("drop table fallos"));
        QVERIFY(!m.motor.Anotar(m.Fila(2)));
        QVERIFY(!m.motor.Anotar(m.Fila(3)));
        QCOMPARE(m.motor.Pendientes(), 2);
        m.motor.latido().Latir();
        QVERIFY(m.motor.e.AvisoBase.startsWith(m.Texto("MarcadorFalloBase").section(QLatin1Char('('), 0, 0)));
        QVERIFY(m.motor.e.AvisoBase.contains(QStringLiteral("2 ")));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());

        Creacion creacion(m.base, m.textos, m.sesion);
        CrearTablaFallos(creacion);
        m.motor.latido().Latir();
        QVERIFY(m.motor.e.AvisoBase.isEmpty());
        QCOMPARE(m.motor.Pendientes(), 0);
        QCOMPARE(FilasUnidas(m.base, QStringLiteral("select puntos from fallos where area = ? order by registro"),
                             {kArea}),
                 QStringList({QStringLiteral("2"), QStringLiteral("3")}));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // A database whose disk is full is told as such by the lasting notice, no
    // box; the inputs wait at the station.
    void discoLleno_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access, full file") << QStringLiteral("Access");
    }
    void discoLleno()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Mesa m(prueba);
        const int paginas = PrimerValor(m.base, QStringLiteral("pragma page_count")).toInt();
        m.base.Ejecutar(QStringLiteral("pragma max_page_count = %1").arg(paginas));
        int anotadas = 0;
        while (anotadas < 5000 && m.motor.Anotar(m.Fila(1)))
            ++anotadas;
        QVERIFY(anotadas < 5000);
        QCOMPARE(m.motor.Pendientes(), 1);
        m.motor.latido().Latir();
        QVERIFY2(m.motor.e.AvisoBase.startsWith(m.Texto("MarcadorDiscoLleno").section(QLatin1Char('('), 0, 0)),
                 qPrintable(m.motor.e.AvisoBase));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // A lost connection is opened again by the heartbeat alone, the first try at
    // once and then after growing pauses; what was typed meanwhile goes in.
    void conexionPerdida_data() { AgregarMotores(); }
    void conexionPerdida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Mesa m(prueba);
        m.PerderConexion();
        QVERIFY(!m.motor.Anotar(m.Fila(5)));
        QVERIFY(m.motor.vigia().Caida());
        QVERIFY(!m.motor.e.AvisoBase.isEmpty());
        QCOMPARE(m.motor.vigia().Fallos(), 1);

        // The reopening is refused while a transaction would be lost with it.
        m.base.conexion().open();
        {
            Transaccion transaccion(m.base);
            m.base.conexion().close();
            QVERIFY(!m.base.Reabrir());
        }
        m.PerderConexion();

        m.motor.latido().Latir();
        QVERIFY(m.base.conexion().isOpen());
        QVERIFY(!m.motor.vigia().Caida());
        QCOMPARE(m.motor.Pendientes(), 0);
        QCOMPARE(m.motor.filas, 1);
        QVERIFY(m.motor.e.AvisoBase.isEmpty());
        QCOMPARE(m.motor.vigia().Fallos(), 1);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // The network to the server goes silent (nothing answers, nothing closes):
    // a statement waits at most the engine's bound and fails as a lost
    // connection; later presses only queue; the server is not opened again
    // while it does not answer (opening would wait for the connect timeout).
    // Once the network heals, each press is in the journal once.
    void redEnSilencio()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        BaseDatos& estacion = r.estacion;
        RelevoTcp& relevo = r.relevo;
        Mesa m(estacion, r.mensajero);
        QVERIFY(m.motor.Anotar(m.Fila(1)));

        relevo.Retener(true);
        QVERIFY(!m.motor.Anotar(m.Fila(2)));
        QCOMPARE(estacion.SentenciasCortadas(), 1);
        QVERIFY(m.motor.vigia().Caida());
        QVERIFY(!m.motor.Anotar(m.Fila(3)));
        QCOMPARE(m.motor.Pendientes(), 2);
        for (int latido = 0; latido < 4; ++latido) {
            m.tiempo.Avanzar(6000);
            m.motor.latido().Latir();
            QTest::qWait(300);
        }
        QVERIFY(m.motor.vigia().Caida());
        QVERIFY(m.motor.vigia().Intentos() > 0);
        QCOMPARE(estacion.SentenciasCortadas(), 1);
        QVERIFY(!m.motor.e.AvisoBase.isEmpty());

        relevo.Retener(false);
        for (int latido = 0; latido < 20 && m.motor.vigia().Caida(); ++latido) {
            m.tiempo.Avanzar(6000);
            m.motor.latido().Latir();
            QTest::qWait(100);
        }
        QVERIFY(!m.motor.vigia().Caida());
        QCOMPARE(m.motor.Pendientes(), 0);
        QCOMPARE(FilasUnidas(r.prueba.base(), QStringLiteral("select puntos from fallos where area = ? order by puntos"),
                             {kArea}),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QVERIFY(r.mensajero.mostrados.isEmpty());
    }

    // On a slow link the beats write what waited a step at a time: a beat
    // whose reopening took its slice writes nothing, the next ones one input
    // each (every answer 100 ms late, an input takes several), and the board's
    // step waits for the beat after the last; every input goes in once, in
    // order.
    void colaPorTajadas()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        Mesa m(r.estacion, r.mensajero);
        m.motor.enCurso = true;
        QVERIFY(m.motor.Anotar(m.Fila(1)));
        m.motor.latido().Latir();
        QCOMPARE(m.motor.filas, 1);

        m.PerderConexion();
        constexpr int kEsperan = 4;
        for (int puntos = 2; puntos <= 1 + kEsperan; ++puntos)
            QVERIFY(!m.motor.Anotar(m.Fila(puntos)));
        r.relevo.Retrasar(std::chrono::milliseconds(100), std::chrono::milliseconds(100));
        int latidos = 0;
        int mayorPaso = 0;
        qint64 mayorLatido = 0;
        while ((m.motor.Pendientes() > 0 || m.motor.filas < 1 + kEsperan) && latidos < 30) {
            const int antes = m.motor.Pendientes();
            m.tiempo.Avanzar(1000);
            QElapsedTimer reloj;
            reloj.start();
            m.motor.latido().Latir();
            mayorLatido = std::max(mayorLatido, reloj.elapsed());
            mayorPaso = std::max(mayorPaso, antes - m.motor.Pendientes());
            if (m.motor.Pendientes() > 0)
                QCOMPARE(m.motor.filas, 1);
            ++latidos;
            // The server's greeting, late too, reaches the probe between beats.
            QTest::qWait(300);
        }
        qInfo("slow link, 100 ms late: %d inputs written in %d beats, the longest %lld ms", kEsperan, latidos,
              mayorLatido);
        QCOMPARE(m.motor.Pendientes(), 0);
        QCOMPARE(mayorPaso, 1);
        QCOMPARE(m.motor.filas, 1 + kEsperan);
        QCOMPARE(FilasUnidas(r.prueba.base(), QStringLiteral("select puntos from fallos where area = ? order by registro"),
                             {kArea}),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5")}));
        QVERIFY(r.mensajero.mostrados.isEmpty());
    }

    // The board and the settings routines open a lost connection again the
    // same one way: a window's settings read that finds the connection lost
    // opens it again, and the board knows it is back (an input is written at
    // once, not queued behind a lost connection).
    void reaperturaCompartida_data() { AgregarMotores(); }
    void reaperturaCompartida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Mesa m(prueba);
        Creacion creacion(m.base, m.textos, m.sesion);
        CrearTablaMovtemp(creacion);
        m.PerderConexion();
        QVERIFY(!m.motor.Anotar(m.Fila(1)));
        QVERIFY(m.motor.vigia().Caida());
        QCOMPARE(LeerParametroUsuario(m.base, 1, QStringLiteral("clave"), 5), QVariant(5));
        QVERIFY(!m.motor.vigia().Caida());
        QVERIFY(m.motor.Anotar(m.Fila(2)));
        QCOMPARE(m.motor.Pendientes(), 0);
        QCOMPARE(FilasUnidas(m.base, QStringLiteral("select puntos from fallos where area = ? order by registro"),
                             {kArea}),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // While a bout is under way every statement of the station is bounded,
    // whoever runs it (a window's read between the board's own steps): over a
    // silent network it is cut at the engine's bound. The beat takes the
    // bound inside its own, which ends first.
    void combateAcotado()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        Mesa m(r.estacion, r.mensajero);
        m.motor.enCurso = true;
        m.motor.latido().Latir();
        r.relevo.Retener(true);
        QVERIFY_THROWS_EXCEPTION(ErrorBase, r.estacion.Ejecutar(QStringLiteral("select 1")));
        QCOMPARE(r.estacion.SentenciasCortadas(), 1);
        r.relevo.Retener(false);
    }

    // A command at once on a board made on a link already slow, its round
    // trip not measured yet: the command has it measured first, so neither
    // its check nor its statements (one prepared and run takes three round
    // trips) are cut as a silent network's, and no notice shows.
    void mandoEnEnlaceSinMedir()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        Sesion sesion;
        SonidosDePrueba sonidos;
        TiempoDePrueba tiempo;
        CrearTablasDelMotor(r.prueba.base(), textos, sesion);
        r.relevo.Retrasar(std::chrono::milliseconds(150), std::chrono::milliseconds(150));
        MotorDePrueba motor(r.estacion, textos, r.mensajero, sonidos, sesion, tiempo);
        motor.enCurso = true;
        QVERIFY(motor.BaseAlMando());
        {
            const BaseDatos::EsperasAcotadas acotadas(r.estacion, MotorMarcador::kEsperaMaxima);
            QVERIFY(r.estacion.Ejecutar(QStringLiteral("select count(*) from fallos where area = ?"), {kArea}).next());
        }
        QCOMPARE(r.estacion.SentenciasCortadas(), 0);
        QVERIFY(r.estacion.EnlaceLento());
        QVERIFY(!motor.vigia().Caida());
        QVERIFY(motor.e.AvisoBase.isEmpty());
        r.relevo.Retrasar(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    }

    // The server goes away while the board is idle, and a settings read, not
    // the board, finds the connection lost: the notice says the database is
    // away, without an empty pair of parentheses where the driver's words go.
    void perdidaSinDetalle()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        Mesa m(r.estacion, r.mensajero);
        m.motor.latido().Latir();
        QVERIFY(m.motor.e.AvisoBase.isEmpty());
        r.relevo.Cortar(true);
        QVERIFY_THROWS_EXCEPTION(ErrorBase, LeerParametroUsuario(r.estacion, 1, QStringLiteral("clave"), 0));
        QVERIFY(m.motor.vigia().Caida());
        m.tiempo.Avanzar(1000);
        m.motor.latido().Latir();
        QVERIFY(m.motor.vigia().Caida());
        QCOMPARE(m.motor.e.AvisoBase, m.Texto("MarcadorSinBaseSinDetalle"));
        r.relevo.Cortar(false);
    }

    // Two stations on one embedded file: the other runs a long import, one
    // write transaction holding the file's lock some 4 s, while this one
    // scores. No press and no beat waits for the lock: the presses wait in
    // the queue and the notice says the file is busy; once the lock goes,
    // the beats write every press once, in order, and the notice goes. The
    // longest step is printed; only a step that waited for the import (some
    // seconds) fails, not a busy machine's slowness.
    void archivoOcupadoEnCombate()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.motor.enCurso = true;
        m.motor.latido().Latir();
        OtraConexion otra(prueba);
        auto importacion = std::make_unique<Transaccion>(otra.base);
        FilaTelefono(otra.base, operacion::sumar, QStringLiteral("2"), 1, 1, kArea + 1);

        qint64 mayor = 0;
        const auto medir = [&mayor](const std::function<void()>& paso) {
            QElapsedTimer reloj;
            reloj.start();
            paso();
            mayor = std::max(mayor, reloj.elapsed());
        };
        constexpr int kPulsaciones = 20;
        QElapsedTimer retenido;
        retenido.start();
        for (int puntos = 1; puntos <= kPulsaciones; ++puntos) {
            medir([&] { m.motor.Anotar(m.Fila(puntos)); });
            if (puntos % 5 == 0) {
                m.tiempo.Avanzar(1000);
                medir([&] { m.motor.latido().Latir(); });
            }
            QTest::qSleep(int(std::max<qint64>(0, puntos * 200 - retenido.elapsed())));
        }
        QCOMPARE(m.motor.Pendientes(), kPulsaciones);
        QCOMPARE(m.motor.e.AvisoBase,
                 ReemplazarMarcas(m.Texto("MarcadorBaseOcupada")) + QLatin1Char(' ') +
                     ReemplazarMarcas(m.Texto("MarcadorEntradasEnEspera"), {QString::number(kPulsaciones)}));
        importacion->Confirmar();
        importacion.reset();

        for (int latido = 0; latido < 3; ++latido) {
            m.tiempo.Avanzar(1000);
            medir([&] { m.motor.latido().Latir(); });
        }
        QStringList esperadas;
        for (int puntos = 1; puntos <= kPulsaciones; ++puntos)
            esperadas << QString::number(puntos);
        const QStringList escritas =
            FilasUnidas(m.base, QStringLiteral("select puntos from fallos where area = ? order by registro"), {kArea});
        const qsizetype perdidas = std::count_if(esperadas.cbegin(), esperadas.cend(),
                                                 [&escritas](const QString& p) { return !escritas.contains(p); });
        const qsizetype dobles = escritas.size() - QSet<QString>(escritas.cbegin(), escritas.cend()).size();
        qInfo("busy file: %d presses, longest stall %lld ms, %lld lost, %lld doubled", kPulsaciones, mayor,
              qlonglong(perdidas), qlonglong(dobles));
        QVERIFY2(mayor < 2000, qPrintable(QStringLiteral("%1 ms").arg(mayor)));
        QCOMPARE(escritas, esperadas);
        QCOMPARE(m.motor.Pendientes(), 0);
        QVERIFY(m.motor.e.AvisoBase.isEmpty());
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // The file's lock waits the bout's bound only while the bout is under way,
    // for whoever asks (a window's write between the board's steps): then a
    // station's short write fails as a busy file, told to an operator as
    // such; once the bout is over it is waited for again and goes in.
    void esperaDelArchivo_data()
    {
        QTest::addColumn<bool>("enCurso");
        QTest::newRow("bout under way") << true;
        QTest::newRow("bout over") << false;
    }
    void esperaDelArchivo()
    {
        QFETCH(bool, enCurso);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.base.PonerTextos(&m.textos);
        m.motor.enCurso = true;
        m.motor.latido().Latir();
        m.motor.enCurso = enCurso;
        m.motor.latido().Latir();

        std::promise<void> tomado;
        std::future<void> conLock = tomado.get_future();
        OtraEstacion otra(prueba.base().datos(), [&tomado](BaseDatos& base) {
            Transaccion escritura(base);
            FilaTelefono(base, operacion::sumar, QStringLiteral("2"), 1, 1, kArea + 1);
            tomado.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            escritura.Confirmar();
        });
        QVERIFY(conLock.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
        std::optional<ClaseFallo> clase;
        try {
            FilaTelefono(m.base, operacion::sumar, QStringLiteral("1"), 1, 1);
        } catch (const ErrorBase& error) {
            clase = error.clase();
            m.base.AvisarError(error.error(), error.clase());
        }
        QCOMPARE(otra.Fallo(), QString());
        QCOMPARE(clase.has_value(), enCurso);
        QCOMPARE(Cuenta(m.base, QStringLiteral("juez = ?"), {QStringLiteral("1")}), enCurso ? 0 : 1);
        if (enCurso) {
            QCOMPARE(*clase, ClaseFallo::Ocupada);
            QCOMPARE(prueba.mensajero().mostrados.size(), 1);
            QVERIFY(prueba.mensajero().mostrados.first().texto.startsWith(
                ReemplazarMarcas(m.textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("FalloOcupadaArchivo")),
                                 {m.base.datos().baseDeDatos})));
        }
    }

    // While the database cannot be reached, tries to reopen wait their pause.
    void pausasEntreIntentos()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.PerderConexion();
        QVERIFY(!m.motor.Anotar(m.Fila(1)));
        // The file goes away: reopening creates nothing, it fails.
        const QString archivo = m.base.datos().baseDeDatos;
        QVERIFY(QFile::rename(archivo, archivo + QStringLiteral(".aparte")));
        m.base.conexion().setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m.motor.latido().Latir();
        QCOMPARE(m.motor.vigia().Intentos(), 1);
        m.tiempo.Avanzar(500);
        m.motor.latido().Latir();
        QCOMPARE(m.motor.vigia().Intentos(), 1);
        m.tiempo.Avanzar(600);
        m.motor.latido().Latir();
        QCOMPARE(m.motor.vigia().Intentos(), 2);
        m.tiempo.Avanzar(1500);
        m.motor.latido().Latir();
        QCOMPARE(m.motor.vigia().Intentos(), 2);
        QVERIFY(m.motor.vigia().Caida());

        QVERIFY(QFile::rename(archivo + QStringLiteral(".aparte"), archivo));
        m.base.conexion().setConnectOptions(QString());
        m.tiempo.Avanzar(600);
        m.motor.latido().Latir();
        QVERIFY(!m.motor.vigia().Caida());
        QCOMPARE(m.motor.Pendientes(), 0);
    }

    // The inputs waiting at the station are counted in words that agree with
    // their number.
    void entradasEnEspera_data()
    {
        QTest::addColumn<int>("pendientes");
        QTest::addColumn<QString>("cuenta");
        QTest::newRow("1") << 1 << " 1 entrada espera en esta estación.";
        QTest::newRow("2") << 2 << " 2 entradas esperan en esta estación.";
    }
    void entradasEnEspera()
    {
        QFETCH(int, pendientes);
        QFETCH(QString, cuenta);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        VigiaBase vigia(m.base, m.textos, m.tiempo);
        vigia.Fallo(QStringLiteral("paso"));
        QVERIFY2(vigia.Aviso(pendientes).endsWith(cuenta), qPrintable(vigia.Aviso(pendientes)));
    }

    // A step that throws anything else shows it in the notice and never
    // escapes the heartbeat.
    void otroFallo()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.motor.durante = [] { throw std::overflow_error("32768"); };
        m.motor.latido().Latir();
        QVERIFY(m.motor.e.AvisoBase.contains(QStringLiteral("32768")));
        m.motor.durante = nullptr;
        m.motor.latido().Latir();
        QVERIFY(m.motor.e.AvisoBase.isEmpty());
    }

    // The idle time closes the window only while no bout runs; a running bout,
    // the mouse or a judge's input start the count again.
    void inactividad()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.motor.e.TimeOff = 1;
        m.motor.enCurso = true;
        for (int s = 0; s < 120; ++s)
            m.motor.latido().Latir();
        QCOMPARE(m.motor.cierres, 0);
        m.motor.enCurso = false;
        for (int s = 0; s < 59; ++s)
            m.motor.latido().Latir();
        QCOMPARE(m.motor.cierres, 0);
        QVERIFY(m.motor.Anotar(m.Fila(1)));
        for (int s = 0; s < 59; ++s)
            m.motor.latido().Latir();
        QCOMPARE(m.motor.cierres, 0);
        m.motor.latido().Latir();
        QCOMPARE(m.motor.cierres, 1);

        EstadoMotor nunca;
        for (int s = 0; s < 1000; ++s)
            QVERIFY(!inactividad::Latir(nunca, false));
    }

    // Closing: a bout decided but not saved is saved first; while a bout is
    // under way (or that save still fails) the close asks, No on Enter, and
    // Yes leaves the bout interrupted. Inputs waiting for the database that
    // the station's disk does not keep (full) would go with the window: the
    // close asks about them first, No on Enter.
    void cierre_data()
    {
        QTest::addColumn<bool>("enCurso");
        QTest::addColumn<bool>("pendiente");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<bool>("sinDisco");
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("no bout") << false << false << false << false << false << false << true;
        QTest::newRow("bout, kept") << true << false << false << false << false << true << false;
        QTest::newRow("bout, left") << true << false << false << false << true << true << true;
        QTest::newRow("unsaved, saved now") << false << true << false << false << false << false << true;
        QTest::newRow("unsaved, kept") << false << true << true << false << false << true << false;
        QTest::newRow("unsaved, left") << false << true << true << false << true << true << true;
        QTest::newRow("inputs the disk refuses, kept") << false << false << false << true << false << true << false;
        QTest::newRow("inputs the disk refuses, lost") << false << false << false << true << true << true << true;
    }
    void cierre()
    {
        QFETCH(bool, enCurso);
        QFETCH(bool, pendiente);
        QFETCH(bool, falla);
        QFETCH(bool, sinDisco);
        QFETCH(bool, si);
        QFETCH(bool, pregunta);
        QFETCH(bool, cierra);
        BaseDePrueba prueba(QStringLiteral("Access"));
        // The queue's file and its new copy are a full device.
        const QString archivo = RutaEntradas(QStringLiteral("Prueba"), 1);
        const QStringList lleno{archivo, archivo + QStringLiteral(".nuevo")};
        const auto vaciado = qScopeGuard([&lleno] {
            for (const QString& nombre : lleno)
                QFile::remove(nombre);
        });
        Mesa m(prueba);
        if (sinDisco) {
            for (const QString& nombre : lleno) {
                QFile::remove(nombre);
                QVERIFY(QFile::link(QStringLiteral("/dev/full"), nombre));
            }
            m.PerderConexion();
            QVERIFY(!m.motor.Anotar(m.Fila(1)));
        }
        m.motor.enCurso = enCurso;
        m.motor.pendiente = pendiente;
        m.motor.grabacionFalla = falla;
        prueba.mensajero().respuestas = {si ? Respuesta::Si : Respuesta::No};
        QCOMPARE(m.motor.PuedeCerrar(), cierra);
        QCOMPARE(m.motor.reintentos, pendiente ? 1 : 0);
        QCOMPARE(prueba.mensajero().mostrados.size(), pregunta ? 1 : 0);
        if (pregunta) {
            const CajaMensaje& caja = prueba.mensajero().mostrados.first();
            QCOMPARE(caja.texto,
                     ReemplazarMarcas(m.Texto(sinDisco ? "EntradasSinGuardarCerrar" : "MensajeLucha23")));
            QCOMPARE(caja.botones, Botones::SiNo);
            QCOMPARE(caja.porDefecto, Respuesta::No);
        }
        QCOMPARE(m.motor.interrumpidos, pregunta && cierra && !sinDisco ? 1 : 0);
        QCOMPARE(m.motor.e.AvisoBase.isEmpty(), !falla && !sinDisco);
        // The notice says the input is not kept, and why.
        QCOMPARE(m.motor.e.AvisoBase.contains(m.Texto("MarcadorEntradasSinDiscoUna").section(QLatin1Char('('), 0, 0)),
                 sinDisco);
    }

    // Another bout in the board's place through the gate (a hand-over, the
    // bracket board, a reset, another area): a decided bout not saved is saved
    // first, else refused with its reason; a bout under way asks, No on Enter,
    // and Yes leaves it interrupted, unless its record cannot be written; the
    // step writes the new bout only when the gate lets it.
    void otroCombate_data()
    {
        QTest::addColumn<bool>("enCurso");
        QTest::addColumn<bool>("pendiente");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<bool>("si");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("permite");
        QTest::newRow("no bout") << false << false << false << true << QString() << true;
        QTest::newRow("bout, Enter") << true << false << false << false << "CombateEnCursoOtro" << false;
        QTest::newRow("bout, left") << true << false << false << true << "CombateEnCursoOtro" << true;
        QTest::newRow("bout, record refused") << true << false << true << true << "CombateEnCursoOtro" << false;
        QTest::newRow("unsaved, saved now") << false << true << false << true << QString() << true;
        QTest::newRow("unsaved, refused") << false << true << true << true << "CombateSinGrabar" << false;
    }
    void otroCombate()
    {
        QFETCH(bool, enCurso);
        QFETCH(bool, pendiente);
        QFETCH(bool, falla);
        QFETCH(bool, si);
        QFETCH(QString, mensaje);
        QFETCH(bool, permite);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.motor.enCurso = enCurso;
        m.motor.pendiente = pendiente;
        m.motor.grabacionFalla = falla;
        m.motor.interrupcionFalla = falla;
        prueba.mensajero().conEnter = !si;
        m.motor.e.CompetidorRojo = QStringLiteral("ROJO 1");
        int pasos = 0;
        QCOMPARE(m.motor.OtroCombate(
                     [&pasos](CombateNuevo& nuevo) {
                         ++pasos;
                         nuevo.PonerCompetidorRojo(QStringLiteral("OTRO"));
                         nuevo.PonerRegistro(7);
                     }),
                 permite);
        // The step, and with it the new bout's writes, only once the bout was let go.
        QCOMPARE(pasos, permite ? 1 : 0);
        QCOMPARE(m.motor.e.CompetidorRojo, permite ? QStringLiteral("OTRO") : QStringLiteral("ROJO 1"));
        QCOMPARE(m.motor.e.Registro, permite ? 7 : 0);
        QCOMPARE(m.motor.reintentos, pendiente ? 1 : 0);
        QCOMPARE(prueba.mensajero().mostrados.size(), mensaje.isEmpty() ? 0 : 1);
        if (!mensaje.isEmpty()) {
            const CajaMensaje& caja = prueba.mensajero().mostrados.first();
            QCOMPARE(caja.texto, ReemplazarMarcas(m.Texto(mensaje.toLatin1().constData())));
            QCOMPARE(caja.botones, pendiente ? Botones::Aceptar : Botones::SiNo);
            if (!pendiente)
                QCOMPARE(caja.porDefecto, Respuesta::No);
        }
        QCOMPARE(m.motor.interrumpidos, enCurso && si && !falla ? 1 : 0);
        QCOMPARE(m.motor.Aviso().isEmpty(), !falla);
    }

    // The station's other board's bout under way on the area: asked about
    // after the board's own, and decided on the state as it is once every
    // question is answered. A bout that board's heartbeat decided and saved
    // under the question stays as it is; when either record cannot be
    // written, neither bout is left.
    void otroMarcadorTrasLaPregunta_data()
    {
        QTest::addColumn<bool>("propioFalla");
        QTest::addColumn<bool>("otroFalla");
        QTest::addColumn<bool>("otroDecidido"); // under the question
        QTest::addColumn<bool>("permite");
        QTest::newRow("both left") << false << false << false << true;
        QTest::newRow("the other decided meanwhile") << false << false << true << true;
        QTest::newRow("the other's record refused") << false << true << false << false;
        QTest::newRow("the own record refused") << true << false << false << false;
    }
    void otroMarcadorTrasLaPregunta()
    {
        QFETCH(bool, propioFalla);
        QFETCH(bool, otroFalla);
        QFETCH(bool, otroDecidido);
        QFETCH(bool, permite);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        MotorDePrueba otro(m.base, m.textos, prueba.mensajero(), m.sonidos, m.sesion, m.tiempo, QStringLiteral("Otro"));
        m.motor.Encender();
        otro.Encender();
        const auto apagar = qScopeGuard([&] {
            otro.Apagar();
            m.motor.Apagar();
        });
        m.motor.e.Area = otro.e.Area = kArea;
        m.motor.enCurso = otro.enCurso = true;
        m.motor.interrupcionFalla = propioFalla;
        otro.interrupcionFalla = otroFalla;
        MensajeroDePrueba& mensajero = prueba.mensajero();
        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si, Respuesta::Si};
        mensajero.alMostrar = [&](const CajaMensaje&) {
            if (otroDecidido && mensajero.mostrados.size() == 2)
                otro.enCurso = false;
        };
        const auto sinEspia = qScopeGuard([&mensajero] { mensajero.alMostrar = nullptr; });
        int pasos = 0;
        QCOMPARE(m.motor.OtroCombate([&pasos](CombateNuevo&) { ++pasos; }), permite);
        QCOMPARE(pasos, permite ? 1 : 0);
        QCOMPARE(mensajero.mostrados.size(), 2);
        QCOMPARE(mensajero.mostrados.at(0).texto, ReemplazarMarcas(m.Texto("CombateEnCursoOtro")));
        QCOMPARE(mensajero.mostrados.at(1).texto,
                 ReemplazarMarcas(m.Texto("OtroMarcadorEnCurso"), {QString::number(kArea)}));
        QCOMPARE(m.motor.interrumpidos, permite ? 1 : 0);
        QCOMPARE(otro.interrumpidos, permite && !otroDecidido ? 1 : 0);
        QCOMPARE(m.motor.enCurso, !permite);
    }

    // Emptying an area's journal never stops halfway: a refusal met between
    // two batches of its deletion leaves every row (and the journal's owner)
    // as it was, whether a new bout is prepared or a round's start empties it.
    void vaciadoEnteroONada_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("preparado");
        for (const char* motor : {"Access", "MySql"})
            for (const bool preparado : {true, false})
                QTest::addRow("%s, %s", motor, preparado ? "a new bout prepared" : "a round's start")
                    << QString::fromLatin1(motor) << preparado;
    }
    void vaciadoEnteroONada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, preparado);
        Mesa m(prueba);
        BaseDatos& base = m.base;
        for (int k = 0; k < 30; ++k)
            DiarioFallos(base).Registrar(m.Fila(1));
        base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco) values ('F100', 2, ?, 1)"),
                      {kArea});
        const qint32 dueno = PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
        ActaMarcador(base).TomarDiario(kArea, dueno);
        // The 28th row, in the second batch of the deletion, cannot be deleted.
        const qint32 negada =
            PrimerValor(base, QStringLiteral("select registro from fallos order by registro limit 1 offset 27")).toInt();
        if (base.datos().motor == QLatin1String("MySql"))
            base.Ejecutar(QStringLiteral("create trigger sin_borrar before delete on fallos for each row "
                                         "begin if old.registro = %1 then signal sqlstate '45000' "
                                         "set message_text = 'refused'; end if; end")
                              .arg(negada));
        else
            base.Ejecutar(QStringLiteral("create trigger sin_borrar before delete on fallos when old.registro = %1 "
                                         "begin select raise(abort, 'refused'); end")
                              .arg(negada));
        bool fallo = false;
        try {
            if (preparado)
                m.motor.PrepararDiario(kArea);
            else
                m.motor.CambiarDiario({kArea, 0, true, {}, {}, [] { return qint32(0); }});
        } catch (const ErrorBase&) {
            fallo = true;
        }
        QVERIFY(fallo);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from fallos where area = ?"), {kArea}).toInt(), 30);
        QCOMPARE(ActaMarcador(base).DiarioDe(kArea), dueno);
        base.Ejecutar(QStringLiteral("drop trigger sin_borrar"));
    }

    // The name dialog corrects a name of the bout on the board between its
    // rounds, never during one; a press on a bout command that a running
    // round turned off says why, and says nothing between rounds.
    void correccionYComandoApagado()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.motor.enCurso = true;
        m.motor.CorregirCompetidor(1, QStringLiteral("OTRO"));
        QVERIFY(m.motor.e.CompetidorRojo.isEmpty());
        m.motor.AvisarComandoEnRound();
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.first().texto, m.Texto("ComandoEnRound"));
        m.motor.enCurso = false;
        m.motor.CorregirCompetidor(2, QStringLiteral("OTRO"));
        QCOMPARE(m.motor.e.CompetidorAzul, QStringLiteral("OTRO"));
        m.motor.AvisarComandoEnRound();
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
    }

    // The timed notice stays its full seconds, measured on the time source,
    // wherever between two beats it was shown; it goes at the first beat after.
    void avisoTemporal_data()
    {
        QTest::addColumn<int>("antesDelLatido"); // ms from the notice to the next beat
        QTest::addColumn<int>("latidos");        // beats that still show it
        QTest::newRow("just before a beat") << 1 << 2;
        QTest::newRow("half way") << 500 << 2;
        QTest::newRow("just after a beat") << 999 << 2;
        QTest::newRow("on a beat") << 1000 << 1;
    }
    void avisoTemporal()
    {
        QFETCH(int, antesDelLatido);
        QFETCH(int, latidos);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Mesa m(prueba);
        m.motor.MostrarAviso(QStringLiteral("Round 1"), 2);
        QVERIFY(m.motor.e.TomVisible);
        m.tiempo.Avanzar(antesDelLatido);
        for (int k = 0; k < latidos; ++k) {
            m.motor.latido().Latir();
            QVERIFY(m.motor.e.TomVisible);
            m.tiempo.Avanzar(1000);
        }
        m.motor.latido().Latir();
        QVERIFY(!m.motor.e.TomVisible);
    }
};

QTEST_GUILESS_MAIN(PruebaMotorMarcador)
#include "tst_motor_marcador.moc"
