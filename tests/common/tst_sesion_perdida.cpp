// A lost connection to a MariaDB server opened again ends the station's lost
// sessions there (the connection's and its probe's), and never a session of
// another client that took its number once the server started again (its
// numbers start again from small ones).
// The restart needs the tests' private server and the command that stops and
// starts it (ZEPLAR_PRUEBA_MYSQL_MANDO, set by scripts/test).

#include "apoyo/BaseDePrueba.h"
#include "apoyo/RelevoTcp.h"
#include "common/DialectoMySql.h"
#include "common/ErrorBase.h"

#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace zeplar;
using zeplar::pruebas::PrimerValor;

namespace {

// Stops ("detener") or starts again ("arrancar") the tests' server.
bool Servidor(const char* accion)
{
    return QProcess::execute(qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO"), {QLatin1String(accion)}) == 0;
}

qint64 Numero(BaseDatos& base)
{
    return PrimerValor(base, QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
}

// Whether the server has a session of that number (0 or 1).
int Viva(BaseDatos& base, qint64 numero)
{
    return PrimerValor(base, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"),
                       {numero})
        .toInt();
}

// The numbers of the server's sessions of the tests' user.
QSet<qint64> Numeros(BaseDatos& base)
{
    QSet<qint64> numeros;
    QSqlQuery filas = base.Ejecutar(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = ?"),
                                    {base.datos().usuario});
    while (filas.next())
        numeros.insert(filas.value(0).toLongLong());
    return numeros;
}

// A session of the tests' user that was not there before; 0 when none.
qint64 Nueva(BaseDatos& base, const QSet<qint64>& antes)
{
    for (const qint64 numero : Numeros(base))
        if (!antes.contains(numero))
            return numero;
    return 0;
}

// A station on the tests' server that reaches it through a relay the test
// can silence, with the test's own connection beside it.
struct EstacionPorRelevo {
    EstacionPorRelevo() : base(prueba.base()), relevo(base.datos()), estacion(mensajero)
    {
        estacion.Conectar(relevo.Datos());
    }
    // The network back by another way: straight to the server.
    void SinRelevo() { estacion.conexion().setPort(base.conexion().port()); }

    pruebas::BaseDePrueba prueba{QStringLiteral("MySql")};
    BaseDatos& base;
    pruebas::RelevoTcp relevo;
    pruebas::MensajeroDePrueba mensajero;
    BaseDatos estacion;
};

// Another client of the same user and database, as a judge's phone is: one
// session of its own.
class Cliente {
public:
    Cliente(const DatosConexion& datos, int cual) : nombre_(QStringLiteral("cliente_%1").arg(cual))
    {
        pruebas::ConexionAlServidor(nombre_, datos, datos.baseDeDatos).open();
    }
    ~Cliente()
    {
        QSqlDatabase::database(nombre_, false).close();
        QSqlDatabase::removeDatabase(nombre_);
    }
    Cliente(const Cliente&) = delete;
    Cliente& operator=(const Cliente&) = delete;

    // Its session's number; 0 when it cannot say.
    qint64 Numero() const
    {
        QSqlQuery consulta(QSqlDatabase::database(nombre_, false));
        return consulta.exec(QStringLiteral("SELECT CONNECTION_ID()")) && consulta.next() ? consulta.value(0).toLongLong()
                                                                                          : 0;
    }

private:
    QString nombre_;
};

// The dialect of a server that answers the question of how long it has run
// with the statement given (the dialect's own when empty).
class DialectoConTiempoActivo : public DialectoMySql {
public:
    explicit DialectoConTiempoActivo(QString sentencia) : sentencia_(std::move(sentencia)) {}

protected:
    QString SentenciaTiempoActivo() const override
    {
        return sentencia_.isEmpty() ? DialectoMySql::SentenciaTiempoActivo() : sentencia_;
    }

private:
    QString sentencia_;
};

} // namespace

class PruebaSesionPerdida : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
    }

