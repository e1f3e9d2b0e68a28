/*
 * Checks, engine by engine, the SQL text that each database dialect produces and how it sorts
 * driver errors, using Qt Test's data-driven slots. Each `_data` slot fills a table of rows, and
 * Qt Test then runs the slot of the same name once per row, reading the row back with QFETCH.
 * Every case gets its dialect object from `Dialecto::Para` by engine name and only compares
 * strings, lists or enum values, so no connection is opened. The one piece of shared state is the
 * environment variable set in `initTestCase`, which points at a temporary directory owned by the
 * test object.
 */
#include "common/AjustesPrograma.h"
#include "common/BaseDatos.h"
#include "common/Dialecto.h"
#include "common/DialectoAccess.h"
#include "common/DialectoSqlServer.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <stdexcept>

using namespace zeplar;

// Holds one temporary directory for the whole run; every other check builds its own dialects and
// shares nothing else.
class PruebaDialectos : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls `initTestCase` before any other slot, so ZEPLAR_HOME already points at the
    // empty temporary directory when the settings reads in `nombreConexionSqlServer` run.
    void initTestCase() { qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8()); }

    // The expected outputs are fully lower-cased; an integer type, whatever its width, followed by
    // `not null AUTOINCREMENT PRIMARY KEY` collapses to `autoincrement primary key`.
    void adaptarSqlAccess_data()
    {
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<QString>("esperada");
        // Only the key column changes: `tmpreg bigint not null AUTOINCREMENT PRIMARY KEY` becomes
        // `tmpreg autoincrement primary key`, while the varchar and smallint columns are only
        // lower-cased.
        QTest::newRow("bigint key") << "create table movtemp (tmpkey varchar(50), tmpdet varchar(255), tmpusr smallint, "
                                       "tmpreg bigint not null AUTOINCREMENT PRIMARY KEY)"
                                    << "create table movtemp (tmpkey varchar(50), tmpdet varchar(255), tmpusr smallint, "
                                       "tmpreg autoincrement primary key)";
        QTest::newRow("smallInt key") << "create table x (registro smallInt not null AUTOINCREMENT PRIMARY KEY)"
                                      << "create table x (registro autoincrement primary key)";
        QTest::newRow("int key first") << "create table maeesc (esccod int not null AUTOINCREMENT PRIMARY KEY, escnom varchar(50))"
                                       << "create table maeesc (esccod autoincrement primary key, escnom varchar(50))";
        // A `bigint` that is not a key becomes `long`, and a column named `password` becomes
        // `password1`; the varchar type after it is kept.
        QTest::newRow("plain bigint and password") << "create table m (ancho bigint, password varchar(10))"
                                                   << "create table m (ancho long, password1 varchar(10))";
        // A key without AUTOINCREMENT keeps `not null primary key` and is only lower-cased.
        QTest::newRow("text key only lower-cased") << "CREATE TABLE sec_users ( login varchar(255) NOT NULL PRIMARY KEY, pswd varchar(32))"
                                                   << "create table sec_users ( login varchar(255) not null primary key, pswd varchar(32))";
    }
    void adaptarSqlAccess()
    {
        QFETCH(QString, sentencia);
        QFETCH(QString, esperada);
        QCOMPARE(DialectoAccess::AdaptarSqlAccess(sentencia), esperada);
    }

    void creacionPorMotor_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("esperada");
        const QString comun = QStringLiteral("create table t (nombre varchar(50), registro smallInt not null %1 PRIMARY KEY)");
        // The Access route expects the embedded file's form: varchar columns gain `collate
        // nocase`, and the smallInt key becomes `integer primary key autoincrement` without `not
        // null`.
        QTest::newRow("Access") << "Access"
                                << "create table t (nombre varchar(50) collate nocase, registro integer primary key autoincrement)";
        // MySql and both Sql Server routes widen the smallInt key to `int` and keep their own
        // keyword where `%1` stood.
        QTest::newRow("MySql") << "MySql" << "create table t (nombre varchar(50), registro int not null AUTO_INCREMENT PRIMARY KEY)";
        QTest::newRow("Sql Server 2008") << "Sql Server 2008"
                                         << "create table t (nombre varchar(50), registro int not null IDENTITY PRIMARY KEY)";
        QTest::newRow("Sql Server 2000") << "Sql Server 2000"
                                         << "create table t (nombre varchar(50), registro int not null IDENTITY PRIMARY KEY)";
    }
    // Every engine receives a key of at least 32 bits; the embedded file uses its own key clause.
    void creacionPorMotor()
    {
        QFETCH(QString, motor);
        QFETCH(QString, esperada);
        // `TraerAutoincremento` fills `%1` with the engine's own keyword before `AdaptarCreacion`
        // rewrites the statement. For MySql, `AUTO_INCREMENT` goes in and the output shows
        // `smallInt` turned into `int`.
        const auto dialecto = Dialecto::Para(motor);
        const QString sentencia = QStringLiteral("create table t (nombre varchar(50), registro smallInt not null %1 PRIMARY KEY)")
                                      .arg(dialecto->TraerAutoincremento());
        QCOMPARE(dialecto->AdaptarCreacion(sentencia), esperada);
    }

    // Engine names are matched regardless of case, and the canonical spelling comes back from
    // `Motor()`.
    void motorPorNombre_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("autoincremento");
        QTest::newRow("Access") << "Access" << "Access" << "AUTOINCREMENT";
        QTest::newRow("mysql in any case") << "MYSQL" << "MySql" << "AUTO_INCREMENT";
        QTest::newRow("2008") << "Sql Server 2008" << "Sql Server 2008" << "IDENTITY";
        QTest::newRow("2000") << "sql server 2000" << "Sql Server 2000" << "IDENTITY";
        // A name no dialect knows falls back to the Sql Server 2008 dialect rather than failing.
        QTest::newRow("unknown") << "Oracle" << "Sql Server 2008" << "IDENTITY";
    }
    void motorPorNombre()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, motor);
        QFETCH(QString, autoincremento);
        const auto dialecto = Dialecto::Para(nombre);
        QCOMPARE(dialecto->Motor(), motor);
        QCOMPARE(dialecto->TraerAutoincremento(), autoincremento);
    }

    void textosPorMotor()
    {
        const auto access = Dialecto::Para(QStringLiteral("Access"));
        const auto mysql = Dialecto::Para(QStringLiteral("MySql"));
        const auto sqlServer = Dialecto::Para(QStringLiteral("Sql Server 2008"));
        // Each engine joins the two columns with a space between them by its own operator or
        // function; the column texts pass through unquoted, table prefix included.
        QCOMPARE(access->NombreCompleto("a.apellido", "a.nombres"), QStringLiteral("(a.apellido || ' ' || a.nombres)"));
        QCOMPARE(mysql->NombreCompleto("apellido", "nombres"), QStringLiteral("CONCAT(apellido, ' ', nombres)"));
        QCOMPARE(sqlServer->NombreCompleto("apellido", "nombres"), QStringLiteral("(apellido + ' ' + nombres)"));
        QCOMPARE(mysql->CitarIdentificador("maeare"), QStringLiteral("`maeare`"));
        QCOMPARE(sqlServer->CitarIdentificador("maeare"), QStringLiteral("[maeare]"));
        QCOMPARE(access->CitarIdentificador("maeare"), QStringLiteral("\"maeare\""));
        QCOMPARE(mysql->OrdenAleatorio(), QStringLiteral("RAND()"));
        QCOMPARE(sqlServer->OrdenAleatorio(), QStringLiteral("NEWID()"));
        QCOMPARE(access->OrdenAleatorio(), QStringLiteral("RANDOM()"));
        // The database name appears twice: as an N'' literal in the existence check and
        // bracket-quoted in CREATE DATABASE.
        QCOMPARE(sqlServer->CrearBaseSiFalta("torneo"),
                 QStringLiteral("IF NOT EXISTS (SELECT name FROM master.dbo.sysdatabases WHERE name = N'torneo') "
                                "CREATE DATABASE [torneo]"));
        const QString insercion = QStringLiteral("INSERT INTO maecdc (cdccod, cdcnom) VALUES (?, ?)");
        // Only Sql Server wraps an insert that supplies the key column between IDENTITY_INSERT ON
        // and OFF, as three statements in one text; the other engines return the insert unchanged.
        QCOMPARE(sqlServer->InsertarConClave("maecdc", insercion),
                 QStringLiteral("SET IDENTITY_INSERT [maecdc] ON; INSERT INTO maecdc (cdccod, cdcnom) VALUES (?, ?); "
                                "SET IDENTITY_INSERT [maecdc] OFF"));
        QCOMPARE(mysql->InsertarConClave("maecdc", insercion), insercion);
        QCOMPARE(access->InsertarConClave("maecdc", insercion), insercion);
        QCOMPARE(mysql->CrearBaseSiFalta("torneo"),
                 QStringLiteral("CREATE DATABASE IF NOT EXISTS `torneo` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"));
    }

    // What makes a transaction run alone on each engine: the embedded file's
    // write lock as it starts, a named lock of the MariaDB server around it,
    // an application lock of SQL Server inside it; each takes the name bound.
    void transaccionExclusiva()
    {
        // `Exclusiva` holds four texts: sent before the transaction, used to start it, sent right
        // after it starts, and sent to release. An empty QString means nothing is sent at that
        // step. Access only replaces the start with BEGIN IMMEDIATE.
        const Dialecto::Exclusiva access = Dialecto::Para(QStringLiteral("Access"))->TransaccionExclusiva();
        QCOMPARE(QStringList({access.antes, access.empezar, access.despues, access.soltar}),
                 QStringList({QString(), "BEGIN IMMEDIATE", QString(), QString()}));
        const Dialecto::Exclusiva mysql = Dialecto::Para(QStringLiteral("MySql"))->TransaccionExclusiva();
        // MySql takes a named lock before the transaction and releases it after, with a 30-second
        // wait. Both statements carry one `?` for the bound name, prefixed with the current
        // database.
        QCOMPARE(QStringList({mysql.antes, mysql.empezar, mysql.despues, mysql.soltar}),
                 QStringList({"SELECT GET_LOCK(CONCAT(DATABASE(), '.', ?), 30)", QString(), QString(),
                              "SELECT RELEASE_LOCK(CONCAT(DATABASE(), '.', ?))"}));
        // Both Sql Server names must yield the same lock texts.
        for (const char* motor : {"Sql Server 2008", "Sql Server 2000"}) {
            const Dialecto::Exclusiva sql = Dialecto::Para(QLatin1String(motor))->TransaccionExclusiva();
            QCOMPARE(QStringList({sql.antes, sql.empezar, sql.soltar}), QStringList({QString(), QString(), QString()}));
            // sp_getapplock runs inside the transaction with owner Transaction, so it is freed
            // when the transaction ends and `soltar` stays empty. Its 30000 ms timeout matches
            // MySql's 30 seconds, and the SELECT turns the return code into a single 1 (granted,
            // code ≥ 0) or 0.
            QCOMPARE(sql.despues,
                     QStringLiteral("DECLARE @r int; EXEC @r = sp_getapplock @Resource = ?, @LockMode = 'Exclusive', "
                                    "@LockOwner = 'Transaction', @LockTimeout = 30000; "
                                    "SELECT CASE WHEN @r >= 0 THEN 1 ELSE 0 END"));
        }
    }

    // The engines' codes for a database that can only be read, for one
    // without room and for a file another connection holds locked get answers
    // of their own, told by the code or, where the driver keeps none, by the
    // engine's words.
    void clasesDeFallo_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje"); // the engine's own words
        // The class is stored as int so that QCOMPARE can compare it with the int cast of
        // `Clasificar`'s result.
        QTest::addColumn<int>("clase");
        QTest::newRow("Access read-only") << "Access" << "8" << "engine" << int(ClaseFallo::SoloLectura);
        QTest::newRow("Access full") << "Access" << "13" << "engine" << int(ClaseFallo::SinEspacio);
        // An Access code that falls in none of the named classes gives General, while an unmatched
        // message with no code gives Otro (see the words-only rows).
        QTest::newRow("Access cannot open") << "Access" << "14" << "engine" << int(ClaseFallo::General);
        QTest::newRow("Access busy") << "Access" << "5" << "engine" << int(ClaseFallo::Ocupada);
        QTest::newRow("Access locked") << "Access" << "6" << "engine" << int(ClaseFallo::Ocupada);
        QTest::newRow("Access busy, extended") << "Access" << "517" << "engine" << int(ClaseFallo::Ocupada);
        // A transaction's start or end: the driver keeps SQLite's words, not its code.
        QTest::newRow("Access full, words only") << "Access" << "" << "database or disk is full"
                                                 << int(ClaseFallo::SinEspacio);
        // With the code text empty, the classifier must match the engine's message itself.
        QTest::newRow("Access busy, words only") << "Access" << "" << "database is locked" << int(ClaseFallo::Ocupada);
        QTest::newRow("Access other, words only") << "Access" << "" << "cannot commit - no transaction is active"
                                                  << int(ClaseFallo::Otro);
        QTest::newRow("MySql read-only server") << "MySql" << "1290" << "engine" << int(ClaseFallo::SoloLectura);
        QTest::newRow("MySql read-only transaction") << "MySql" << "1792" << "engine" << int(ClaseFallo::SoloLectura);
        QTest::newRow("MySql table full") << "MySql" << "1114" << "engine" << int(ClaseFallo::SinEspacio);
        // A MySql code outside the listed ones gives Otro.
        QTest::newRow("MySql other") << "MySql" << "1062" << "engine" << int(ClaseFallo::Otro);
        // The code text here carries a state before the number, and it must still classify as
        // SoloLectura.
        QTest::newRow("Sql Server read-only") << "Sql Server 2008" << "42000 3906" << "engine"
                                              << int(ClaseFallo::SoloLectura);
        QTest::newRow("Sql Server no room") << "Sql Server 2008" << "1105" << "engine" << int(ClaseFallo::SinEspacio);
    }
    void clasesDeFallo()
    {
        QFETCH(QString, motor);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(int, clase);
        // QSqlError takes the driver text, the database text, the type and the native code in that
        // order, so `mensaje` reaches the classifier as the database text and `codigo` as the
        // native error code.
        const QSqlError error(QStringLiteral("driver"), mensaje, QSqlError::StatementError, codigo);
        QCOMPARE(int(Dialecto::Para(motor)->Clasificar(error)), clase);
    }

    // A password with ";" or "}" stays one value of the connection text.
    void textoConexionSqlServer()
    {
        // Every value is wrapped in braces, so an empty password still yields `PWD={}`.
        QCOMPARE(DialectoSqlServer::TextoConexion("FreeTDS", "srv", "torneo", "sa", ""),
                 QStringLiteral("DRIVER={FreeTDS};SERVER={srv};DATABASE={torneo};UID={sa};PWD={};"));
        // Inside braces a ";" needs no escape and a "}" is doubled: `a;b}c` becomes `{a;b}}c}`.
        QCOMPARE(DialectoSqlServer::TextoConexion("FreeTDS", "srv", "torneo", "u", "a;b}c"),
                 QStringLiteral("DRIVER={FreeTDS};SERVER={srv};DATABASE={torneo};UID={u};PWD={a;b}}c};"));
    }

    // The engine's closing quote inside a name is doubled: the name stays one
    // identifier, whatever it holds.
    void citarIdentificador_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("citado");
        // MySql doubles only the backquote: `x`, `maeusu` stays one identifier, `` `x``, ``maeusu`
        // ``.
        QTest::newRow("MySql, backquote") << "MySql" << "x`, `maeusu" << "`x``, ``maeusu`";
        QTest::newRow("MySql, other quotes") << "MySql" << "a\"b]c" << "`a\"b]c`";
        QTest::newRow("Access, double quote") << "Access" << "x\", \"maeusu" << "\"x\"\", \"\"maeusu\"";
        // Each engine leaves the other engines' quote characters as they are.
        QTest::newRow("Access, other quotes") << "Access" << "a`b]c" << "\"a`b]c\"";
        QTest::newRow("Sql Server, bracket") << "Sql Server 2008" << "x], [maeusu" << "[x]], [maeusu]";
        // Sql Server doubles only the closing bracket; an opening bracket inside the name stays
        // single.
        QTest::newRow("Sql Server, opening bracket") << "Sql Server 2000" << "a[b`c\"" << "[a[b`c\"]";
    }
    void citarIdentificador()
    {
        QFETCH(QString, motor);
        QFETCH(QString, nombre);
        QFETCH(QString, citado);
        QCOMPARE(Dialecto::Para(motor)->CitarIdentificador(nombre), citado);
    }

    // Statements that name a database or a table take identifiers only; the
    // engine's own form otherwise.
    void sentenciasConNombres()
    {
        const auto access = Dialecto::Para(QStringLiteral("Access"));
        const auto mysql = Dialecto::Para(QStringLiteral("MySql"));
        const auto sqlServer = Dialecto::Para(QStringLiteral("Sql Server 2008"));
        // The server engines reject a database name that is not a plain identifier by throwing
        // std::invalid_argument, both when creating and when dropping.
        for (const auto* dialecto : {mysql.get(), sqlServer.get()}) {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dialecto->CrearBaseSiFalta("x'); drop database y; --"));
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dialecto->BorrarBase("a]b"));
        }
        for (const auto* dialecto : {access.get(), mysql.get(), sqlServer.get()})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dialecto->RenombrarTabla("movtor", "a`b"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, mysql->SustituirTabla("fallos", "a`b", "fallos_saliente"));

        // Only Access keeps its database in a file, which is why its BorrarBase takes a path and
        // returns no statements.
        QVERIFY(access->BaseEnArchivo());
        QVERIFY(!mysql->BaseEnArchivo() && !sqlServer->BaseEnArchivo());
        QCOMPARE(access->BorrarBase("/tmp/torneo.mdb"), QStringList());
        QCOMPARE(mysql->BorrarBase("torneo"), QStringList{"DROP DATABASE `torneo`"});
        // The three statements are checked in order: leave the database, force it to single user
        // while rolling back other sessions, then drop it.
        QCOMPARE(sqlServer->BorrarBase("torneo"),
                 (QStringList{"USE master", "ALTER DATABASE [torneo] SET SINGLE_USER WITH ROLLBACK IMMEDIATE",
                              "DROP DATABASE [torneo]"}));
        QCOMPARE(access->RenombrarTabla("movtor", "movtor_2"), QStringLiteral("ALTER TABLE \"movtor\" RENAME TO \"movtor_2\""));
        // CrearIndice gives the same text on every engine, with the index, table and column list
        // unquoted as given.
        for (const auto* dialecto : {access.get(), mysql.get(), sqlServer.get()})
            QCOMPARE(dialecto->CrearIndice("fallos_area_registro", "fallos", "area, registro"),
                     QStringLiteral("create index fallos_area_registro on fallos (area, registro)"));
        // The journal and the write-ahead log of the file go with it.
        QCOMPARE(access->ArchivosCompaneros("/tmp/torneo.mdb"),
                 (QStringList{"/tmp/torneo.mdb-journal", "/tmp/torneo.mdb-wal", "/tmp/torneo.mdb-shm", "/tmp/torneo.mdb-combates"}));
        // A server database has no companion files, so an empty list comes back.
        QCOMPARE(mysql->ArchivosCompaneros("torneo"), QStringList());
        QCOMPARE(mysql->RenombrarTabla("movtor", "movtor_2"), QStringLiteral("ALTER TABLE `movtor` RENAME TO `movtor_2`"));
        // Sql Server renames through sp_rename with N'' literals instead of an ALTER TABLE.
        QCOMPARE(sqlServer->RenombrarTabla("movtor", "movtor_2"), QStringLiteral("EXEC sp_rename N'movtor', N'movtor_2'"));
        // One statement sets the table aside and puts the new one in its place;
        // where table changes belong to the transaction there is none.
        QCOMPARE(mysql->SustituirTabla("fallos", "fallos_entrante", "fallos_saliente"),
                 QStringLiteral("RENAME TABLE `fallos` TO `fallos_saliente`, `fallos_entrante` TO `fallos`"));
        // An empty result means the engine has no single statement for the swap.
        for (const auto* dialecto : {access.get(), sqlServer.get()})
            QCOMPARE(dialecto->SustituirTabla("fallos", "fallos_entrante", "fallos_saliente"), QString());
    }

    // The 2000 route logs in as the configured system user; 2008 as the data say.
    void nombreConexionSqlServer()
    {
        // The Sql Server 2008 route takes the user and password from these data; the password
        // holds a ";" to show it goes through TextoConexion's bracing.
        const DatosConexion datos{QStringLiteral("Sql Server 2008"), QStringLiteral("srv"), QStringLiteral("torneo"),
                                  QStringLiteral("ana"), QStringLiteral("c;1")};
        // Expected texts are built from the same settings reads, so the test holds whatever driver
        // the settings yield.
        const QString controlador = AjustesPrograma::Leer(QStringLiteral("SqlServer/Controlador"));
        QCOMPARE(Dialecto::Para(datos.motor)->NombreConexion(datos),
                 DialectoSqlServer::TextoConexion(controlador, "srv", "torneo", "ana", "c;1"));
        // The 2000 route keeps the server and database but replaces `ana` and `c;1` with the user
        // and password read from settings.
        QCOMPARE(Dialecto::Para(QStringLiteral("Sql Server 2000"))->NombreConexion(datos),
                 DialectoSqlServer::TextoConexion(controlador, "srv", "torneo",
                                                  AjustesPrograma::Leer(QStringLiteral("SqlServer/Usuario2000")),
                                                  AjustesPrograma::Leer(QStringLiteral("SqlServer/Clave2000"))));
        // For MySql the connection name is just the database name.
        QCOMPARE(Dialecto::Para(QStringLiteral("MySql"))->NombreConexion(datos), QStringLiteral("torneo"));
    }

    // The embedded file is written through a write-ahead log on a local disk,
    // and through the rollback journal where other machines may open it.
    void modoDeEscritura_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<bool>("deRed");
        // Local filesystem types, including fuseblk and vfat, get the write-ahead log.
        for (const char* local : {"ext4", "xfs", "btrfs", "tmpfs", "overlay", "fuseblk", "zfs", "vfat"})
            QTest::addRow("%s", local) << QByteArray(local) << false;
        // Network types get the rollback journal; `NFS4` in upper case must count as network too.
        for (const char* red : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "sshfs", "9p", "afs",
                                "fuse.glusterfs", "ceph", "vboxsf", "NFS4"})
            QTest::addRow("%s", red) << QByteArray(red) << true;
        // An empty filesystem type also gets the rollback journal.
        QTest::newRow("unknown") << QByteArray() << true;
    }
    void modoDeEscritura()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(bool, deRed);
        // Journal mode and synchronous level come as a pair, in that order: DELETE with FULL for
        // network types, WAL with NORMAL for local ones.
        QCOMPARE(DialectoAccess::ModoDeEscritura(tipo),
                 deRed ? (QStringList{"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"})
                       : (QStringList{"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}));
        // MySql's statements on opening set only the isolation level; the database name given does
        // not appear in them.
        QCOMPARE(Dialecto::Para(QStringLiteral("MySql"))->SentenciasAlAbrir(QStringLiteral("torneo")),
                 QStringList{"SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ"});
    }

    void identificadores_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("valido");
        // Only the ASCII name with a digit and an underscore is accepted; a hyphen, a quote, an
        // empty string and a non-ASCII letter are all refused.
        QTest::newRow("plain") << "zeplar_2024" << true;
        QTest::newRow("hyphen") << "a-b" << false;
        QTest::newRow("quote") << "x'; drop" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("accent") << "año" << false;
    }
    void identificadores()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, valido);
        QCOMPARE(Dialecto::EsIdentificador(nombre), valido);
    }

private:
    // Created with the test object and removed when it is destroyed, so the directory lasts for
    // every slot.
    QTemporaryDir carpeta_;
};

// Builds a main with a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(PruebaDialectos)
#include "tst_dialectos.moc"
