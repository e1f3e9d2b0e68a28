// The network goes silent under a station running the real scoreboard
// (sparring, then forms): it reaches the tests' MariaDB server through a
// relay that holds every packet, closing nothing, as a hall's network fails.
// The phones, on a network of their own, go on. The operator works through
// the silences as in any bout: presses judges' figures, calls medical time
// (sparring), clicks the board back to the front from another window, opens
// the public display, ends a round, meets a silence that began in the rest
// with "start round", and finishes the bout while the network is silent.
// Then the server itself stops and starts again, and the operator starts a
// round the moment it answers. A slow link is no silent one: with every
// answer of the server late, the station goes on writing as the operator
// presses, and the bout's final save goes through. The window never stalls above a quarter of a
// second, no message box comes, a command the database cannot serve is taken
// or refused by the lasting notice alone, the board comes back by itself, the
// start after the server's return starts, and every row is in the bout's
// record once.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The longest the station's window may stall, in milliseconds.
constexpr int kParadaMaxima = 250;
// How long a command may take to answer, silence or not.
constexpr int kRespuestaMando = 2000;
// On a slow link: the longest a station's input may take to reach the journal,
// and the longest the window may stall while answers come up to 100 ms late.
constexpr int kEsperaDiarioLento = 3000;
constexpr int kParadaLenta = 500;

// Stops ("detener") or starts again ("arrancar") the tests' server.
bool Servidor(const char* accion)
{
    return QProcess::execute(qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO"), {QLatin1String(accion)}) == 0;
}

} // namespace

class PruebaRedEnSilencio : public QObject {
    Q_OBJECT

private slots:
    void silencio_data()
    {
        QTest::addColumn<QString>("tablero");
        QTest::newRow("sparring") << QStringLiteral("lucha");
        QTest::newRow("forms") << QStringLiteral("formas");
    }
    void silencio()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QFETCH(QString, tablero);
        const bool lucha = tablero == QLatin1String("lucha");
        BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        const Marcador m = lucha ? Marcador::Lucha() : Marcador::Formas();
        PrepararMarcador(base, m);
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        Telefonos telefonos(base.datos(), m, azar);
        // The station reaches the server through the relay; the phones do not.
        RelevoTcp relevo(base.datos());
        const DatosConexion porRelevo = relevo.Datos();
        // The hall's audience has a screen of its own.
        qputenv("ZEPLAR_HIJO_DOS_PANTALLAS", "1");
        Hijo hijo(m, porRelevo, telefonos);
        QVERIFY(hijo.Lanzar());

        int silencios = 0, mandos = 0, pulsadas = 0, mayorParada = 0;
        bool callado = false;
        // A command, answered in time whatever the network does; its state line.
        const auto mandar = [&](const QString& orden, const QString& respuesta = {}) {
            hijo.Enviar(orden);
            mandos += callado;
            const QString palabra = respuesta.isEmpty() ? orden.section(QLatin1Char(' '), 0, 0) : respuesta;
            return hijo.Esperar({QStringLiteral("HECHO ") + palabra}, kRespuestaMando);
        };
        const auto parada = [&hijo] {
            hijo.Enviar(QStringLiteral("parada"));
            return Hijo::Valor(hijo.Esperar({QStringLiteral("PARADA")}).replace(QLatin1Char(' '), QLatin1Char('=')),
                               QStringLiteral("PARADA"));
        };
        const auto callar = [&](bool callar) {
            if (callar) {
                parada();
                ++silencios;
            } else {
                mayorParada = std::max(mayorParada, parada());
            }
            relevo.Retener(callar);
            callado = callar;
        };
        // The operator presses now and then; each press is taken at once.
        const auto pulsar = [&] {
            const int juez = int(azar.bounded(m.jueces.size()));
            const qint16 color = qint16(azar.bounded(1, 3));
            const bool hecho = !mandar(QStringLiteral("pulsar %1 %2").arg(juez).arg(color)).isEmpty();
            telefonos.Contar(m.jueces.at(juez), color);
            ++pulsadas;
            return hecho;
        };
        // The board comes back by itself: its lasting notice goes.
        const auto volvio = [&hijo] {
            QElapsedTimer espera;
            espera.start();
            while (hijo.UltimoAviso() != QLatin1String("AVISO 0") && espera.elapsed() < 30000)
                hijo.Correr(100);
            return hijo.UltimoAviso() == QLatin1String("AVISO 0");
        };
        const auto cajas = [&hijo] { return hijo.Veces(QStringLiteral("MENSAJE")) + hijo.Veces(QStringLiteral("PREGUNTA")); };
        // The questions the bout asks on purpose, answered as its end wants.
        int preguntas = 0;

