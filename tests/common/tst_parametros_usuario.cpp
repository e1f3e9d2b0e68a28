#include "apoyo/BaseDePrueba.h"
#include "apoyo/RelevoTcp.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/ReaperturaBase.h"
#include "common/Transaccion.h"

#include <QtTest/QTest>

#include <functional>

using namespace zeplar;
using zeplar::pruebas::FilasUnidas;
using zeplar::pruebas::PrimerValor;

namespace {

void CrearMovtemp(BaseDatos& base)
{
    base.Ejecutar(base.dialecto().AdaptarCreacion(
        QStringLiteral("create table movtemp (tmpkey varchar(50), tmpdet varchar(255), tmpusr smallint, "
                       "tmpreg int not null %1 primary key)")
            .arg(TraerAutoincremento(base))));
}

int Filas(BaseDatos& base)
{
    return base.ContarFilasConsulta(QStringLiteral("movtemp"));
}

// Loses the connection as the case names it: "cerrada" closes it under the
// program; "cortada" has the server end the session, as a restart or a cut
// network does, from a connection of its own. Any other case keeps it.
void Perder(BaseDatos& base, const QString& fallo)
{
    if (fallo == QLatin1String("cerrada")) {
        base.conexion().close();
    } else if (fallo == QLatin1String("cortada")) {
        // The server's own number of the session: no outside value.
        const qint64 sesion = PrimerValor(base, QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos otra(mensajero);
        otra.Conectar(base.datos());
        QVERIFY(otra.BaseConectada());
        otra.Ejecutar(QStringLiteral("KILL CONNECTION %1").arg(sesion));
    }
}

// A station reaching the tests' MariaDB server through the relay, its
// setting "a" saved as "uno".
struct EstacionPorRelevo {
    EstacionPorRelevo() : relevo((CrearMovtemp(prueba.base()), prueba.base().datos()))
    {
        estacion.Conectar(relevo.Datos());
        if (estacion.BaseConectada())
            GrabarParametroUsuario(estacion, 1, QStringLiteral("a"), QStringLiteral("uno"));
    }

    pruebas::BaseDePrueba prueba{QStringLiteral("MySql")};
    pruebas::RelevoTcp relevo;
    pruebas::MensajeroDePrueba mensajero;
    BaseDatos estacion{mensajero};
};

} // namespace

class PruebaParametrosUsuario : public QObject {
    Q_OBJECT

private slots:
    // A key never written gives the default; the first write adds the station's
    // row, the next ones replace its value in the same row.
    void leerGrabarYReemplazar_data()
    {
        pruebas::AgregarMotores();
    }
    void leerGrabarYReemplazar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        const QString clave = QStringLiteral("Unidad de peso");
        QCOMPARE(LeerParametroUsuario(base, 3, clave, 7), QVariant(7));

        GrabarParametroUsuario(base, 3, clave, 2.5);
        QCOMPARE(Filas(base), 1);
        QCOMPARE(BuscarValor(base, QStringLiteral("tmpusr"), QStringLiteral("movtemp"), QStringLiteral("tmpkey = ?"),
                             QVariant(), {clave})
                     .toInt(),
                 3);
        QCOMPARE(LeerParametroUsuario(base, 3, clave, 7).toString(), QStringLiteral("2.5"));

        GrabarParametroUsuario(base, 3, clave, QStringLiteral("kg"));
        QCOMPARE(Filas(base), 1);
        QCOMPARE(LeerParametroUsuario(base, 3, clave, 7).toString(), QStringLiteral("kg"));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // Station 0 is shared by every station and kept apart from each of them.
    void estacionCeroYPropia_data()
    {
        pruebas::AgregarMotores();
    }
    void estacionCeroYPropia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        const QString clave = QStringLiteral("Activar mensajes");
        GrabarParametroUsuario(base, 0, clave, 1);
        QCOMPARE(LeerParametroUsuario(base, 2, clave, QStringLiteral("no")).toString(), QStringLiteral("no"));
        GrabarParametroUsuario(base, 2, clave, 0);
        QCOMPARE(LeerParametroUsuario(base, 0, clave, QString()).toString(), QStringLiteral("1"));
        QCOMPARE(LeerParametroUsuario(base, 2, clave, QString()).toString(), QStringLiteral("0"));
        QCOMPARE(Filas(base), 2);
    }

