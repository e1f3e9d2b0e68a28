// The MariaDB server goes away under a station running the real sparring
// scoreboard: stopped for 5 s and for 60 s during a running round, and at the
// bout's final save, then started again. The board shows the lasting notice,
// reconnects by itself, and the bout's final record equals the fold of every
// row the phones wrote (a phone's row that the stopped server refused is
// tried again until it goes in, and counts only then). Needs the tests'
// private server and the command that stops and starts it
// (ZEPLAR_PRUEBA_MYSQL_MANDO, set by scripts/test).

#include "apoyo_HijoMarcador.h"

#include <QtCore/QScopeGuard>

#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Stops ("detener") or starts again ("arrancar") the tests' server.
bool Servidor(const char* accion)
{
    return QProcess::execute(qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO"), {QLatin1String(accion)}) == 0;
}

} // namespace

class PruebaCaidaServidor : public QObject {
    Q_OBJECT

private slots:
    void caida()
    {
        if (!HayServidorMySql() || qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO").isEmpty())
            QSKIP("No MariaDB server to stop (ZEPLAR_PRUEBA_MYSQL_MANDO is empty); run scripts/test.");
        // Whatever happens, the other tests find the server running.
        bool detenido = false;
        const auto encendido = qScopeGuard([&detenido] {
            if (detenido)
                Servidor("arrancar");
        });
        BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        QVERIFY(base.BaseConectada());
        const Marcador m = PrepararUnRound(base, Marcador::Lucha());
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        Telefonos telefonos(base.datos(), m, azar);
        Hijo hijo(m, base.datos(), telefonos);
        QVERIFY(hijo.Lanzar());
        hijo.Enviar(QStringLiteral("iniciar"));
        const QString estado = hijo.Esperar({QStringLiteral("HECHO iniciar")});
        QCOMPARE(Hijo::Valor(estado, QStringLiteral("start")), 1);
        const qint32 numero = Hijo::Valor(estado, QStringLiteral("control"));
        telefonos.activos = true;

        // While the round runs: the notice while the server is away, gone once it is back.
        int caidas = 0;
        for (const int segundos : {5, 60}) {
            hijo.Correr(1500);
            QVERIFY(detenido = Servidor("detener"));
            hijo.Correr(segundos * 1000);
            QVERIFY2(!hijo.Esperar({QStringLiteral("AVISO 1")}, 5000).isEmpty(), qPrintable(hijo.Historia()));
            QVERIFY(Servidor("arrancar"));
            detenido = false;
            QVERIFY2(!hijo.Esperar({QStringLiteral("AVISO 0")}, 30000).isEmpty(), qPrintable(hijo.Historia()));
            ++caidas;
        }
        hijo.Correr(1500);

        // The bout's end with the server away: nothing is saved then; what is
        // asked is left to the heartbeat, which saves once the server is back.
        telefonos.activos = false;
        telefonos.Decidir();
        QVERIFY(detenido = Servidor("detener"));
        hijo.Enviar(QStringLiteral("fin"));
        for (;;) {
            const QString linea = hijo.Esperar({QStringLiteral("HECHO fin"), QStringLiteral("PREGUNTA")});
            QVERIFY2(!linea.isEmpty(), qPrintable(hijo.Historia()));
            if (linea.startsWith(QLatin1String("HECHO")))
                break;
            hijo.Enviar(QStringLiteral("no"));
        }
        hijo.Correr(3000);
        QVERIFY2(hijo.Vio(QStringLiteral("AVISO 1")), qPrintable(hijo.Historia()));
        QVERIFY(Servidor("arrancar"));
        detenido = false;
        ++caidas;
        QElapsedTimer espera;
        espera.start();
        QString marca;
        while (!marca.startsWith(QLatin1Char('F')) && espera.elapsed() < 60000) {
            // A save that fails again may be tried again at once.
            if (!hijo.Esperar({QStringLiteral("PREGUNTA")}, 500).isEmpty())
                hijo.Enviar(QStringLiteral("si"));
            if (base.Reabrir())
                marca = RegistroDe(base, m, numero).second;
        }
        QVERIFY2(marca.startsWith(QLatin1Char('F')), qPrintable(hijo.Historia()));
        while (hijo.UltimoAviso() != QLatin1String("AVISO 0") && espera.elapsed() < 90000)
            hijo.Correr(100);
        QVERIFY2(hijo.UltimoAviso() == QLatin1String("AVISO 0"), qPrintable(hijo.Historia()));
        QVERIFY(hijo.Terminar());

        const Comparacion c = Comparar(base, m, telefonos, numero);
        std::printf("R2: seed %u, %d rows, %d refused and sent again%s\nR2: %d outages, %d lost\n", semilla,
                    telefonos.Total(), telefonos.rehusadas, qPrintable(c.detalle), caidas, c.diferencia);
        QCOMPARE(c.diferencia, 0);
        QVERIFY2(c.votos, qPrintable(c.detalle));
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), qint64(telefonos.Total()));
    }
};

QTEST_MAIN(PruebaCaidaServidor)
#include "tst_caida_servidor.moc"