        QString estado = mandar(QStringLiteral("iniciar"));
        QCOMPARE(Hijo::Valor(estado, QStringLiteral("start")), 1);
        const qint32 numero = Hijo::Valor(estado, QStringLiteral("control"));
        const int cajasAntes = cajas();
        telefonos.activos = true;

        // Round 1, some seconds of silence: presses, medical time, the board
        // clicked back to the front, the display opened.
        hijo.Correr(1500);
        callar(true);
        for (int k = 0; k < 2; ++k) {
            hijo.Correr(1000);
            QVERIFY2(pulsar(), qPrintable(hijo.Historia()));
        }
        if (lucha) {
            hijo.Enviar(QStringLiteral("medico 1"));
            ++mandos;
            QVERIFY2(!hijo.Esperar({QStringLiteral("MODAL frmcronometro")}, kRespuestaMando).isEmpty(),
                     qPrintable(hijo.Historia()));
            hijo.Correr(1000);
            QVERIFY2(!mandar(QStringLiteral("seguir"), QStringLiteral("medico")).isEmpty(), qPrintable(hijo.Historia()));
        }
        QVERIFY2(Hijo::Valor(mandar(QStringLiteral("activar")), QStringLiteral("activa")) == 1, qPrintable(hijo.Historia()));
        QVERIFY2(Hijo::Valor(mandar(QStringLiteral("pantalla")), QStringLiteral("pantalla")) == 1, qPrintable(hijo.Historia()));
        for (int k = 0; k < 2; ++k) {
            hijo.Correr(500);
            QVERIFY2(pulsar(), qPrintable(hijo.Historia()));
        }
        hijo.Correr(1000);
        QVERIFY2(hijo.UltimoAviso() == QLatin1String("AVISO 1"), qPrintable(hijo.Historia()));
        callar(false);
        QVERIFY2(volvio(), qPrintable(hijo.Historia()));

        // The round ends; a silence begins in the rest, and "start round" meets
        // it first: refused, nothing started. Once the network heals the
        // round starts.
        hijo.Correr(1000);
        if (m.porRonda)
            telefonos.Detener(); // the next round's start empties the forms journal
        // The sparring board's end waits in the rest's countdown until it is over.
        hijo.Enviar(QStringLiteral("fin"));
        QVERIFY2(!hijo.Esperar({m.porRonda ? QStringLiteral("HECHO fin") : QStringLiteral("MODAL frmcronometro")},
                               kRespuestaMando)
                      .isEmpty(),
                 qPrintable(hijo.Historia()));
        callar(true);
        hijo.Correr(1000);
        if (!m.porRonda)
            QVERIFY2(!mandar(QStringLiteral("seguir"), QStringLiteral("fin")).isEmpty(), qPrintable(hijo.Historia()));
        estado = mandar(QStringLiteral("iniciar"));
        QVERIFY2(Hijo::Valor(estado, QStringLiteral("start")) == 0, qPrintable(hijo.Historia()));
        hijo.Correr(1000);
        QVERIFY2(hijo.UltimoAviso() == QLatin1String("AVISO 1"), qPrintable(hijo.Historia()));
        callar(false);
        QVERIFY2(volvio(), qPrintable(hijo.Historia()));
        estado = mandar(QStringLiteral("iniciar"));
        QVERIFY2(Hijo::Valor(estado, QStringLiteral("start")) == 1 && Hijo::Valor(estado, QStringLiteral("ronda")) == 2,
                 qPrintable(hijo.Historia()));
        telefonos.ronda = 2;
        telefonos.activos = true;

