/*
 * Tests the creators of the station and user tables, maeparusu, maeemp and maeusu: their columns
 * and keys, the rows they seed and the statement text per engine. maeemp's seeded row depends on
 * two files, Setup.001 and Zeplar.ini. The tests write these into a temporary folder whose path is
 * put in ZEPLAR_HOME, and each test writes or removes them through Escribir before creating the
 * table. The Sesion given to the Creacion also feeds a seeded value, as UsuarioActual does for
 * maeparusu.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "common/Carpetas.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::AgregarCreador;
using pruebas::Fila;

class PruebaTablasEstacionUsuarios : public QObject {
    Q_OBJECT

    QTemporaryDir carpetaPrograma_;

    // Always removes the file first, so a null array leaves no file at all, while any other
    // content replaces it. A failed open records the failure and returns from this helper only,
    // not from the calling test.
    static void Escribir(const QString& archivo, const QByteArray& contenido)
    {
        QFile::remove(RutaPrograma(archivo));
        if (contenido.isNull())
            return;
        QFile salida(RutaPrograma(archivo));
        QVERIFY(salida.open(QIODevice::WriteOnly));
        salida.write(contenido);
    }

private slots:
    // Set once, before any test function runs. QTemporaryDir deletes the folder along with the
    // test object.
    void initTestCase() { qputenv("ZEPLAR_HOME", carpetaPrograma_.path().toUtf8()); }
    // Runs before every test function and data row, removing any Setup.001 left by the previous
    // one so a row without a Setup file really has none.
    void init() { Escribir("Setup.001", QByteArray()); }

    void creadores_data()
    {
        pruebas::ColumnasDeCreadores();
        AgregarCreador("maeparusu", CrearTablaMaeparusu,
                       "parcod parden parubi parimg partor parfto parare parcdi paradc paralt paranc parmdc parfdc "
                       "parmod parcta parpex parcsd partdm parofj parcpe parmdp parsdg paragr pardgr parcdv pardif "
                       "parsdf parsde parvim parvfo pared1 pared2 parpe1 parpe2 paral1 paral2 parnto pardto parlto "
                       "parldi paravi parpbx parudp paruda parfil parreg",
                       1, "parreg");
        // maeparusu and maeemp seed one row each and maeusu two, the built-in users read back in
        // filasSembradas.
        AgregarCreador("maeemp", CrearTablaMaeemp, "empcod empnom emppic emptor empeml emppas empusr empest", 1,
                       "empcod");
        AgregarCreador("maeusu", CrearTablaMaeusu, "usunom usukey usupri usureg", 2, "usureg");
    }
    void creadores() { pruebas::ComprobarCreador(); }

    // The institution takes the client of the station's Setup file, "0" without
    // one; its password comes from the program's settings.
    void institucion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QByteArray>("ajustes");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("clave");
        // Four rows per engine: no file, a file without the client key, a lower-case section and
        // key holding an apostrophe, and a settings file overriding the password. The lower-case
        // row still expects the client to be found. The Setup contents use CRLF line ends and the
        // settings use LF.
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, no Setup file", motor) << m << QByteArray() << QByteArray() << "0" << "7350";
            QTest::addRow("%s, no client key", motor)
                << m << QByteArray("[Configuracion]\r\nIdioma=English\r\n") << QByteArray() << "0" << "7350";
            QTest::addRow("%s, client with an apostrophe", motor)
                << m << QByteArray("[configuracion]\r\ncliente=Club O'Neill\r\n") << QByteArray() << "Club O'Neill"
                << "7350";
            QTest::addRow("%s, key of the settings", motor)
                << m << QByteArray("[Configuracion]\r\nCliente=Dojang\r\n")
                << QByteArray("[Usuarios]\nClaveInstitucion=1234\n") << "Dojang" << "1234";
        }
    }
    void institucion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QByteArray, setup);
        QFETCH(QByteArray, ajustes);
        QFETCH(QString, nombre);
        QFETCH(QString, clave);
        // Both files are written before the creator runs, because the expected row depends on
        // their content at creation time.
        Escribir("Setup.001", setup);
        Escribir("Zeplar.ini", ajustes);
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMaeemp(creacion);
        // Zeplar.ini is removed right after creation so its password cannot reach later rows;
        // Setup.001 is cleared by init.
        Escribir("Zeplar.ini", QByteArray());
        // Expected seeded institution: key 1, the client name, empty picture and mail, emptor 1,
        // the password, user Administrador and state Y.
        QCOMPARE(Fila(prueba.base(), "select empcod, empnom, emppic, emptor, empeml, emppas, empusr, empest from maeemp"),
                 (QStringList{"1", nombre, "", "1", "", clave, "Administrador", "Y"}));
    }

    // The station's own parameter row and the two built-in users.
    void filasSembradas_data() { pruebas::AgregarMotores(); }
    void filasSembradas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        Sesion sesion;
        // The value 7 is expected back as parcod of the station row, showing the seeded row takes
        // the session's current user.
        sesion.UsuarioActual = 7;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaeusu(creacion);
        QCOMPARE(Fila(base, "select parreg, parcod, parfil from maeparusu"), (QStringList{"1", "7", "nuevo"}));
        QCOMPARE(Fila(base, "select usureg, usunom, usukey, usupri from maeusu where usureg = 1"),
                 (QStringList{"1", "QV", "4069", "1"}));
        QCOMPARE(Fila(base, "select usureg, usunom, usukey, usupri from maeusu where usureg = 2"),
                 (QStringList{"2", "Administrador", "7350", "1"}));
        // A user's key is not limited to 32 bits.
        base.Ejecutar("insert into maeusu (usunom, usukey, usupri) values (?, ?, ?)",
                      {QStringLiteral("ANA"), Q_INT64_C(5000000000), 2});
        QCOMPARE(Fila(base, "select usureg, usukey from maeusu where usunom = 'ANA'"),
                 (QStringList{"3", "5000000000"}));
    }

    void sentencias_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("maeemp");
        QTest::addColumn<QString>("maeusu");
        QTest::newRow("Sql Server 2008")
            << "Sql Server 2008"
            << "CREATE TABLE maeemp (empcod int not null IDENTITY PRIMARY KEY,empnom varchar(50),emppic varchar(255),"
               "emptor smallint NOT NULL,empeml varchar(40) NOT NULL,emppas varchar(20) NOT NULL,"
               "empusr varchar(20) NOT NULL,empest varchar(1) NOT NULL)"
            << "create table maeusu (usunom varchar(50), usukey bigint, usupri smallint, "
               "usureg int not null IDENTITY PRIMARY KEY)";
        QTest::newRow("Access")
            << "Access"
            << "create table maeemp (empcod integer primary key autoincrement,empnom varchar(50) collate nocase,"
               "emppic varchar(255) collate nocase,emptor smallint not null,"
               "empeml varchar(40) collate nocase not null,emppas varchar(20) collate nocase not null,"
               "empusr varchar(20) collate nocase not null,empest varchar(1) collate nocase not null)"
            << "create table maeusu (usunom varchar(50) collate nocase, usukey long, usupri smallint, "
               "usureg integer primary key autoincrement)";
    }
    void sentencias()
    {
        QFETCH(QString, motor);
        QFETCH(QString, maeemp);
        QFETCH(QString, maeusu);
        pruebas::CreacionEnTexto texto(motor);
        // Only maeusu is marked as existing. The indices are therefore 0 maeemp's create, 1 its
        // second statement (not checked), 2 the drop and 3 maeusu's create. Statements after that
        // are not checked.
        texto.existentes.insert(QStringLiteral("maeusu"));
        CrearTablaMaeemp(texto);
        CrearTablaMaeusu(texto);
        QCOMPARE(texto.sentencias.at(0), maeemp);
        QCOMPARE(texto.sentencias.at(2), QStringLiteral("drop table maeusu"));
        QCOMPARE(texto.sentencias.at(3), maeusu);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PruebaTablasEstacionUsuarios)
#include "tst_tablas_estacion_usuarios.moc"
