#include "apoyo/BaseDePrueba.h"
#include "apoyo/DiscoDePrueba.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/RelevoTcp.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/DialectoAccess.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/TextosIdioma.h"
#include "common/Transaccion.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <future>
#include <memory>
#include <optional>
#include <thread>

using namespace zeplar;
using pruebas::MensajeroDePrueba;

namespace {

// A port on which nothing listens: the server is "down".
const QString kServidorCaido = QStringLiteral("127.0.0.1:1");

const QString kLeerT = QStringLiteral("select n, texto from t where n >= ? order by n");

// The rows of a statement run through its kept preparation, "n texto" each.
QStringList LeerPreparada(BaseDatos& base, const QString& sql, const QVariantList& valores)
{
    QStringList filas;
    base.EjecutarPreparada(sql, valores, [&](QSqlQuery& consulta) {
        while (consulta.next())
            filas << consulta.value(0).toString() + QLatin1Char(' ') + consulta.value(1).toString();
    });
    return filas;
}

} // namespace

class PruebaBaseDatos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8());
    }

    // A missing database is created and opened; the flags say so.
    void conectarCreaLaBase_data() { pruebas::AgregarMotores(); }
    void conectarCreaLaBase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        QVERIFY(!base.BaseRecienCreada());
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
        if (motor == QLatin1String("Access")) {
            QVERIFY(QFileInfo(base.datos().baseDeDatos).isFile());
            // It holds the users' keys: its owner's alone.
            constexpr QFile::Permissions kOtros = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
            QCOMPARE(QFileInfo(base.datos().baseDeDatos).permissions() & kOtros, QFile::Permissions());
        } else
            QCOMPARE(base.ValorAuxiliar().toInt(), 0);
        base.Ejecutar(QStringLiteral("create table t (n int)"));
        QVERIFY(ExisteTabla(base, QStringLiteral("t")));
    }

    // Connecting again to the database that now exists changes nothing in it.
    void conectarDeNuevo_data() { pruebas::AgregarMotores(); }
    void conectarDeNuevo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int)"));
        base.Ejecutar(QStringLiteral("insert into t (n) values (?)"), {7});
        base.ReconectarBase();
        QVERIFY(base.BaseConectada());
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("t")), 1);
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("select n from t where n > 10")), 0);
    }

    // Closing, or a later connect that fails, leaves the base not connected:
    // nothing reads a closed connection as an open one.
    void cerrarOFallarDejaSinConexion_data() { pruebas::AgregarMotores(); }
    void cerrarOFallarDejaSinConexion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const DatosConexion datos = base.datos();
        base.Cerrar();
        QVERIFY(!base.BaseConectada());
        base.ReconectarBase();
        QVERIFY(base.BaseConectada());
        prueba.mensajero().respuestas = {Respuesta::Si};
        base.ConectarMySql(kServidorCaido, QStringLiteral("torneo"), QStringLiteral("u"), QStringLiteral("c"));
        QVERIFY(!base.BaseConectada());
        base.Conectar(datos);
        QVERIFY(base.BaseConectada());
    }

    // A refused database name changes nothing: the connection open before keeps
    // its data and the dialect of its engine, and goes on working.
    void nombreRechazadoConservaConexion_data() { pruebas::AgregarMotores(); }
    void nombreRechazadoConservaConexion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int)"));
        const QString baseAntes = base.datos().baseDeDatos;
        base.ConectarMySql(kServidorCaido, QStringLiteral("torneo`; drop"), QStringLiteral("u"), QStringLiteral("c"));
        QCOMPARE(base.ValorAuxiliar().toInt(), 1);
        base.ConectarSqlServer(kServidorCaido, QStringLiteral("x]; drop"), QStringLiteral("u"), QStringLiteral("c"),
                               QStringLiteral("Sql Server 2008"));
        QCOMPARE(prueba.mensajero().mostrados.size(), 2);
        QVERIFY(prueba.mensajero().mostrados.at(1).texto.contains(QLatin1String("NombreBaseInvalido")));

        QVERIFY(base.BaseConectada());
        QCOMPARE(base.datos().motor, motor);
        QCOMPARE(base.dialecto().Motor(), motor);
        QCOMPARE(base.datos().baseDeDatos, baseAntes);
        base.Ejecutar(QStringLiteral("insert into t (n) values (?)"), {7});
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("t")), 1);
        QVERIFY(ExisteTabla(base, QStringLiteral("t")));
    }

    void archivoEnCarpetaInexistente()
    {
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        base.ConectarAccess(QDir(carpeta_.path()).filePath(QStringLiteral("no/existe/torneo.mdb")), QString());
        QVERIFY(!base.BaseConectada());
        QCOMPARE(mensajero.mostrados.size(), 1);
        QVERIFY(mensajero.mostrados.first().texto.contains(QLatin1String("ArchivoNoCreado")));
    }

    // A file that is not a database is reported and tried a bounded number of
    // times. The message names the file and what the operator can do, in the
    // language of the moment and under the program's title; the driver's words
    // follow.
    void archivoQueNoEsBase_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("consejo");
        QTest::newRow("Spanish") << "Español" << "Atención" << "restaure una copia";
        QTest::newRow("English") << "English" << "Attention" << "restore a copy";
    }
    void archivoQueNoEsBase()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, consejo);
        CopiarAvisos();
        const QString ruta = QDir(carpeta_.path()).filePath(QStringLiteral("texto.mdb"));
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(QByteArray(4096, 'x'));
        archivo.close();
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        sesion.IdiomaActual = idioma;
        const TextosIdioma textos(base, sesion);
        base.PonerTextos(&textos);
        base.ConectarAccess(ruta, QString());
        QVERIFY(!base.BaseConectada());
        QCOMPARE(mensajero.mostrados.size(), BaseDatos::kReintentos);
        const MensajeroDePrueba::Mensaje& aviso = mensajero.mostrados.first();
        QCOMPARE(aviso.titulo, titulo);
        QVERIFY2(aviso.texto.contains(ruta) && aviso.texto.contains(consejo), qPrintable(aviso.texto));
        QVERIFY2(aviso.texto.indexOf(QLatin1String("file is not a database")) > aviso.texto.indexOf(consejo), qPrintable(aviso.texto));
        QCOMPARE(QFileInfo(ruta).size(), 4096);
    }

    // A database that can only be read, and one without room, are told as
    // such, from the engine's own refusal: the file (or the database and its
    // server) and what to do about it, not "try again"; the driver's words follow.
    void soloLecturaYSinEspacio_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("consejo");
        QTest::newRow("Access, read-only file") << "Access" << "lectura" << "solo se puede leer";
        QTest::newRow("Access, full") << "Access" << "lleno" << "está lleno";
        QTest::newRow("MySql, read-only") << "MySql" << "lectura" << "solo para lectura";
    }
    void soloLecturaYSinEspacio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, caso);
        QFETCH(QString, consejo);
        CopiarAvisos();
        BaseDatos& base = prueba.base();
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("Español");
        const TextosIdioma textos(base, sesion);
        base.PonerTextos(&textos);
        base.Ejecutar(QStringLiteral("create table prueba (texto varchar(250))"));
        if (motor == QLatin1String("MySql")) {
            base.Ejecutar(QStringLiteral("set session transaction read only"));
        } else if (caso == QLatin1String("lectura")) {
            QSqlDatabase conexion = base.conexion();
            conexion.close();
            conexion.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(conexion.open());
        } else {
            const int paginas = pruebas::PrimerValor(base, QStringLiteral("pragma page_count")).toInt();
            base.Ejecutar(QStringLiteral("pragma max_page_count = %1").arg(paginas + 1));
        }
        try {
            for (int fila = 0; fila < 1000; ++fila)
                base.Ejecutar(QStringLiteral("insert into prueba (texto) values (?)"), {QString(250, u'x')});
            QFAIL("the database took every row");
        } catch (const ErrorBase& error) {
            base.AvisarError(error.error(), error.clase());
        }
        if (motor == QLatin1String("MySql"))
            base.Ejecutar(QStringLiteral("set session transaction read write"));
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        const QString texto = prueba.mensajero().mostrados.first().texto;
        QVERIFY2(texto.contains(consejo) && texto.contains(base.datos().baseDeDatos), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("Intente de nuevo")), qPrintable(texto));
    }

    // A full disk met by the transaction's COMMIT on the embedded file (the
    // driver keeps only SQLite's message there, not its code) is told as a
    // full disk, as on any other statement; nothing of the transaction stays.
    void discoLlenoAlConfirmar()
    {
        pruebas::BaseDePrueba prueba(QStringLiteral("Access"));
        BaseDatos& base = prueba.base();
        CopiarAvisos();
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("Español");
        const TextosIdioma textos(base, sesion);
        base.PonerTextos(&textos);
        pruebas::DiscoDePrueba disco(base);
        QVERIFY(base.BaseConectada());
        base.Ejecutar(QStringLiteral("create table prueba (texto varchar(250))"));
        {
            Transaccion transaccion(base);
            base.Ejecutar(QStringLiteral("insert into prueba (texto) values (?)"), {QStringLiteral("sin lugar")});
            disco.Llenar(true);
            try {
                transaccion.Confirmar();
                QFAIL("the full disk took the transaction");
            } catch (const ErrorBase& error) {
                QCOMPARE(int(error.clase()), int(ClaseFallo::SinEspacio));
                base.AvisarError(error.error(), error.clase());
            }
            disco.Llenar(false);
        }
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        const QString texto = prueba.mensajero().mostrados.first().texto;
        QVERIFY2(texto.contains(QStringLiteral("está lleno")) && texto.contains(base.datos().baseDeDatos),
                 qPrintable(texto));
        QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select count(*) from prueba")).toInt(), 0);
        // Room again: the next transaction is kept.
        Transaccion otra(base);
        base.Ejecutar(QStringLiteral("insert into prueba (texto) values (?)"), {QStringLiteral("con lugar")});
        otra.Confirmar();
        QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select count(*) from prueba")).toInt(), 1);
    }

    // Server down: "No" tries the same step again, "Yes" hands over to the settings.
    void servidorCaidoNoLuegoSi()
    {
        MensajeroDePrueba mensajero;
        mensajero.respuestas = {Respuesta::No, Respuesta::No, Respuesta::Si};
        BaseDatos base(mensajero);
        base.PonerTituloMensajes(QStringLiteral("Atención"));
        base.ConectarMySql(kServidorCaido, QStringLiteral("torneo"), QStringLiteral("u"), QStringLiteral("c"));
        QCOMPARE(mensajero.mostrados.size(), 3);
        const auto& aviso = mensajero.mostrados.first();
        QCOMPARE(aviso.botones, Botones::SiNoCancelar);
        QCOMPARE(aviso.icono, Icono::Exclamacion);
        QCOMPARE(aviso.titulo, QStringLiteral("Atención"));
        QVERIFY(aviso.texto.contains(QLatin1String("Error01127.0.0.1:1 ")));
        QVERIFY(aviso.texto.endsWith(QLatin1String("Error08")));
        QCOMPARE(base.ValorAuxiliar().toInt(), 1);
        QVERIFY(!base.BaseConectada());
        QVERIFY(!mensajero.terminado);
    }

    void servidorCaidoCancelar()
    {
        MensajeroDePrueba mensajero;
        mensajero.respuestas = {Respuesta::Cancelar};
        BaseDatos base(mensajero);
        base.ConectarMySql(kServidorCaido, QStringLiteral("torneo"), QStringLiteral("u"), QStringLiteral("c"));
        QVERIFY(mensajero.terminado);
        QVERIFY(!base.BaseConectada());
    }

    // A name that could change the statement never reaches the server.
    void nombreDeBaseInvalido()
    {
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        base.ConectarMySql(kServidorCaido, QStringLiteral("torneo`; drop"), QStringLiteral("u"), QStringLiteral("c"));
        QCOMPARE(mensajero.mostrados.size(), 1);
        QVERIFY(mensajero.mostrados.first().texto.contains(QLatin1String("NombreBaseInvalido")));
        QCOMPARE(base.ValorAuxiliar().toInt(), 1);
        QVERIFY(!base.BaseConectada());
    }

    // A wrong password is shown as a refusal, a bounded number of times.
    void claveEquivocada()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        const DatosConexion servidor = pruebas::ServidorMySql();
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        base.ConectarMySql(servidor.servidor, pruebas::NombreBaseUnico(), servidor.usuario,
                           servidor.clave + QStringLiteral("x"));
        QCOMPARE(mensajero.mostrados.size(), BaseDatos::kReintentos);
        QCOMPARE(mensajero.mostrados.first().titulo, QStringLiteral("AccesoDenegado"));
        QVERIFY(mensajero.mostrados.first().texto.contains(QLatin1String("1045")));
        QCOMPARE(base.ValorAuxiliar().toInt(), 1);
        QVERIFY(!base.BaseConectada());
    }

    // Without a server the SQL Server route ends in the question of giving up.
    void sqlServerInalcanzable()
    {
        MensajeroDePrueba mensajero;
        mensajero.respuestas = {Respuesta::No};
        BaseDatos base(mensajero);
        base.ConectarSqlServer(QStringLiteral("127.0.0.1:1"), QStringLiteral("torneo"), QStringLiteral("u"),
                               QStringLiteral("c"), QStringLiteral("Sql Server 2008"));
        QVERIFY(!base.BaseConectada());
        QVERIFY(!mensajero.mostrados.isEmpty());
        QCOMPARE(mensajero.mostrados.last().texto, QStringLiteral("Error10"));
        QCOMPARE(mensajero.mostrados.last().botones, Botones::SiNo);
        QVERIFY(!mensajero.terminado);
    }

    // A kept statement runs again and again with new values, each run giving its
    // own rows; a run from inside its own reader leaves the rows being read as
    // they were.
    void sentenciaPreparada_data() { pruebas::AgregarMotores(); }
    void sentenciaPreparada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int, texto varchar(20))"));
        const QString insertar = QStringLiteral("insert into t (n, texto) values (?, ?)");
        base.EjecutarPreparada(insertar, {1, QStringLiteral("O'Neill")});
        base.EjecutarPreparada(insertar, {2, QVariant()});
        base.EjecutarPreparada(insertar, {3, QStringLiteral("tres")});
        QCOMPARE(LeerPreparada(base, kLeerT, {2}), (QStringList{"2 ", "3 tres"}));
        QCOMPARE(LeerPreparada(base, kLeerT, {1}), (QStringList{"1 O'Neill", "2 ", "3 tres"}));

        QStringList externas;
        QStringList internas;
        base.EjecutarPreparada(kLeerT, {1}, [&](QSqlQuery& consulta) {
            while (consulta.next()) {
                externas << consulta.value(0).toString();
                if (internas.isEmpty())
                    internas = LeerPreparada(base, kLeerT, {3});
            }
        });
        QCOMPARE(externas, (QStringList{"1", "2", "3"}));
        QCOMPARE(internas, QStringList{"3 tres"});
        QCOMPARE(LeerPreparada(base, kLeerT, {3}), QStringList{"3 tres"});
    }

    // A kept statement is let go once read, even when its reader stopped early:
    // the table can be dropped at once on the same connection.
    void preparadaTerminada_data() { pruebas::AgregarMotores(); }
    void preparadaTerminada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int, texto varchar(20))"));
        for (int n = 1; n <= 3; ++n)
            base.Ejecutar(QStringLiteral("insert into t (n, texto) values (?, 'x')"), {n});
        int leidas = 0;
        base.EjecutarPreparada(kLeerT, {1}, [&](QSqlQuery& consulta) { leidas += consulta.next() ? 1 : 0; });
        QCOMPARE(leidas, 1);
        base.Ejecutar(QStringLiteral("drop table t"));
        QVERIFY(!ExisteTabla(base, QStringLiteral("t")));
    }

    // A kept statement is prepared again on a connection opened anew, and
    // after it failed.
    void preparadaTrasReabrirOFallar_data() { pruebas::AgregarMotores(); }
    void preparadaTrasReabrirOFallar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int, texto varchar(20))"));
        base.Ejecutar(QStringLiteral("insert into t (n, texto) values (1, 'uno')"));
        QCOMPARE(LeerPreparada(base, kLeerT, {0}), QStringList{"1 uno"});
        QVERIFY(base.Reabrir());
        QCOMPARE(LeerPreparada(base, kLeerT, {0}), QStringList{"1 uno"});

        base.Ejecutar(QStringLiteral("alter table t rename to t_fuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorBase, LeerPreparada(base, kLeerT, {0}));
        base.Ejecutar(QStringLiteral("alter table t_fuera rename to t"));
        QCOMPARE(LeerPreparada(base, kLeerT, {0}), QStringList{"1 uno"});

        base.Cerrar();
        QVERIFY_THROWS_EXCEPTION(ErrorBase, LeerPreparada(base, kLeerT, {0}));
        base.Conectar(base.datos());
        QCOMPARE(LeerPreparada(base, kLeerT, {0}), QStringList{"1 uno"});
    }

    // A write tells the rows it changed and the key it gave a new row, keeps
    // every kind of value as it was given, and one the database refused is
    // prepared anew: the same statement goes through at its next run.
    void escritura_data() { pruebas::AgregarMotores(); }
    void escritura()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(base.dialecto().AdaptarCreacion(
            QStringLiteral("create table w (texto varchar(40), entero int, grande bigint, real_ double, fecha date, "
                           "momento datetime, datos blob, si_no int, unico int, registro int not null %1 "
                           "PRIMARY KEY)")
                .arg(base.dialecto().TraerAutoincremento())));
        base.Ejecutar(QStringLiteral("create unique index w_unico on w (unico)"));
        const QString insertar = QStringLiteral(
            "insert into w (texto, entero, grande, real_, fecha, momento, datos, si_no, unico) "
            "values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QDate dia(2026, 12, 15);
        const QDateTime momento(dia, QTime(20, 45, 7));
        const BaseDatos::Escrita primera = base.EjecutarEscritura(
            insertar, {QStringLiteral("Ñandú d'Été"), qint16(-7), qint64(5000000000), 2.5, dia, momento,
                       QByteArray("\0\x01\xff", 3), true, 1});
        QCOMPARE(primera.filas, qint64(1));
        const BaseDatos::Escrita segunda =
            base.EjecutarEscritura(insertar, {QString(), QVariant(), QVariant(), QVariant(), QDate(), QDateTime(),
                                              QByteArray(), false, 2});
        QVERIFY(primera.clave.isValid() && segunda.clave.isValid());
        QVERIFY(segunda.clave.toLongLong() > primera.clave.toLongLong());

        QSqlQuery fila = base.Ejecutar(
            QStringLiteral("select texto, entero, grande, real_, fecha, momento, datos, si_no from w "
                           "where registro = ?"),
            {primera.clave});
        QVERIFY(fila.next());
        QCOMPARE(fila.value(0).toString(), QStringLiteral("Ñandú d'Été"));
        QCOMPARE(fila.value(1).toInt(), -7);
        QCOMPARE(fila.value(2).toLongLong(), qint64(5000000000));
        QCOMPARE(fila.value(3).toDouble(), 2.5);
        QCOMPARE(fila.value(4).toDate(), dia);
        QCOMPARE(fila.value(5).toDateTime(), momento);
        QCOMPARE(fila.value(6).toByteArray(), QByteArray("\0\x01\xff", 3));
        QCOMPARE(fila.value(7).toInt(), 1);
        fila = base.Ejecutar(QStringLiteral("select texto, entero, fecha, momento, datos from w where registro = ?"),
                             {segunda.clave});
        QVERIFY(fila.next());
        for (int columna = 0; columna < 5; ++columna)
            QVERIFY2(fila.isNull(columna), qPrintable(QString::number(columna)));

        const QString cambiar = QStringLiteral("update w set entero = ? where unico >= ?");
        QCOMPARE(base.EjecutarEscritura(cambiar, {9, 1}).filas, qint64(2));
        QCOMPARE(base.EjecutarEscritura(cambiar, {9, 5}).filas, qint64(0));

        // The same key twice: refused, and the statement still serves.
        try {
            base.EjecutarEscritura(insertar, {QStringLiteral("otra"), 1, 1, 1.0, dia, momento, QByteArray("x"), false, 1});
            QFAIL("a key given twice was taken");
        } catch (const ErrorBase& error) {
            QCOMPARE(error.clase(), ClaseFallo::Otro);
        }
        QCOMPARE(base.EjecutarEscritura(insertar, {QStringLiteral("otra"), 1, 1, 1.0, dia, momento, QByteArray("x"),
                                                   false, 3})
                     .filas,
                 qint64(1));
        QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select count(*) from w")).toInt(), 3);
    }

    // A write the server ran before takes one round trip: it is not reset on
    // the server before each run, as the Qt driver's own statements are.
    void escrituraSinReinicio()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        pruebas::BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int, texto varchar(20))"));
        const auto orden = [&base](const char* nombre) {
            return pruebas::PrimerValor(base, QStringLiteral("select variable_value from "
                                                             "information_schema.session_status "
                                                             "where variable_name = ?"),
                                        {QString::fromLatin1(nombre)})
                .toLongLong();
        };
        base.EjecutarEscritura(QStringLiteral("insert into t (n, texto) values (?, ?)"), {0, QString()});
        // What reading the count costs by itself.
        const qint64 primera = orden("COM_STMT_RESET");
        const qint64 propias = orden("COM_STMT_RESET") - primera;
        const qint64 antes = orden("COM_STMT_RESET");
        for (int n = 1; n <= 5; ++n)
            base.EjecutarEscritura(QStringLiteral("insert into t (n, texto) values (?, ?)"), {n, QString()});
        QCOMPARE(orden("COM_STMT_RESET") - antes - propias, qint64(0));
        QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select count(*) from t")).toInt(), 6);
    }

    // The server prepares a kept statement once per connection, however often
    // it runs, and again on a connection opened anew.
    void preparadaUnaVezPorConexion()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        pruebas::BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table t (n int, texto varchar(20))"));
        const auto preparaciones = [&base] {
            return pruebas::PrimerValor(base, QStringLiteral("select variable_value from "
                                                             "information_schema.session_status "
                                                             "where variable_name = 'COM_STMT_PREPARE'"))
                .toLongLong();
        };
        // What reading the count costs by itself.
        const qint64 primera = preparaciones();
        const qint64 propias = preparaciones() - primera;
        const auto nuevas = [&](int veces) {
            const qint64 antes = preparaciones();
            for (int n = 1; n <= veces; ++n)
                base.EjecutarPreparada(QStringLiteral("insert into t (n, texto) values (?, ?)"), {n, QString()});
            return preparaciones() - antes - propias;
        };
        QCOMPARE(nuevas(5), 1);
        QCOMPARE(nuevas(5), 0);
        QVERIFY(base.Reabrir());
        QCOMPARE(nuevas(5), 1);
        QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select count(*) from t")).toInt(), 15);
    }

    // Under a bound, a statement the server is still working on (it answers on
    // a session of its own) runs on, up to the longest wait for a busy server;
    // one that runs past that is cut as a lost connection.
    void servidorOcupadoNoEsCaida_data()
    {
        QTest::addColumn<double>("segundos");
        QTest::addColumn<bool>("cortada");
        QTest::newRow("busy for 0.6 s") << 0.6 << false;
        QTest::newRow("busy past the longest wait") << 4.0 << true;
    }
    void servidorOcupadoNoEsCaida()
    {
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QFETCH(double, segundos);
        QFETCH(bool, cortada);
        pruebas::BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        bool fallida = false;
        {
            const BaseDatos::EsperasAcotadas acotadas(base, std::chrono::milliseconds(150));
            try {
                QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select sleep(?)"), {segundos}).toInt(), 0);
            } catch (const ErrorBase& error) {
                fallida = true;
                QCOMPARE(error.clase(), ClaseFallo::General);
            }
        }
        QCOMPARE(fallida, cortada);
        QCOMPARE(base.SentenciasCortadas(), cortada ? 1 : 0);
        QVERIFY(base.SentenciasProlongadas() > 0);
    }

    // What the database itself made a statement wait for (another station's
    // lock, held 70 to 540 ms) is no round trip of the link: the station does
    // not take its server for one on a slow link, and a statement met next by
    // a silent network (on the embedded file, a lock that stays) fails at the
    // bound asked for, not at one widened by those waits (printed).
    void esperaDeLaBaseNoEsEnlace_data() { pruebas::AgregarMotores(); }
    void esperaDeLaBaseNoEsEnlace()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const bool servidor = motor == QLatin1String("MySql");
        base.Ejecutar(QStringLiteral("create table retenida (n integer primary key, texto varchar(20))"));
        base.Ejecutar(QStringLiteral("insert into retenida (n, texto) values (1, 'uno')"));
        const QString escribir = QStringLiteral("update retenida set texto = ? where n = 1");
        // On a server the station goes through a relay that can silence the network.
        std::optional<pruebas::RelevoTcp> relevo;
        if (servidor)
            relevo.emplace(base.datos());
        MensajeroDePrueba mensajero;
        BaseDatos estacion(mensajero);
        estacion.Conectar(relevo ? relevo->Datos() : base.datos());
        QVERIFY(estacion.BaseConectada());
        const std::chrono::milliseconds cota(150);
        const BaseDatos::EsperasAcotadas acotadas(estacion, cota);
        // Another station writes the row and holds it that long.
        const auto retener = [&](std::chrono::milliseconds cuanto) {
            auto tomado = std::make_shared<std::promise<void>>();
            std::future<void> conLock = tomado->get_future();
            auto otra = std::make_unique<pruebas::OtraEstacion>(base.datos(), [=](BaseDatos& suya) {
                Transaccion escritura(suya);
                suya.Ejecutar(escribir, {QStringLiteral("otra")});
                tomado->set_value();
                std::this_thread::sleep_for(cuanto);
                escritura.Confirmar();
            });
            conLock.wait_for(std::chrono::seconds(10));
            return otra;
        };
        // The embedded file's own wait for a lock ends at the bound: shorter holds there.
        for (const int retenido : servidor ? QList<int>{70, 120, 300, 540} : QList<int>{70, 100}) {
            const auto otra = retener(std::chrono::milliseconds(retenido));
            estacion.Ejecutar(escribir, {QStringLiteral("propia")});
            QVERIFY(otra->Terminada(std::chrono::seconds(10)));
            QCOMPARE(otra->Fallo(), QString());
        }
        QVERIFY2(!estacion.EnlaceLento(), qPrintable(QStringLiteral("a round trip of %1 us")
                                                         .arg(estacion.VueltaServidor().count())));

        std::unique_ptr<pruebas::OtraEstacion> otra;
        if (servidor)
            relevo->Retener(true);
        else
            otra = retener(std::chrono::seconds(1));
        QElapsedTimer reloj;
        reloj.start();
        std::optional<ClaseFallo> clase;
        try {
            estacion.Ejecutar(escribir, {QStringLiteral("propia")});
        } catch (const ErrorBase& error) {
            clase = error.clase();
        }
        const qint64 espera = reloj.elapsed();
        qInfo("%s: a statement met %s after %lld ms (bound %lld ms)", qPrintable(motor),
              servidor ? "a silent network" : "a lock that stays", espera, qlonglong(cota.count()));
        QCOMPARE(clase, std::optional<ClaseFallo>(servidor ? ClaseFallo::General : ClaseFallo::Ocupada));
        if (servidor)
            QCOMPARE(estacion.SentenciasCortadas(), 1);
    }

    // The embedded file on a local disk is written ahead through a log, synced
    // at checkpoints only, on every opening of the connection.
    void archivoLocalConRegistroPrevio()
    {
        pruebas::BaseDePrueba prueba(QStringLiteral("Access"));
        BaseDatos& base = prueba.base();
        QVERIFY(base.BaseConectada());
        if (DialectoAccess::SistemaDeRed(QStorageInfo(base.datos().baseDeDatos).fileSystemType()))
            QSKIP("The temporary folder lies on a network file system.");
        const auto ajustes = [&base] {
            return QStringList{pruebas::PrimerValor(base, QStringLiteral("PRAGMA journal_mode")).toString(),
                               pruebas::PrimerValor(base, QStringLiteral("PRAGMA synchronous")).toString()};
        };
        QCOMPARE(ajustes(), (QStringList{"wal", "1"}));
        QVERIFY(base.Reabrir());
        QCOMPARE(ajustes(), (QStringList{"wal", "1"}));
        base.ReconectarBase();
        QCOMPARE(ajustes(), (QStringList{"wal", "1"}));
    }

    void sinConexionLaSentenciaFalla()
    {
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        QVERIFY_THROWS_EXCEPTION(ErrorBase, base.Ejecutar(QStringLiteral("select 1")));
        QVERIFY_THROWS_EXCEPTION(ErrorBase, base.EjecutarPreparada(QStringLiteral("select 1"), {}));
        // A check that fails is told, never taken for an absent table.
        QVERIFY_THROWS_EXCEPTION(ErrorBase, ExisteTabla(base, QStringLiteral("maeare")));
    }

    // A bout a station runs is marked on the engine: another station's
    // connection sees the mark, the station's own does not take it for
    // another's, and it goes when the bout ends, when the connection closes
    // (a station that ended) and comes back when the connection opens again
    // with the bout still under way.
    void marcasDeCombate_data() { pruebas::AgregarMotores(); }
    void marcasDeCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MensajeroDePrueba mensajero;
        BaseDatos estacion(mensajero);
        BaseDatos otra(mensajero);
        for (BaseDatos* base : {&estacion, &otra}) {
            base->Conectar(prueba.base().datos());
            QVERIFY(base->BaseConectada());
        }

        estacion.MarcarCombate(7, true);
        QCOMPARE(estacion.MarcaDe(7).marca, Marca::Tomada);
        QVERIFY(otra.CombateMarcadoPorOtra(7));
        QVERIFY(!otra.CombateMarcadoPorOtra(8));
        QVERIFY(!estacion.CombateMarcadoPorOtra(7));
        // Taking a mark another station holds reads the engine's no.
        otra.MarcarCombate(7, true);
        QCOMPARE(otra.MarcaDe(7).marca, Marca::Ajena);
        estacion.MarcarCombate(7, false);
        QVERIFY(!otra.CombateMarcadoPorOtra(7));
        otra.PonerMarcas();
        QCOMPARE(otra.MarcaDe(7).marca, Marca::Tomada);
        otra.MarcarCombate(7, false);

        // Held without a break, a mark keeps its taking. On a server, a
        // session ended (the connection closed and opened again, or its
        // session killed) let it go for a moment: it is taken anew. The
        // embedded file's side file held it all along.
        estacion.MarcarCombate(7, true);
        const quint64 toma = estacion.MarcaDe(7).toma;
        estacion.PonerMarcas();
        QCOMPARE(estacion.MarcaDe(7).toma, toma);
        const bool servidor = motor == QLatin1String("MySql");
        QVERIFY(estacion.Reabrir());
        QCOMPARE(estacion.MarcaDe(7).marca, Marca::Tomada);
        QCOMPARE(estacion.MarcaDe(7).toma != toma, servidor);
        QVERIFY(otra.CombateMarcadoPorOtra(7));
        if (servidor) {
            const quint64 reabierta = estacion.MarcaDe(7).toma;
            const qint64 sesion = pruebas::PrimerValor(estacion, QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
            otra.Ejecutar(QStringLiteral("KILL CONNECTION %1").arg(sesion));
            QTRY_VERIFY_WITH_TIMEOUT(!otra.CombateMarcadoPorOtra(7), 5000);
            QVERIFY(estacion.Reabrir());
            QCOMPARE(estacion.MarcaDe(7).marca, Marca::Tomada);
            QVERIFY(estacion.MarcaDe(7).toma != reabierta);
            QVERIFY(otra.CombateMarcadoPorOtra(7));
        }
        // A server lets a closed session's locks go once it has handled the
        // disconnection, a moment after the client closed it.
        estacion.Cerrar();
        QTRY_VERIFY_WITH_TIMEOUT(!otra.CombateMarcadoPorOtra(7), 5000);
    }

    // The side file of the embedded file's marks removed while a mark is
    // held: a station that opens the database afterwards sees the mark once
    // its station took it anew, at its next look.
    void marcasSinArchivo()
    {
        pruebas::BaseDePrueba prueba(QStringLiteral("Access"));
        QVERIFY(prueba.base().BaseConectada());
        MensajeroDePrueba mensajero;
        BaseDatos estacion(mensajero);
        estacion.Conectar(prueba.base().datos());
        QVERIFY(estacion.BaseConectada());
        estacion.MarcarCombate(7, true);
        const quint64 toma = estacion.MarcaDe(7).toma;
        QVERIFY(QFile::remove(estacion.datos().baseDeDatos + QStringLiteral("-combates")));
        BaseDatos despues(mensajero);
        despues.Conectar(prueba.base().datos());
        QVERIFY(!despues.CombateMarcadoPorOtra(7));
        estacion.PonerMarcas();
        QCOMPARE(estacion.MarcaDe(7).marca, Marca::Tomada);
        QVERIFY(estacion.MarcaDe(7).toma != toma);
        QVERIFY(despues.CombateMarcadoPorOtra(7));
        QVERIFY(!estacion.CombateMarcadoPorOtra(7));
    }

    // A transaction begun on a connection found closed (lost, not opened
    // again yet) fails as a database that cannot be reached, on every engine,
    // so that a scoreboard tells it by its lasting notice.
    void transaccionSinConexion_data() { pruebas::AgregarMotores(); }
    void transaccionSinConexion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.conexion().close();
        try {
            Transaccion transaccion(base);
            QFAIL("the transaction began");
        } catch (const ErrorBase& error) {
            QCOMPARE(error.clase(), ClaseFallo::General);
        }
        QVERIFY(base.Reabrir());
    }

    // Two stations, each reading then writing its own row in a transaction,
    // the second committing while the first is under way: neither is refused
    // (on the embedded file the second waits for the first).
    void escriturasALaVezNoSeRechazan_data() { pruebas::AgregarMotores(); }
    void escriturasALaVezNoSeRechazan()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table cuenta (area integer primary key, n integer)"));
        base.Ejecutar(QStringLiteral("insert into cuenta (area, n) values (1, 0), (2, 0)"));
        const QString leer = QStringLiteral("select n from cuenta where area = ?");
        const QString escribir = QStringLiteral("update cuenta set n = ? where area = ?");
        {
            Transaccion primera(base);
            const int leido = pruebas::PrimerValor(base, leer, {1}).toInt();
            pruebas::OtraEstacion segunda(base.datos(), [&](BaseDatos& otra) {
                Transaccion suya(otra);
                const int suyo = pruebas::PrimerValor(otra, leer, {2}).toInt();
                otra.Ejecutar(escribir, {suyo + 1, 2});
                suya.Confirmar();
            });
            segunda.Terminada(std::chrono::milliseconds(300));
            base.Ejecutar(escribir, {leido + 1, 1});
            primera.Confirmar();
            QVERIFY(segunda.Terminada(std::chrono::seconds(60)));
            QCOMPARE(segunda.Fallo(), QString());
        }
        QCOMPARE(pruebas::FilasUnidas(base, QStringLiteral("select area, n from cuenta order by area")),
                 (QStringList{"1|1", "2|1"}));
    }

private:
    // The shipped notices file in the program folder, for texts told before a
    // database is open.
    void CopiarAvisos()
    {
        const QString idiomas = QDir(carpeta_.path()).filePath(QStringLiteral("Languages"));
        QDir().mkpath(idiomas);
        QFile::copy(QFINDTESTDATA("../../data/Languages/avisos.csv"),
                    QDir(idiomas).filePath(QStringLiteral("avisos.csv")));
    }

    QTemporaryDir carpeta_;
};

QTEST_GUILESS_MAIN(PruebaBaseDatos)
#include "tst_basedatos.moc"