        // Round 2, 60 s of silence: presses; at its end the phones stop level
        // and the round's end is pressed: the sparring board takes it (the
        // clock stops, the end is done once the journal can be read), the
        // forms board refuses it (its round goes on).
        hijo.Correr(1500);
        callar(true);
        for (int k = 0; k < 4; ++k) {
            hijo.Correr(60000 / 5);
            QVERIFY2(pulsar(), qPrintable(hijo.Historia()));
        }
        hijo.Correr(60000 / 5 - 2000);
        telefonos.Detener();
        telefonos.Empatar();
        estado = mandar(QStringLiteral("fin"));
        QVERIFY2(!estado.isEmpty(), qPrintable(hijo.Historia()));
        hijo.Correr(2000);
        QVERIFY2(hijo.UltimoAviso() == QLatin1String("AVISO 1"), qPrintable(hijo.Historia()));
        callar(false);

        // The tie is asked about (the sparring board asks from the end it took,
        // the forms board when its end is pressed again); the network goes
        // silent before the answer, so the bout's final save meets the
        // silence: it waits for the heartbeat, asking nothing, and no bout
        // starts meanwhile.
        if (m.porRonda) {
            QVERIFY2(volvio(), qPrintable(hijo.Historia()));
            hijo.Enviar(QStringLiteral("fin"));
        }
        QVERIFY2(!hijo.Esperar({QStringLiteral("PREGUNTA")}, 30000).isEmpty(), qPrintable(hijo.Historia()));
        ++preguntas;
        callar(true);
        hijo.Correr(500);
        hijo.Enviar(m.respuestaEmpate);
        ++mandos;
        if (m.porRonda)
            QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO fin")}, kRespuestaMando).isEmpty(), qPrintable(hijo.Historia()));
        hijo.Correr(1500);
        estado = mandar(QStringLiteral("iniciar"));
        QVERIFY2(Hijo::Valor(estado, QStringLiteral("start")) == 0, qPrintable(hijo.Historia()));
        hijo.Correr(1000);
        QVERIFY2(!RegistroDe(base, m, numero).second.startsWith(QLatin1Char('F')), qPrintable(hijo.Historia()));
        callar(false);
        QElapsedTimer espera;
        espera.start();
        while (!RegistroDe(base, m, numero).second.startsWith(QLatin1Char('F')) && espera.elapsed() < 30000)
            hijo.Correr(200);
        QVERIFY2(volvio(), qPrintable(hijo.Historia()));
        const Comparacion c = Comparar(base, m, telefonos, numero);
        // The journal holds the bout's rows; the forms board's, those of its last round.
        const qint64 esperadas = telefonos.Total(m.porRonda ? qint16(m.rondas) : qint16(0));
        const qint64 filas = Cuenta(base, QStringLiteral("area = 1"));
        const qint64 dobles = std::max<qint64>(0, filas - esperadas);

        // The server stops and starts again: the operator's "start round" the
        // moment it answers starts the next bout, with no box in between.
        int caidas = silencios;
        const bool conMando = !qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO").isEmpty();
        if (conMando) {
            bool detenido = false;
            const auto encendido = qScopeGuard([&detenido] {
                if (detenido)
                    Servidor("arrancar");
            });
            // The saved bout's journal is let go first (as a new day's is): a
            // start deletes what it finds row by row, which takes time in
            // proportion to the rows and is no wait on the network.
            base.Ejecutar(QStringLiteral("delete from fallos where area = 1"));
            hijo.Correr(1000);
            parada();
            QVERIFY(detenido = Servidor("detener"));
            hijo.Correr(2000);
            QVERIFY(Servidor("arrancar"));
            detenido = false;
            ++caidas;
            estado = mandar(QStringLiteral("iniciar"));
            QVERIFY2(Hijo::Valor(estado, QStringLiteral("start")) == 1, qPrintable(hijo.Historia()));
            hijo.Correr(1500);
            mayorParada = std::max(mayorParada, parada());
            // The bout just started is left as it stands when the board closes.
            hijo.Enviar(QStringLiteral("cerrar"));
            QVERIFY2(!hijo.Esperar({QStringLiteral("PREGUNTA")}).isEmpty(), qPrintable(hijo.Historia()));
            ++preguntas;
            hijo.Enviar(QStringLiteral("si"));
            QVERIFY2(Hijo::Valor(hijo.Esperar({QStringLiteral("HECHO cerrar")}), QStringLiteral("abierta")) == 0,
                     qPrintable(hijo.Historia()));
            QVERIFY(base.Reabrir());
        }
        const int cajasDurante = cajas() - cajasAntes - preguntas;
        QVERIFY(hijo.Terminar());