    // The session a station lost while the server still holds it (the
    // network went silent) is ended once the station reaches the server anew.
    void perdidaTerminada()
    {
        EstacionPorRelevo r;
        BaseDatos& base = r.base;
        BaseDatos& estacion = r.estacion;
        QVERIFY(estacion.BaseConectada());
        const qint64 perdida = Numero(estacion);

        r.relevo.Retener(true);
        r.SinRelevo();
        QVERIFY(estacion.Reabrir());
        QTRY_COMPARE(Viva(base, perdida), 0);
        QCOMPARE(Viva(base, Numero(base)), 1);
    }

    // While statements are bounded the station asks the server on a
    // logged-in session of its own (its probe). When the network goes silent
    // under it, that session is lost as well, and it is ended the same way
    // once the station reaches the server anew.
    void sondaPerdidaTerminada()
    {
        EstacionPorRelevo r;
        BaseDatos& base = r.base;
        BaseDatos& estacion = r.estacion;
        QVERIFY(estacion.BaseConectada());
        const qint64 perdida = Numero(estacion);
        const QSet<qint64> antes = Numeros(base);
        QVERIFY(antes.contains(perdida));

        qint64 sonda = 0;
        {
            const BaseDatos::EsperasAcotadas acotadas(estacion, std::chrono::milliseconds(150));
            // The probe opens its session on a thread of its own as the first
            // statement starts, and reads what the server calls it; its
            // answer to a later statement's question measures the link.
            QTRY_VERIFY((estacion.Ejecutar(QStringLiteral("select 1")), estacion.VueltaServidor().count() > 0));
            sonda = Nueva(base, antes);
            QVERIFY(sonda != 0);
            r.relevo.Retener(true);
            QVERIFY_THROWS_EXCEPTION(ErrorBase, estacion.Ejecutar(QStringLiteral("select 1")));
        }
        // The network back by another way. The probe's question goes
        // unanswered for a while yet: opened again until its session is
        // handed over.
        r.SinRelevo();
        QTRY_VERIFY_WITH_TIMEOUT(estacion.Reabrir() && Viva(base, sonda) == 0, 15000);
        QTRY_COMPARE(Viva(base, perdida), 0);
        QCOMPARE(Viva(base, Numero(estacion)), 1);
    }

    // Only the lost session is ended: the number must still name the same
    // user, client address and port, and database, on the same server (its
    // start worked out from whole seconds, within two).
    void soloLaPerdida_data()
    {
        QTest::addColumn<int>("desfase"); // seconds added to the server's start as remembered
        QTest::addColumn<QString>("campo"); // the remembered field that differs
        QTest::addColumn<bool>("terminada");
        QTest::newRow("the same session") << 0 << QString() << true;
        QTest::newRow("the start read a second apart") << 1 << QString() << true;
        QTest::newRow("a server started again since") << -60 << QString() << false;
        QTest::newRow("another client port") << 0 << QStringLiteral("cliente") << false;
        QTest::newRow("another user") << 0 << QStringLiteral("usuario") << false;
        QTest::newRow("another database") << 0 << QStringLiteral("base") << false;
    }
    void soloLaPerdida()
    {
        QFETCH(int, desfase);
        QFETCH(QString, campo);
        QFETCH(bool, terminada);
        pruebas::BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos otra(mensajero);
        otra.Conectar(base.datos());
        QVERIFY(otra.BaseConectada());

        SesionServidor recordada = otra.dialecto().Sesion(otra);
        QCOMPARE(recordada.numero, Numero(otra));
        recordada.arranque += desfase;
        const QHash<QString, QString*> campos{
            {QStringLiteral("cliente"), &recordada.cliente},
            {QStringLiteral("usuario"), &recordada.usuario},
            {QStringLiteral("base"), &recordada.base}};
        if (!campo.isEmpty())
            campos.value(campo)->append(u'9');
        base.dialecto().Sesion(base, {recordada});
        QTRY_COMPARE(Viva(base, recordada.numero), terminada ? 0 : 1);
    }

