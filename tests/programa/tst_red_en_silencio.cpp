// The network goes silent under a station running the real scoreboard
// (sparring, then forms): it reaches the tests' MariaDB server through a
// relay that holds every packet, closing nothing, as a hall's network fails.
// The phones, on a network of their own, go on. The operator works through
// the silences as in any bout: presses judges' figures, calls medical time
// (sparring), clicks the board back to the front from another window, opens
// the public display, ends a round, meets a silence that began in the rest
// with "start round", and finishes the bout while the network is silent.
// A last short silence meets "start round" on the idle board and heals a
// moment after the probe it started found the network silent. Then the
// server itself stops and starts again, and the operator starts a round the
// moment it answers. The window never freezes, no message box comes, a
// command the database cannot serve is taken or refused by the lasting
// notice alone, the board comes back by itself, the start after the
// server's return starts, and every row is in the bout's record once.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A window frozen, in milliseconds: an opening over the silent network would
// hold it for the client's whole connect timeout. What a busy machine adds
// to a stall stays well below; the longest stall is printed.
constexpr int kParadaMaxima = 5000;
// How long a command may take to answer, silence or not.
constexpr int kRespuestaMando = 2000;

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
        const auto callar = [&](bool callar) {
            if (callar) {
                hijo.Parada();
                ++silencios;
            } else {
                mayorParada = std::max(mayorParada, hijo.Parada());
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
        // moment it answers starts the next bout, with no box in between,
        // also after a silence whose probe nobody read (the board came back
        // by the server's answer since the cut).
        int caidas = silencios;
        const bool conMando = !qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO").isEmpty();
        if (conMando) {
            callar(true);
            hijo.Correr(1000);
            estado = mandar(QStringLiteral("iniciar"));
            QVERIFY2(Hijo::Valor(estado, QStringLiteral("start")) == 0, qPrintable(hijo.Historia()));
            hijo.Correr(700);
            callar(false);
            QVERIFY2(volvio(), qPrintable(hijo.Historia()));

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
            hijo.Parada();
            QVERIFY(detenido = Servidor("detener"));
            hijo.Correr(2000);
            QVERIFY(Servidor("arrancar"));
            detenido = false;
            ++caidas;
            estado = mandar(QStringLiteral("iniciar"));
            const bool iniciada = Hijo::Valor(estado, QStringLiteral("start")) == 1;
            std::printf("R2: first start after a server restart, 1 stations after a silence, %d of 1 started\n",
                        int(iniciada));
            QVERIFY2(iniciada, qPrintable(hijo.Historia()));
            hijo.Correr(1500);
            mayorParada = std::max(mayorParada, hijo.Parada());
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
};

QTEST_MAIN(PruebaRedEnSilencio)
#include "tst_red_en_silencio.moc"
