#include "apoyo_RondasLucha.h"
#include "combat/CuentaEspera.h"
#include "combat/EstadoLucha.h"
#include "combat/RelojLucha.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A round clock on fake time, recording its messages.
struct Reloj {
    Reloj()
        : reloj(e, tiempo, sonidos, textos, [this](const QString& texto, qint16 segundos) {
              mensajes << QStringLiteral("%1/%2").arg(texto).arg(segundos);
          })
    {
        e.RutadelSistema = QStringLiteral("/datos");
        e.SndFin = QStringLiteral("/estacion/fin.wav");
    }
    // Seconds of running time, in steps of a tenth.
    void Correr(double segundos)
    {
        for (int k = 0; k < qRound(segundos * 10); ++k) {
            tiempo.Avanzar(100);
            reloj.Tic();
        }
    }

    EstadoLucha e;
    TiempoDePrueba tiempo;
    SonidosDePrueba sonidos;
    TextosEspanol textos;
    QStringList mensajes;
    RelojLucha reloj;
};

} // namespace

class PruebaRelojLucha : public QObject {
    Q_OBJECT

private slots:
    // A count-down from 01:00 to its rest at 00:00, with and without the announcement.
    void cuentaRegresiva_data()
    {
        QTest::addColumn<int>("aviso");
        QTest::addColumn<QStringList>("sonidos");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("sndFin");
        QTest::newRow("announced at 00:10")
            << 10 << QStringList{QStringLiteral("tada.mp3"), QStringLiteral("Bounce.wav")}
            << QStringList{QStringLiteral("FALTAN 10 SEGUNDOS/3"), QStringLiteral("TIEMPO CUMPLIDO/4")}
            << QStringLiteral("/datos/Sonidos/Bounce.wav");
        // Still sounding at 00:00: the end sound does not follow.
        QTest::newRow("announced at 00:01")
            << 1 << QStringList{QStringLiteral("tada.mp3")}
            << QStringList{QStringLiteral("FALTA 1 SEGUNDO/3"), QStringLiteral("TIEMPO CUMPLIDO/4")}
            << QStringLiteral("/datos/Sonidos/Bounce.wav");
        QTest::newRow("no announcement") << 0 << QStringList{QStringLiteral("fin.wav")}
                                         << QStringList{QStringLiteral("TIEMPO CUMPLIDO/4")}
                                         << QStringLiteral("/estacion/fin.wav");
        QTest::newRow("a minute is never 00:n") << 60 << QStringList{QStringLiteral("fin.wav")}
                                                << QStringList{QStringLiteral("TIEMPO CUMPLIDO/4")}
                                                << QStringLiteral("/estacion/fin.wav");
    }
    void cuentaRegresiva()
    {
        QFETCH(int, aviso);
        Reloj r;
        r.e.Cuenta = QStringLiteral("R");
        r.e.SegundosAviso = qint16(aviso);
        r.reloj.Poner(60);
        QCOMPARE(r.e.Reloj, QStringLiteral("01:00"));
        r.reloj.Arrancar();
        r.Correr(49.5);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:11"));
        r.Correr(0.5);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:10"));
        r.sonidos.sonando = false; // the announcement has ended by the end of the round
        r.Correr(15);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:00"));
        QCOMPARE(r.e.Cronometro, 0);
        QTEST(r.sonidos.Oidos(), "sonidos");
        QTEST(r.mensajes, "mensajes");
        QTEST(r.e.SndFin, "sndFin");
    }

    // A short announcement still playing at 00:00: the toggle stops it, no end sound follows.
    void avisoSonandoAlFinal()
    {
        Reloj r;
        r.e.SegundosAviso = 1;
        r.reloj.Poner(3);
        r.reloj.Arrancar();
        r.Correr(3);
        QCOMPARE(r.sonidos.Oidos(), QStringList{QStringLiteral("tada.mp3")});
        QCOMPARE(r.sonidos.detenciones, 1);
        QVERIFY(!r.sonidos.sonando);
    }

    // Counting up: the end sound once at the round's duration, the clock goes on;
    // the golden point ("00:00:00") never sounds.
    void cuentaProgresiva_data()
    {
        QTest::addColumn<QString>("duracion");
        QTest::addColumn<int>("sonidos");
        QTest::newRow("round of 5 s") << QStringLiteral("00:00:05") << 1;
        QTest::newRow("golden point") << QStringLiteral("00:00:00") << 0;
    }
    void cuentaProgresiva()
    {
        QFETCH(QString, duracion);
        Reloj r;
        r.e.Cuenta = QStringLiteral("P");
        r.e.Duracion = duracion;
        r.reloj.Poner(0);
        r.reloj.Arrancar();
        r.Correr(12);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:12"));
        QTEST(int(r.sonidos.Oidos().size()), "sonidos");
        QVERIFY(r.mensajes.isEmpty());
    }