    // The server's identity (its start) is read in a way every server
    // answers; one that cannot be read ends nothing, and the program's log
    // says so both when the session is read and when the lost one is checked.
    void identidadDelServidor_data()
    {
        QTest::addColumn<QString>("sentencia"); // how long the server has run; empty: the dialect's own
        QTest::addColumn<bool>("leida");
        QTest::newRow("the server's own answer") << QString() << true;
        QTest::newRow("a server that refuses the query")
            << QStringLiteral("SELECT VARIABLE_NAME, VARIABLE_VALUE FROM information_schema.ESTADO_RETIRADO "
                              "WHERE VARIABLE_NAME = 'UPTIME'")
            << false;
        QTest::newRow("no such status") << QStringLiteral("SHOW GLOBAL STATUS LIKE 'Ninguno'") << false;
        QTest::newRow("no number of seconds") << QStringLiteral("SELECT 'Uptime', 'desde ayer'") << false;
    }
    void identidadDelServidor()
    {
        QFETCH(QString, sentencia);
        QFETCH(bool, leida);
        pruebas::BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos otra(mensajero);
        otra.Conectar(base.datos());
        QVERIFY(otra.BaseConectada());
        const DialectoConTiempoActivo dialecto(sentencia);

        if (!leida)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("session on the server could not be read")));
        const SesionServidor sesion = dialecto.Sesion(otra);
        if (leida) {
            QCOMPARE(sesion.numero, Numero(otra));
            const qint64 arranque = PrimerValor(base, QStringLiteral("SELECT UNIX_TIMESTAMP() - VARIABLE_VALUE FROM "
                                                                     "information_schema.GLOBAL_STATUS "
                                                                     "WHERE VARIABLE_NAME = 'UPTIME'"))
                                        .toLongLong();
            QVERIFY2(qAbs(sesion.arranque - arranque) <= 2, qPrintable(QStringLiteral("%1 read, %2 on the server")
                                                                         .arg(sesion.arranque)
                                                                         .arg(arranque)));
        } else {
            QCOMPARE(sesion.numero, qint64(0));
        }

        // The session as remembered when it was opened, checked before it is ended.
        const SesionServidor recordada = base.dialecto().Sesion(otra);
        QCOMPARE(recordada.numero, Numero(otra));
        if (!leida) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("session on the server could not be read")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lost session %1 was left")
                                                                      .arg(recordada.numero)));
        }
        dialecto.Sesion(base, {recordada});
        QTRY_COMPARE(Viva(base, recordada.numero), leida ? 0 : 1);
    }

    // After a server restart a station's reopening leaves alone the client
    // the server gave its old number to.
    void otroConSuNumeroTrasReinicio()
    {
        if (qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO").isEmpty())
            QSKIP("No MariaDB server to restart (ZEPLAR_PRUEBA_MYSQL_MANDO is empty); run scripts/test.");
        // Whatever happens, the other tests find the server running.
        bool detenido = false;
        const auto encendido = qScopeGuard([&detenido] {
            if (detenido)
                Servidor("arrancar");
        });
        const auto reiniciar = [&detenido] {
            if (!(detenido = Servidor("detener")) || !Servidor("arrancar"))
                return false;
            detenido = false;
            return true;
        };
        // Started anew, the server's numbers are small: the station's too.
        QVERIFY(reiniciar());
        pruebas::BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& estacion = prueba.base();
        QVERIFY(estacion.BaseConectada());
        const qint64 perdida = Numero(estacion);

        QVERIFY(reiniciar());
        // Clients come until one has the station's old number.
        std::vector<std::unique_ptr<Cliente>> clientes;
        qint64 numero = 0;
        while (numero < perdida && clientes.size() < 100) {
            clientes.push_back(std::make_unique<Cliente>(estacion.datos(), int(clientes.size())));
            numero = clientes.back()->Numero();
            QVERIFY(numero != 0);
        }
        QVERIFY2(numero == perdida, qPrintable(QStringLiteral("the station had %1, the clients reached %2")
                                                   .arg(perdida)
                                                   .arg(numero)));

        QVERIFY_THROWS_EXCEPTION(ErrorBase, Numero(estacion));
        QVERIFY(estacion.Reabrir());
        QCOMPARE(clientes.back()->Numero(), perdida);
        QCOMPARE(Viva(estacion, perdida), 1);
    }
};

QTEST_GUILESS_MAIN(PruebaSesionPerdida)
#include "tst_sesion_perdida.moc"
