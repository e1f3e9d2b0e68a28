// The link between a station running the real scoreboard (sparring, then
// forms) and the tests' MariaDB server turns slow: a relay brings every answer
// of the server 50-100 ms, then 150-300 ms late (a loaded wireless network, a
// VPN), for 20 s of a round and the bout's end. A slow link is no silent one:
// the station goes on writing each press within seconds, once, the window
// goes on (with answers up to 100 ms late it never stalls above half a
// second), the final save goes through, and a notice, if one shows, says the
// server answers slowly. The phones, on a network of their own, go on.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// How long a command may take to answer on a quick link.
constexpr int kRespuestaMando = 2000;
// The longest a station's input may take to reach the journal, and the
// longest the window may stall while answers come up to 100 ms late.
constexpr int kEsperaDiarioLento = 3000;
constexpr int kParadaLenta = 500;

} // namespace

class PruebaRedLenta : public QObject {
    Q_OBJECT

private slots:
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
        hijo.Parada();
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
        const int mayorParada = hijo.Parada();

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

QTEST_MAIN(PruebaRedLenta)
#include "tst_red_lenta.moc"
