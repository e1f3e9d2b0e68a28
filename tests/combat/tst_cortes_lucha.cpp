// A station killed (SIGKILL) at random moments of a bout, started again each
// time, loses nothing: every input it had written and every phone row sent
// meanwhile stay in the journal, the counters after going on equal a full fold
// of the journal, and the bout ends in its own row. The number of kills comes
// from ZEPLAR_CORTES (5 by default), the seed from ZEPLAR_SEMILLA (random).

#include "apoyo_MesaLucha.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Inputs a run makes before it is killed: at most this many.
constexpr int kTramo = 25;

QByteArray Leer(const QString& archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PruebaCortesLucha : public QObject {
    Q_OBJECT

private slots:
    void cortes_data() { AgregarMotores(); }
    void cortes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        mesa.Area(QStringLiteral("arekjl = 3, areju1 = '1', areju2 = '2', areju3 = '3', arenj1 = 'A', arenj2 = 'B', "
                                 "arenj3 = 'C', arernd = 1, arerde = 0, arefpo = 0, areffa = 0"));
        BaseDatos& base = mesa.base;
        const int cortes = qEnvironmentVariableIsSet("ZEPLAR_CORTES") ? qEnvironmentVariableIntValue("ZEPLAR_CORTES") : 5;
        const quint32 semilla = qEnvironmentVariableIsSet("ZEPLAR_SEMILLA")
                                    ? quint32(qEnvironmentVariableIntValue("ZEPLAR_SEMILLA"))
                                    : QRandomGenerator::global()->generate();
        QRandomGenerator azar(semilla);
        QTemporaryDir carpeta;
        const QString registro = carpeta.filePath(QStringLiteral("hijo.log"));
        const DatosConexion& datos = base.datos();
        const QString hijo = QCoreApplication::applicationDirPath() + QStringLiteral("/combat_hijo_lucha");
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("ZEPLAR_HIJO_CLAVE"), datos.clave);
        const auto lanzar = [&](QProcess& proceso) {
            proceso.setProcessEnvironment(entorno);
            proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            proceso.start(hijo, {datos.motor, datos.servidor, datos.baseDeDatos, datos.usuario, registro,
                                 QString::number(kTramo * (cortes + 1))});
            QVERIFY2(proceso.waitForStarted(), qPrintable(proceso.errorString()));
        };

        int telefono = 0, hechos = 0;
        QStringList momentos;
        QElapsedTimer reloj;
        reloj.start();
        while (!Leer(registro).contains("\nEND\n")) {
            QProcess proceso;
            lanzar(proceso);
            // Kill it at a random moment of the bout (after a random number of its
            // inputs, and a random few milliseconds more), a fixed number of times.
            const int antes = int(Leer(registro).count("IN "));
            const int objetivo = hechos < cortes ? int(azar.bounded(1, kTramo + 1)) : -1;
            const int demora = int(azar.bounded(0, 30));
            QElapsedTimer vida;
            vida.start();
            while (proceso.state() != QProcess::NotRunning) {
                if (objetivo > 0 && Leer(registro).count("IN ") >= antes + objetivo) {
                    QThread::msleep(demora);
                    proceso.kill();
                    proceso.waitForFinished();
                    momentos << QString::number(vida.elapsed());
                    ++hechos;
                    break;
                }
                // The phones write once the bout has inputs (its journal is then its own).
                const QByteArray hasta = Leer(registro);
                if (hasta.contains("IN ") && !hasta.contains("ENDING") && azar.bounded(4) == 0) {
                    FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("3"), qint16(azar.bounded(1, 3)), 1);
                    ++telefono;
                }
                proceso.waitForFinished(20);
            }
            QVERIFY2(reloj.elapsed() < 120000, "the bout did not end");
            if (proceso.exitStatus() == QProcess::NormalExit)
                QCOMPARE(proceso.exitCode(), 0);
        }

        const QByteArray log = Leer(registro);
        const QList<QByteArray> lineas = log.split('\n');
        const qint32 numero = lineas.first().split(' ').value(1).toInt();
        QVERIFY(numero > 0);
        int recuperados = 0;
        QHash<QByteArray, int> anotadas;
        for (const QByteArray& linea : lineas) {
            if (linea.startsWith("RECOVERED")) {
                ++recuperados;
                QCOMPARE(linea.split(' ').value(1).toInt(), numero);
            }
            if (linea.startsWith("IN "))
                ++anotadas[linea.mid(3)];
        }
        int perdidas = 0;
        for (auto it = anotadas.cbegin(); it != anotadas.cend(); ++it) {
            const QList<QByteArray> partes = it.key().split(' ');
            const int filas = int(Cuenta(base, QStringLiteral("juez = ? and color = ? and area = 1"),
                                         {QString::fromLatin1(partes[0]), partes[1].toInt()}));
            perdidas += qMax(0, it.value() - filas);
        }
        perdidas += qMax(0, telefono - int(Cuenta(base, QStringLiteral("juez = '3' and area = 1"))));

        // The record's figures equal a full fold of the journal.
        const QVariant filas = PrimerValor(base, QStringLiteral("select count(*) from movcom where comnco = ?"), {numero});
        QCOMPARE(filas.toInt(), 1);
        const auto columna = [&](const char* nombre) {
            return PrimerValor(base, QStringLiteral("select ") + QLatin1String(nombre) +
                                         QStringLiteral(" from movcom where comnco = ?"),
                               {numero});
        };
        QCOMPARE(columna("comrec").toString(), QStringLiteral("F100"));
        for (int juez = 1; juez <= 3; ++juez)
            for (int color = 1; color <= 2; ++color) {
                const qint64 suma = PrimerValor(base,
                                                QStringLiteral("select coalesce(sum(puntos), 0) from fallos where "
                                                               "juez = ? and color = ? and area = 1"),
                                                {QString::number(juez), color})
                                        .toLongLong();
                const QString campo = QStringLiteral("comp%1%2").arg(color == 1 ? 'r' : 'a').arg(juez);
                QCOMPARE(columna(campo.toLatin1().constData()).toLongLong(), suma);
            }
        std::printf("R1 (%s): seed %u, kills at %s ms, rows %lld (phones %d)\nR1: %d kills, %d recovered, %d lost\n",
                    qPrintable(datos.motor), semilla, qPrintable(momentos.join(QLatin1Char(','))),
                    Cuenta(base, QStringLiteral("area = 1")), telefono, hechos, recuperados, perdidas);
        QCOMPARE(perdidas, 0);
        QCOMPARE(hechos, cortes);
    }
};

QTEST_MAIN(PruebaCortesLucha)
#include "tst_cortes_lucha.moc"
