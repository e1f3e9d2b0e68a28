/*
 * Checks that SIGTERM ends the program the way closing its main window does. In the first two
 * tests, a SenalTerminar scoped to the test routes the raised signal to the program's Cerrar;
 * events are then pumped until the messenger reports the end, and the windows, connection and
 * saved geometry are checked. In the last two tests, the real executable runs as a child process
 * with a temporary home and the offscreen platform. Once it holds its lock file, the test calls
 * QProcess::terminate and requires exit code 0, a normal exit, and the lock removed.
 */
#include "../app/apoyo_Estacion.h"
#include "apoyo/CorteDeBase.h"
#include "app/frmiplocal.h"
#include "app/mdimenu.h"
#include "common/SenalTerminar.h"
#include "ui/ContextoVentanas.h"
#include "ui/GeometriaVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QProcess>
#include <QtNetwork/QTcpServer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <csignal>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Stands between the program and the tests' server, passing bytes both ways,
// until it is cut: its port closes and every connection through it drops, as
// when a station loses its server.
class Relevo : public QObject {
public:
    // Listens on localhost. For each accepted client it opens a new socket to anfitrion:puerto and
    // copies whatever either side reads onto the other; a disconnect on one side disconnects the
    // other. Both sockets are children of the relay, so Cortar finds them and they are deleted
    // with it. conexiones counts accepted clients.
    Relevo(const QString& anfitrion, quint16 puerto)
    {
        // No port is given, so the system picks a free one; Direccion reads it back afterwards.
        oyente_.listen(QHostAddress::LocalHost);
        QObject::connect(&oyente_, &QTcpServer::newConnection, this, [this, anfitrion, puerto] {
            while (QTcpSocket* cliente = oyente_.nextPendingConnection()) {
                auto* servidor = new QTcpSocket(this);
                // The accepted socket is reparented so that findChildren in Cortar reaches the
                // client side as well as the server side.
                cliente->setParent(this);
                QObject::connect(cliente, &QTcpSocket::readyRead, servidor, [cliente, servidor] { servidor->write(cliente->readAll()); });
                QObject::connect(servidor, &QTcpSocket::readyRead, cliente, [cliente, servidor] { cliente->write(servidor->readAll()); });
                QObject::connect(servidor, &QTcpSocket::disconnected, cliente, &QTcpSocket::disconnectFromHost);
                QObject::connect(cliente, &QTcpSocket::disconnected, servidor, &QTcpSocket::disconnectFromHost);
                servidor->connectToHost(anfitrion, puerto);
                ++conexiones;
            }
        });
    }
    QString Direccion() const { return QStringLiteral("127.0.0.1:%1").arg(oyente_.serverPort()); }
    void Cortar()
    {
        // The listener closes first so no new connection slips in. abort then drops every socket
        // at once without flushing pending bytes.
        oyente_.close();
        for (QTcpSocket* socket : findChildren<QTcpSocket*>())
            socket->abort();
    }
    int conexiones = 0;

private:
    QTcpServer oyente_;
};

} // namespace

