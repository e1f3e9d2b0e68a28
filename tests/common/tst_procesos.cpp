#include "common/Procesos.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace zeplar;

class PruebaProcesos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta_.isValid());
        durmiente_ = Copiar(QStringLiteral("/bin/sleep"), QStringLiteral("durmiente"));
        terco_ = Copiar(QStringLiteral("/bin/sh"), QStringLiteral("terco"));
    }

    // Found by the exact file name; the later of two copies is the one found and
    // the only one TerminarProceso ends; FinalizarProcesoPorNombre ends the rest.
    void buscarYTerminar()
    {
        const QString nombre = QFileInfo(durmiente_).fileName();
        auto primero = Iniciar(durmiente_, {QStringLiteral("300")});
        auto segundo = Iniciar(durmiente_, {QStringLiteral("300")});
        QVERIFY(ProcesoEnEjecucion(nombre));
        QCOMPARE(BuscarProceso(nombre), qint32(std::max(primero->processId(), segundo->processId())));
        QCOMPARE(BuscarProceso(nombre.toUpper()), 0);
        QCOMPARE(BuscarProceso(nombre.chopped(4)), 0); // without its ".bin"
        QCOMPARE(BuscarProceso(durmiente_), 0);        // a path is no name

        QProcess* ultimo = primero->processId() > segundo->processId() ? primero.get() : segundo.get();
        QProcess* otro = ultimo == primero.get() ? segundo.get() : primero.get();
        TerminarProceso(nombre);
        QVERIFY(ultimo->waitForFinished());
        QCOMPARE(otro->state(), QProcess::Running);

        QVERIFY(FinalizarProcesoPorNombre(nombre));
        QVERIFY(otro->waitForFinished());
        QVERIFY(!ProcesoEnEjecucion(nombre));
        QCOMPARE(BuscarProceso(nombre), 0);
        QVERIFY(!FinalizarProcesoPorNombre(nombre));
        TerminarProceso(nombre); // nothing to end, nothing said
    }

    // A program that ignores the request to end is ended all the same.
    void terminaAunqueSeResista()
    {
        auto proceso = Iniciar(terco_, {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo listo; read linea")});
        QVERIFY(proceso->waitForReadyRead()); // the request to end is ignored from here on
        QVERIFY(FinalizarProcesoPorNombre(QFileInfo(terco_).fileName()));
        QVERIFY(proceso->waitForFinished());
        QCOMPARE(proceso->exitStatus(), QProcess::CrashExit);
    }

    // Ending "the other copies" of this program leaves this one running.
    void esteProcesoSigue()
    {
        const QString propio = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(ProcesoEnEjecucion(propio));
        QCOMPARE(BuscarProceso(propio), qint32(QCoreApplication::applicationPid()));
        QVERIFY(!FinalizarProcesoPorNombre(propio));
    }

private:
    // A copy of a system program under a name no other process has.
    QString Copiar(const QString& origen, const QString& base)
    {
        const QString destino = carpeta_.filePath(
            QStringLiteral("%1_%2.bin").arg(base).arg(QCoreApplication::applicationPid()));
        if (!QFile::copy(origen, destino))
            return {};
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return destino;
    }

    std::unique_ptr<QProcess> Iniciar(const QString& programa, const QStringList& argumentos)
    {
        auto proceso = std::make_unique<QProcess>();
        proceso->start(programa, argumentos);
        if (!proceso->waitForStarted())
            qFatal("could not start %s", qPrintable(programa));
        return proceso;
    }

    QTemporaryDir carpeta_;
    QString durmiente_;
    QString terco_;
};

QTEST_GUILESS_MAIN(PruebaProcesos)
#include "tst_procesos.moc"