    // A pause keeps the fraction of the running second.
    void pausaConservaFraccion()
    {
        Reloj r;
        r.reloj.Poner(60);
        r.reloj.Arrancar();
        r.Correr(1.7);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:59"));
        r.reloj.Detener();
        r.tiempo.Avanzar(5000);
        r.reloj.Tic();
        QCOMPARE(r.e.Reloj, QStringLiteral("00:59"));
        r.reloj.Arrancar();
        QCOMPARE(r.reloj.HastaSiguienteSegundo(), 300);
        r.Correr(0.2);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:59"));
        r.Correr(0.1);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:58"));
    }

    // A timer three seconds late: each second runs once, the value is exact.
    void atascoDeTresSegundos()
    {
        Reloj r;
        r.e.SegundosAviso = 9;
        r.reloj.Poner(10);
        r.reloj.Arrancar();
        r.tiempo.Avanzar(3400);
        QCOMPARE(r.reloj.Tic(), 3);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:07"));
        QCOMPARE(r.sonidos.Oidos(), QStringList{QStringLiteral("tada.mp3")});
        QCOMPARE(r.reloj.Tic(), 0);
        QCOMPARE(r.reloj.HastaSiguienteSegundo(), 600);
    }

    // The last second set while paused: the end follows one second after continuing.
    void ultimoSegundoEnPausa()
    {
        Reloj r;
        r.reloj.Poner(40);
        r.reloj.Arrancar();
        r.Correr(2.5);
        r.reloj.Detener();
        r.reloj.Poner(1, true);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:01"));
        r.tiempo.Avanzar(10000);
        r.reloj.Tic();
        QVERIFY(r.mensajes.isEmpty());
        r.reloj.Arrancar();
        r.Correr(1);
        QCOMPARE(r.e.Reloj, QStringLiteral("00:00"));
        QCOMPARE(r.mensajes, QStringList{QStringLiteral("TIEMPO CUMPLIDO/4")});
    }

    void textos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("segundos");
        QTest::newRow("mm:ss") << QStringLiteral("02:05") << 125;
        QTest::newRow("hh:mm:ss") << QStringLiteral("00:03:07") << 187;
        QTest::newRow("ten minutes") << QStringLiteral("10:00") << 600;
        QTest::newRow("no colon") << QStringLiteral("0300") << 0;
        QTest::newRow("not a number") << QStringLiteral("ab:cd") << 0;
    }
    void textos()
    {
        QFETCH(QString, texto);
        QTEST(SegundosDeTexto(texto), "segundos");
    }

    // The countdown of a wait: the bell at zero, then its button closes; the
    // right button ends it at once; medical time waits after a reset.
    void cuentaEspera()
    {
        TiempoDePrueba tiempo;
        SonidosDePrueba sonidos;
        DatosEspera datos{QStringLiteral("tiempomedico"), 0, 3, 1, 0, QStringLiteral("/s/bell.mp3")};
        CuentaEspera cuenta(tiempo, sonidos, datos);
        cuenta.Arrancar();
        QCOMPARE(cuenta.Reloj(), QStringLiteral("00:03"));
        tiempo.Avanzar(2500);
        QVERIFY(cuenta.Tic());
        QCOMPARE(cuenta.Reloj(), QStringLiteral("00:01"));
        QVERIFY(!cuenta.Pulsar()); // stop
        tiempo.Avanzar(9000);
        QVERIFY(!cuenta.Tic());
        QCOMPARE(cuenta.boton(), CuentaEspera::Boton::Continuar);
        QVERIFY(!cuenta.Pulsar()); // continue
        tiempo.Avanzar(500);
        cuenta.Tic();
        QCOMPARE(cuenta.Reloj(), QStringLiteral("00:00"));
        QCOMPARE(cuenta.boton(), CuentaEspera::Boton::Cerrar);
        QCOMPARE(sonidos.Oidos(), QStringList{QStringLiteral("bell.mp3")});
        cuenta.Reiniciar();
        QCOMPARE(cuenta.Reloj(), QStringLiteral("01:00"));
        QCOMPARE(cuenta.boton(), CuentaEspera::Boton::Cerrar);
        QVERIFY(cuenta.Pulsar()); // closes

        CuentaEspera otra(tiempo, sonidos, datos);
        otra.Arrancar();
        otra.Reiniciar();
        QCOMPARE(otra.boton(), CuentaEspera::Boton::Continuar);
        QVERIFY(!otra.Contando());
        otra.Terminar();
        QCOMPARE(otra.Reloj(), QStringLiteral("00:00"));
        QCOMPARE(otra.boton(), CuentaEspera::Boton::Cerrar);
    }

    // A bell still ringing when the wait ends is stopped instead of rung again.
    void campanaSonando()
    {
        TiempoDePrueba tiempo;
        SonidosDePrueba sonidos;
        CuentaEspera cuenta(tiempo, sonidos, DatosEspera{QStringLiteral("fallo"), 0, 1, 0, 1, QStringLiteral("/s/bell.mp3")});
        cuenta.Arrancar();
        cuenta.Campana();
        tiempo.Avanzar(1000);
        cuenta.Tic();
        QCOMPARE(sonidos.Oidos(), QStringList{QStringLiteral("bell.mp3")});
        QVERIFY(!sonidos.sonando);
    }
};

QTEST_GUILESS_MAIN(PruebaRelojLucha)
#include "tst_reloj_lucha.moc"