// SIGTERM (the answer Yes to a second copy's question, or the system shutting
// down) ends the program the way closing its main window does.
class PruebaFinPorSenal : public QObject {
    Q_OBJECT

private slots:
    // The windows close and save their place, the connection closes, and the
    // program is asked to end.
    void ventanasCerradas()
    {
        Estacion estacion(QStringLiteral("Access"), QFINDTESTDATA("../../data/Languages"));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), InicioSesion::Ingreso::Aceptado);
        QPointer<mdimenu> principal = mdimenu::Mostrar(estacion.programa);
        QPointer<QWidget> hija = estacion.programa.contexto().Mostrar<frmiplocal>();
        QVERIFY(hija);
        // The position is given in twips and is read back later as 300 and 450.
        Ventana::De(hija)->Marco()->move(TwipsAPixeles(300), TwipsAPixeles(450));

        // The handler lives until the end of the test. The loop below waits at most 100 rounds of
        // 50 ms, about five seconds, for the messenger's terminado flag.
        const SenalTerminar senal([&] { estacion.programa.Cerrar(); });
        QVERIFY(::raise(SIGTERM) == 0);
        for (int vuelta = 0; vuelta < 100 && !estacion.mensajero.terminado; ++vuelta)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(estacion.mensajero.terminado);
        // Closed windows are deleted by deferred delete, which processEvents does not run here.
        // Sending those events explicitly is what lets the QPointers become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isNull());
        QVERIFY(hija.isNull());
        QVERIFY(!estacion.base().BaseConectada());

        // Ending the program disconnected the base, so it is reconnected before the saved geometry
        // can be read.
        estacion.base().ReconectarBase();
        const std::optional<GeometriaGuardada> lugar = estacion.programa.contexto().geometria.Leer(QStringLiteral("frmiplocal"));
        QVERIFY(lugar);
        QCOMPARE(lugar->izquierda, 300);
        QCOMPARE(lugar->arriba, 450);
    }

    // With the database away the end waits on nothing: no window's save shows
    // a box, every window closes and the program is asked to end.
    void sinBase_data() { AgregarMotores(); }
    void sinBase()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, QFINDTESTDATA("../../data/Languages"));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), InicioSesion::Ingreso::Aceptado);
        QPointer<mdimenu> principal = mdimenu::Mostrar(estacion.programa);
        QPointer<QWidget> hija = estacion.programa.contexto().Mostrar<frmiplocal>();
        QVERIFY(hija);
        // Messages shown while logging in are cleared, so the emptiness check afterwards counts
        // only boxes from the end.
        estacion.mensajero.mostrados.clear();

        // The database stays cut while the CorteDeBase object is alive, which covers the whole
        // signal and close.
        const CorteDeBase corte(estacion.base());
        const SenalTerminar senal([&] { estacion.programa.Cerrar(); });
        QVERIFY(::raise(SIGTERM) == 0);
        for (int vuelta = 0; vuelta < 100 && !estacion.mensajero.terminado; ++vuelta)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(estacion.mensajero.terminado);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isNull());
        QVERIFY(hija.isNull());
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
    }

    // The program at its login window loses its server: SIGTERM ends it all
    // the same, normally and at once, and its lock goes with it.
    void programaTerminaSinServidor()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QTemporaryDir carpeta;
        CopiarIdiomas(QFINDTESTDATA("../../data/Languages"), carpeta.path());
        const DatosConexion servidor = ServidorMySql();
        // The server is split at its last colon. For example, "db:3307" gives host "db" and port
        // 3307; with no colon, or only a leading one, the port is 3306.
        const qsizetype dosPuntos = servidor.servidor.lastIndexOf(QLatin1Char(':'));
        Relevo relevo(dosPuntos > 0 ? servidor.servidor.left(dosPuntos) : servidor.servidor,
                      dosPuntos > 0 ? quint16(servidor.servidor.mid(dosPuntos + 1).toUInt()) : quint16(3306));
        // The child process inherits this through systemEnvironment below.
        qputenv("ZEPLAR_HOME", carpeta.path().toUtf8());
        PonerSetup(1, "SqlVersion", QStringLiteral("MySql"));
        // The program reaches its server only through the relay, so Relevo::Cortar cuts the
        // program off while this test's own connection stays direct.
        PonerSetup(1, "servidor", relevo.Direccion());
        const QString nombreBase = NombreBaseUnico();
        PonerSetup(1, "basededatos", nombreBase);
        PonerSetup(1, "usuario", servidor.usuario);
        PonerSetup(1, "ClavedeAcceso", servidor.clave);
        PonerSetup(1, "host", TraerIPLocal());
        PonerSetup(1, "cliente", QStringLiteral("Quorvane"));
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.remove(QStringLiteral("usuario"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(ZEPLAR_EJECUTABLE), {});
        QVERIFY(programa.waitForStarted());
        const QString bloqueo = QDir(carpeta.path()).filePath(QStringLiteral("Zeplar.lock"));
        // Up to its login window, its first tables made through the relay.
        {
            // This direct connection watches the program's progress and drops its database. It
            // bypasses the relay, so it survives the cut.
            QSqlDatabase vista = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("vista"));
            vista.setHostName(dosPuntos > 0 ? servidor.servidor.left(dosPuntos) : servidor.servidor);
            if (dosPuntos > 0)
                vista.setPort(servidor.servidor.mid(dosPuntos + 1).toInt());
            vista.setUserName(servidor.usuario);
            vista.setPassword(servidor.clave);
            QVERIFY(vista.open());
            const auto lista = [&] {
                QSqlQuery consulta(vista);
                consulta.prepare(QStringLiteral("select count(*) from information_schema.tables "
                                                "where table_schema = ? and table_name = 'config'"));
                consulta.addBindValue(nombreBase);
                return consulta.exec() && consulta.next() && consulta.value(0).toInt() == 1;
            };
            // The program counts as at its login window once it holds the lock and has created the
            // config table in its uniquely named database. It gets up to 60 s.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bloqueo) && lista(), 60000);
            QTest::qWait(500);
            // The unique database is dropped here so the run leaves nothing on the server.
            QSqlQuery(vista).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nombreBase);
            vista.close();
        }
        // The connection name is removed only after the block has destroyed vista, so no handle to
        // it remains.
        QSqlDatabase::removeDatabase(QStringLiteral("vista"));
        // The cut comes before terminate, so the program has to end with its server unreachable;
        // it is given 15 s.
        relevo.Cortar();
        programa.terminate();
        QVERIFY(programa.waitForFinished(15000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        // The lock being gone shows that the program's own shutdown ran, rather than a kill.
        QVERIFY(!QFile::exists(bloqueo));
    }

    // The program itself leaves normally, and its lock goes with it.
    void programaTermina()
    {
        QTemporaryDir carpeta;
        CopiarIdiomas(QFINDTESTDATA("../../data/Languages"), carpeta.path());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("ZEPLAR_HOME"), carpeta.path());
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.remove(QStringLiteral("usuario"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(ZEPLAR_EJECUTABLE), {});
        QVERIFY(programa.waitForStarted());
        const QString bloqueo = QDir(carpeta.path()).filePath(QStringLiteral("Zeplar.lock"));
        // With the embedded engine, the database file appears in the home on first start; together
        // with the lock, it marks the login window.
        const QString base = QDir(carpeta.path()).filePath(QStringLiteral("torneo.mdb"));
        // Up to its login window: the lock taken and the database made.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bloqueo) && QFile::exists(base), 60000);
        programa.terminate();
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        QVERIFY(!QFile::exists(bloqueo));
    }
};

QTEST_MAIN(PruebaFinPorSenal)
#include "tst_fin_por_senal.moc"