        std::printf("R2: %s, seed %u, %d rows (%d pressed at the station)%s\n"
                    "R2: %d outages (%d silent), %d commands in silence, %d lost, %lld doubled, %d boxes, "
                    "longest stall %d ms\n",
                    qPrintable(tablero), semilla, telefonos.Total(), pulsadas, qPrintable(c.detalle), caidas, silencios,
                    mandos, c.diferencia, dobles, cajasDurante, mayorParada);
        QVERIFY2(c.marca.startsWith(QLatin1Char('F')), qPrintable(c.detalle));
        QCOMPARE(c.diferencia, 0);
        QCOMPARE(filas, esperadas);
        QCOMPARE(cajasDurante, 0);
        QVERIFY2(mayorParada <= kParadaMaxima, qPrintable(QString::number(mayorParada)));
        if (!conMando)
            qWarning("The server's own outage was left out: ZEPLAR_PRUEBA_MYSQL_MANDO is empty (scripts/test sets it).");
    }

    void lento_data()
    {
        QTest::addColumn<QString>("tablero");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        for (const QString& tablero : {QStringLiteral("lucha"), QStringLiteral("formas")}) {
            const char* nombre = tablero == QLatin1String("lucha") ? "sparring" : "forms";
            QTest::addRow("%s 50-100 ms", nombre) << tablero << 50 << 100;
            QTest::addRow("%s 150-300 ms", nombre) << tablero << 150 << 300;
        }
    }
    // Every answer of the server comes late for 20 s of a round, and still
    // when the bout ends: each press reaches the journal within a few
    // seconds, once, the window goes on, the final save goes through, and a
    // notice, if one shows, says the server answers slowly.
    void lento()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QFETCH(QString, tablero);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        // Each command's own statements take their round trips: a slower
        // link answers later.
        const int respuesta = kRespuestaMando + 30 * hasta;
        BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        const Marcador m = PrepararUnRound(base, tablero == QLatin1String("lucha") ? Marcador::Lucha() : Marcador::Formas());
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        Telefonos telefonos(base.datos(), m, azar);
        RelevoTcp relevo(base.datos());
        const DatosConexion porRelevo = relevo.Datos();
        Hijo hijo(m, porRelevo, telefonos);
        QVERIFY(hijo.Lanzar());
        const auto parada = [&hijo] {
            hijo.Enviar(QStringLiteral("parada"));
            return Hijo::Valor(hijo.Esperar({QStringLiteral("PARADA")}).replace(QLatin1Char(' '), QLatin1Char('=')),
                               QStringLiteral("PARADA"));
        };
        // The lasting notice's text whenever it shows, once the link has been
        // slow for a while.
        QStringList avisos;
        const auto leerAvisos = [&] {
            if (hijo.UltimoAviso() != QLatin1String("AVISO 1"))
                return;
            hijo.Enviar(QStringLiteral("aviso"));
            const QString texto = hijo.Esperar({QStringLiteral("TEXTOAVISO")}).mid(11);
            if (!texto.isEmpty() && !avisos.contains(texto))
                avisos << texto;
        };
        const auto cajas = [&hijo] { return hijo.Veces(QStringLiteral("MENSAJE")) + hijo.Veces(QStringLiteral("PREGUNTA")); };

        hijo.Enviar(QStringLiteral("iniciar"));
        const QString estado = hijo.Esperar({QStringLiteral("HECHO iniciar")}, respuesta);
        QCOMPARE(Hijo::Valor(estado, QStringLiteral("start")), 1);
        const qint32 numero = Hijo::Valor(estado, QStringLiteral("control"));
        telefonos.activos = true;
        hijo.Correr(1000);
        // The operator's first press of the bout, on a quick link.
        hijo.Enviar(QStringLiteral("pulsar 0 1"));
        QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO pulsar")}, respuesta).isEmpty(), qPrintable(hijo.Historia()));
        telefonos.Contar(m.jueces.at(0), 1);
        hijo.Correr(500);

        // The link turns slow. One answering more than the bound late at once
        // is first taken for silent (a statement is cut, the connection
        // opened again); from then on the bounds follow the link.
        relevo.Retrasar(std::chrono::milliseconds(desde), std::chrono::milliseconds(hasta));
        hijo.Correr(3000);
        parada();
        QElapsedTimer lento;
        lento.start();
        int pulsadas = 0;
        qint64 mayorEspera = 0;
        while (lento.elapsed() < 20000) {
            // The operator presses; the press is the station's, the phones go on.
            const QString juez = m.jueces.at(int(azar.bounded(m.jueces.size())));
            const qint16 color = qint16(azar.bounded(1, 3));
            hijo.Enviar(QStringLiteral("pulsar %1 %2").arg(m.jueces.indexOf(juez)).arg(color));
            QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO pulsar")}, respuesta).isEmpty(), qPrintable(hijo.Historia()));
            telefonos.Contar(juez, color);
            ++pulsadas;
            // In once every row of that judge and side is: the phones' are
            // counted as they go in, the station's as they are pressed.
            QElapsedTimer espera;
            espera.start();
            const auto dentro = [&] {
                return Cuenta(base, QStringLiteral("area = 1 and juez = ? and color = ?"), {juez, color}) >=
                       telefonos.Filas(juez, color);
            };
            while (!dentro() && espera.elapsed() < 15000)
                hijo.Correr(50);
            QVERIFY2(dentro(), qPrintable(hijo.Historia()));
            mayorEspera = std::max(mayorEspera, espera.elapsed());
            leerAvisos();
            hijo.Correr(int(azar.bounded(800, 1500)));
        }
        const int mayorParada = parada();

        // The bout ends on the slow link: decided, saved.
        telefonos.Detener();
        telefonos.Decidir();
        hijo.Enviar(QStringLiteral("fin"));
        const QString linea = hijo.Esperar({QStringLiteral("HECHO fin"), QStringLiteral("PREGUNTA")}, respuesta);
        QVERIFY2(!linea.isEmpty(), qPrintable(hijo.Historia()));
        int preguntas = 0;
        if (linea.startsWith(QLatin1String("PREGUNTA"))) {
            ++preguntas;
            hijo.Enviar(m.respuestaEmpate);
            QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO fin")}, respuesta).isEmpty(), qPrintable(hijo.Historia()));
        }
        QElapsedTimer guardado;
        guardado.start();
        while (!RegistroDe(base, m, numero).second.startsWith(QLatin1Char('F')) && guardado.elapsed() < 15000) {
            hijo.Correr(100);
            leerAvisos();
        }
        const qint64 esperaGuardado = guardado.elapsed();
        relevo.Retrasar(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        const int cajasDurante = cajas() - preguntas;
        QVERIFY(hijo.Terminar());

        const Comparacion c = Comparar(base, m, telefonos, numero);
        const qint64 filas = Cuenta(base, QStringLiteral("area = 1"));
        const qint64 dobles = std::max<qint64>(0, filas - telefonos.Total());
        std::printf("R2: slow link %d-%d ms, %d inputs, %d lost, %lld doubled, longest wait to the journal %.1f s, "
                    "longest stall %d ms (%s; final save %.1f s, %lld notice texts, seed %u)\n",
                    desde, hasta, pulsadas, c.diferencia, dobles, double(mayorEspera) / 1000, mayorParada,
                    tablero == QLatin1String("lucha") ? "sparring" : "forms", double(esperaGuardado) / 1000,
                    qlonglong(avisos.size()), semilla);
        QVERIFY2(c.marca.startsWith(QLatin1Char('F')), qPrintable(c.detalle + QLatin1Char('\n') + hijo.Historia()));
        QCOMPARE(c.diferencia, 0);
        QCOMPARE(filas, qint64(telefonos.Total()));
        QCOMPARE(cajasDurante, 0);
        QVERIFY2(mayorEspera <= kEsperaDiarioLento, qPrintable(QString::number(mayorEspera)));
        if (hasta <= 100)
            QVERIFY2(mayorParada <= kParadaLenta, qPrintable(QString::number(mayorParada)));
        for (const QString& aviso : avisos)
            QVERIFY2(aviso.contains(QLatin1String("lentitud")), qPrintable(avisos.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PruebaRedEnSilencio)
#include "tst_red_en_silencio.moc"
