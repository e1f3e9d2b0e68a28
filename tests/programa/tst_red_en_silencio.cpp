// The network goes silent under a station running the real scoreboard
// (sparring, then forms): it reaches the tests' MariaDB server through a
// relay that holds every packet, closing nothing, for 5 s and for 60 s during
// a round, as a hall's network fails. The phones, on a network of their own,
// go on, and the operator presses judges' figures at the station. The window
// never stalls above a quarter of a second, no message box comes, the board
// comes back by itself, and every row is in the bout's record once.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The longest the station's window may stall, in milliseconds.
constexpr int kParadaMaxima = 250;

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
        BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        Marcador m = tablero == QLatin1String("lucha") ? Marcador::Lucha() : Marcador::Formas();
        m.rondas = 1;
        PrepararMarcador(base, m);
        base.Ejecutar(QStringLiteral("update maeare set arernd = 1 where arenum = 1"));
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        Telefonos telefonos(base.datos(), m, azar);
        // The station reaches the server through the relay; the phones do not.
        RelevoTcp relevo(base.datos());
        const DatosConexion porRelevo = relevo.Datos();
        Hijo hijo(m, porRelevo, telefonos);
        QVERIFY(hijo.Lanzar());
        hijo.Enviar(QStringLiteral("iniciar"));
        const QString estado = hijo.Esperar({QStringLiteral("HECHO iniciar")});
        QCOMPARE(Hijo::Valor(estado, QStringLiteral("start")), 1);
        const qint32 numero = Hijo::Valor(estado, QStringLiteral("control"));
        telefonos.activos = true;

        const auto cajas = [&hijo] { return hijo.Veces(QStringLiteral("MENSAJE")) + hijo.Veces(QStringLiteral("PREGUNTA")); };
        const auto parada = [&hijo] {
            hijo.Enviar(QStringLiteral("parada"));
            return Hijo::Valor(hijo.Esperar({QStringLiteral("PARADA")}).replace(QLatin1Char(' '), QLatin1Char('=')),
                               QStringLiteral("PARADA"));
        };
        int silencios = 0, pulsadas = 0, mayorParada = 0;
        const int cajasAntes = cajas();
        for (const int segundos : {5, 60}) {
            hijo.Correr(1500);
            parada();
            relevo.Retener(true);
            // The operator presses now and then; each press is taken at once.
            for (int k = 0; k < 4; ++k) {
                hijo.Correr(segundos * 1000 / 5);
                const int juez = int(azar.bounded(m.jueces.size()));
                const qint16 color = qint16(azar.bounded(1, 3));
                hijo.Enviar(QStringLiteral("pulsar %1 %2").arg(juez).arg(color));
                QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO pulsar")}, 2000).isEmpty(), qPrintable(hijo.Historia()));
                telefonos.Contar(m.jueces.at(juez), color);
                ++pulsadas;
            }
            hijo.Correr(segundos * 1000 / 5);
            QVERIFY2(hijo.UltimoAviso() == QLatin1String("AVISO 1"), qPrintable(hijo.Historia()));
            relevo.Retener(false);
            QVERIFY2(!hijo.Esperar({QStringLiteral("AVISO 0")}, 30000).isEmpty(), qPrintable(hijo.Historia()));
            mayorParada = std::max(mayorParada, parada());
            ++silencios;
        }
        hijo.Correr(1500);
        const int cajasDurante = cajas() - cajasAntes;

        telefonos.activos = false;
        telefonos.Detener();
        telefonos.Decidir();
        hijo.Correr(1500);
        hijo.Enviar(QStringLiteral("fin"));
        for (;;) {
            const QString linea = hijo.Esperar({QStringLiteral("HECHO fin"), QStringLiteral("PREGUNTA")});
            QVERIFY2(!linea.isEmpty(), qPrintable(hijo.Historia()));
            if (linea.startsWith(QLatin1String("HECHO")))
                break;
            hijo.Enviar(QStringLiteral("si"));
        }
        QElapsedTimer espera;
        espera.start();
        while (!RegistroDe(base, m, numero).second.startsWith(QLatin1Char('F')) && espera.elapsed() < 30000)
            hijo.Correr(200);
        QVERIFY(hijo.Terminar());

        const Comparacion c = Comparar(base, m, telefonos, numero);
        const qint64 filas = Cuenta(base, QStringLiteral("area = 1"));
        const qint64 dobles = std::max<qint64>(0, filas - telefonos.Total());
        std::printf("R2: %s, seed %u, %d rows (%d pressed at the station)%s\n"
                    "R2: %d outages (%d silent), %d lost, %lld doubled, %d boxes, longest stall %d ms\n",
                    qPrintable(tablero), semilla, telefonos.Total(), pulsadas, qPrintable(c.detalle), silencios,
                    silencios, c.diferencia, dobles, cajasDurante, mayorParada);
        QVERIFY2(c.marca.startsWith(QLatin1Char('F')), qPrintable(c.detalle));
        QCOMPARE(c.diferencia, 0);
        QCOMPARE(filas, qint64(telefonos.Total()));
        QCOMPARE(cajasDurante, 0);
        QVERIFY2(mayorParada <= kParadaMaxima, qPrintable(QString::number(mayorParada)));
    }
};

QTEST_MAIN(PruebaRedEnSilencio)
#include "tst_red_en_silencio.moc"