    // Keys are plain values (an apostrophe works) and kept to 50 characters: a
    // longer key is found again and written over, never added twice.
    void claves_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("clave");
        const QString larga = QStringLiteral("frmtblbus->") + QString(49, QLatin1Char('x'));
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s apostrofo", motor) << QString::fromLatin1(motor) << QStringLiteral("O'Neill->Filtro");
            QTest::addRow("%s 50", motor) << QString::fromLatin1(motor) << larga.left(50);
            QTest::addRow("%s 60", motor) << QString::fromLatin1(motor) << larga;
        }
    }
    void claves()
    {
        QFETCH(QString, clave);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 1, clave, QStringLiteral("d'Artagnan"));
        GrabarParametroUsuario(base, 1, clave, QStringLiteral("l'autre"));
        QCOMPARE(Filas(base), 1);
        QCOMPARE(LeerParametroUsuario(base, 1, clave, QString()).toString(), QStringLiteral("l'autre"));
        QCOMPARE(BuscarValor(base, QStringLiteral("tmpkey"), QStringLiteral("movtemp"), QStringLiteral("tmpusr = ?"),
                             QVariant(), {1})
                     .toString(),
                 clave.left(50));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // A failure other than a lost connection reaches the caller as ErrorBase,
    // with nothing shown: the table missing, also after the connection was
    // lost and opened again (the step runs once more, not again and again).
    void falloLlegaAlLlamador_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<int>("clase");
        QTest::newRow("Access sin tabla") << "Access" << "sin tabla" << int(ClaseFallo::Otro);
        QTest::newRow("Access cerrada, sin tabla") << "Access" << "cerrada" << int(ClaseFallo::Otro);
        QTest::newRow("MySql sin tabla") << "MySql" << "sin tabla" << int(ClaseFallo::Otro);
        QTest::newRow("MySql cortada, sin tabla") << "MySql" << "cortada" << int(ClaseFallo::Otro);
    }
    void falloLlegaAlLlamador()
    {
        QFETCH(QString, fallo);
        QFETCH(int, clase);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const std::function<void()> pasos[] = {
            [&] { LeerParametroUsuario(base, 1, QStringLiteral("a"), 5); },
            [&] { GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("dos")); },
            [&] { GrabarParametroUsuario(base, 1, QStringLiteral("b"), QStringLiteral("dos")); },
            [&] { BorrarTemporalesFormulario(base, 1, QStringLiteral("frmtblbus")); },
        };
        Perder(base, fallo);
        for (const std::function<void()>& paso : pasos) {
            try {
                paso();
                QFAIL("the step did not throw");
            } catch (const ErrorBase& error) {
                QCOMPARE(int(error.clase()), clase);
            }
        }
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // A read or a write that finds the connection lost (closed under the
    // program, or its session ended by the server as a restart does) opens it
    // again without a word and does its work.
    void reconexionFueraDeTransaccion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("fallo");
        QTest::newRow("Access cerrada") << "Access" << "cerrada";
        QTest::newRow("MySql cerrada") << "MySql" << "cerrada";
        QTest::newRow("MySql cortada") << "MySql" << "cortada";
    }
    void reconexionFueraDeTransaccion()
    {
        QFETCH(QString, fallo);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("uno"));

        Perder(base, fallo);
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("a"), 5).toString(), QStringLiteral("uno"));
        Perder(base, fallo);
        GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("dos"));
        Perder(base, fallo);
        GrabarParametroUsuario(base, 1, QStringLiteral("b"), QStringLiteral("tres"));
        Perder(base, fallo);
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("nunca"), 5), QVariant(5));

        QVERIFY(base.conexion().isOpen());
        QCOMPARE(FilasUnidas(base, QStringLiteral("select tmpkey, tmpdet from movtemp order by tmpkey")),
                 QStringList({"a|dos", "b|tres"}));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // Inside a transaction the lost connection stays lost: the write throws,
    // and neither the transaction's earlier write nor this one reaches the table
    // (reconnecting would have written the second one alone, outside it).
    void sinReconexionEnTransaccion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("fallo");
        QTest::newRow("Access cerrada") << "Access" << "cerrada";
        QTest::newRow("MySql cerrada") << "MySql" << "cerrada";
        QTest::newRow("MySql cortada") << "MySql" << "cortada";
    }
    void sinReconexionEnTransaccion()
    {
        QFETCH(QString, fallo);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        {
            Transaccion transaccion(base);
            GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("dentro"));
            Perder(base, fallo);
            QVERIFY_THROWS_EXCEPTION(ErrorBase,
                                     GrabarParametroUsuario(base, 1, QStringLiteral("b"), QStringLiteral("fuera")));
        }
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
        base.ReconectarBase();
        QCOMPARE(Filas(base), 0);
    }

    // The network to the server goes silent under a bounded read: the read
    // fails as a lost connection and the connection is left as it was (no
    // opening is tried while the server does not answer: it would wait for
    // the whole connect timeout), marked lost for everyone who uses it. Once
    // the network heals, the next read opens it again and reads.
    void sinAperturaSinRespuesta()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        BaseDatos& estacion = r.estacion;
        pruebas::RelevoTcp& relevo = r.relevo;
        const pruebas::MensajeroDePrueba& mensajero = r.mensajero;

        relevo.Retener(true);
        for (int vez = 0; vez < 3; ++vez) {
            const BaseDatos::EsperasAcotadas acotadas(estacion, std::chrono::milliseconds(150));
            try {
                LeerParametroUsuario(estacion, 1, QStringLiteral("a"), 5);
                QFAIL("the read did not throw");
            } catch (const ErrorBase& error) {
                QCOMPARE(error.clase(), ClaseFallo::General);
            }
            QVERIFY(estacion.Reapertura().EnPerdida());
            QVERIFY(estacion.conexion().isOpen());
            QTest::qWait(300);
        }
        relevo.Retener(false);
        QTRY_VERIFY_WITH_TIMEOUT(estacion.Reapertura().Intentar() == ReaperturaBase::Resultado::Abierta, 10000);
        QCOMPARE(LeerParametroUsuario(estacion, 1, QStringLiteral("a"), 5).toString(), QStringLiteral("uno"));
        QVERIFY(mensajero.mostrados.isEmpty());
    }

    // A station came back from a silent network by the server's answer on
    // its question session, with the probe the silence started still unread
    // (it had found the network silent). The connection is lost again (the
    // server ends the session, or its machine is down a moment) while
    // nobody uses it: the first read after the server answers again opens
    // it and reads; the old probe's verdict refuses nothing.
    void sondaDeOtraPerdida_data()
    {
        QTest::addColumn<QString>("perdida");
        QTest::newRow("session ended") << QStringLiteral("sesion");
        QTest::newRow("server down a moment") << QStringLiteral("caido");
    }
    void sondaDeOtraPerdida()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QFETCH(QString, perdida);
        EstacionPorRelevo r;
        QVERIFY(r.estacion.BaseConectada());
        BaseDatos& estacion = r.estacion;
        pruebas::RelevoTcp& relevo = r.relevo;
        const pruebas::MensajeroDePrueba& mensajero = r.mensajero;
        const auto leer = [&estacion] {
            try {
                return LeerParametroUsuario(estacion, 1, QStringLiteral("a"), 5).toString() == QLatin1String("uno");
            } catch (const ErrorBase& error) {
                return false;
            }
        };

        relevo.Retener(true);
        {
            const BaseDatos::EsperasAcotadas acotadas(estacion, std::chrono::milliseconds(150));
            QVERIFY(!leer());
        }
        QCOMPARE(estacion.Reapertura().Intentar(), ReaperturaBase::Resultado::Pendiente);
        // The probe finds the network silent, and nobody reads it.
        QTest::qWait(900);
        relevo.Retener(false);
        QTRY_VERIFY_WITH_TIMEOUT(estacion.ServidorRespondeTrasCorte(), 10000);
        QCOMPARE(estacion.Reapertura().Intentar(), ReaperturaBase::Resultado::Abierta);
        QVERIFY(leer());

        if (perdida == QLatin1String("sesion")) {
            Perder(estacion, QStringLiteral("cortada"));
        } else {
            relevo.Cortar(true);
            QTest::qWait(200);
            relevo.Cortar(false);
        }
        // The read finds the connection lost, opens it again and reads.
        QVERIFY(leer());
        QVERIFY(!estacion.Reapertura().EnPerdida());
        QVERIFY(mensajero.mostrados.isEmpty());
    }

    // Only the station's keys of that window ("name->") go; "_" in a name is no
    // wildcard.
    void borrarTemporales_data()
    {
        pruebas::AgregarMotores();
    }
    void borrarTemporales()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 3, QStringLiteral("frmtblbus->Filtro"), 1);
        GrabarParametroUsuario(base, 3, QStringLiteral("frmtblbus->Orden"), 1);
        GrabarParametroUsuario(base, 4, QStringLiteral("frmtblbus->Filtro"), 1);
        GrabarParametroUsuario(base, 3, QStringLiteral("frmtblbus"), 1);
        BorrarTemporalesFormulario(base, 3, QStringLiteral("frmtblbu_"));
        QCOMPARE(Filas(base), 4);
        BorrarTemporalesFormulario(base, 3, QStringLiteral("frmtblbus"));
        QCOMPARE(Filas(base), 2);
        QCOMPARE(LeerParametroUsuario(base, 4, QStringLiteral("frmtblbus->Filtro"), 0).toInt(), 1);
        QCOMPARE(LeerParametroUsuario(base, 3, QStringLiteral("frmtblbus"), 0).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(PruebaParametrosUsuario)
#include "tst_parametros_usuario.moc"
