/*
 * Tests the INI reader and writer, LeerIni and GrabarIni, against exact file bytes. Each data row
 * seeds the file with raw bytes, then checks both the rewritten bytes and what reading returns, so
 * layout rules and lookup rules are pinned together. Further tests cover creating a file on first
 * read, the permissions a file ends with depending on ArchivoConClaves, and the ErrorArchivo
 * thrown when the folder is missing. Every test works in one temporary folder owned by the test
 * object.
 */
#include "apoyo/BytesArchivo.h"
#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

class PruebaArchivoIni : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so every grabarIni and leerIni row starts with no Forms.ini unless
    // the row writes one.
    void init()
    {
        ruta_ = carpeta_.filePath(QStringLiteral("Forms.ini"));
        QFile::remove(ruta_);
    }

    void grabarIni_data()
    {
        QTest::addColumn<QByteArray>("antes"); // null: no file
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QByteArray>("despues");

        // A missing file is created holding just the new section, with CRLF line ends.
        QTest::newRow("sin archivo") << QByteArray() << "Conexion" << "servidor" << "localhost"
                                     << QByteArray("[Conexion]\r\nservidor=localhost\r\n");
        QTest::newRow("archivo vacio") << QByteArray("") << "A" << "k" << "v" << QByteArray("[A]\r\nk=v\r\n");
        // A new key goes first in its section, not after its last key.
        QTest::newRow("clave nueva primera de su seccion")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n") << "B" << "k" << "v"
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nk=v\r\nz=3\r\n");
        // Section and key match case-insensitively; the line is replaced where it stands but
        // written with the caller's spelling, here SERVIDOR=Nuevo.
        QTest::newRow("clave existente en su lugar, como la escribe quien llama")
            << QByteArray("[Configuracion]\r\na=1\r\nservidor=viejo\r\nc=3\r\n") << "configuracion" << "SERVIDOR"
            << "Nuevo" << QByteArray("[Configuracion]\r\na=1\r\nSERVIDOR=Nuevo\r\nc=3\r\n");
        // An unknown section is appended at the end, separated from the previous one by one blank
        // line.
        QTest::newRow("seccion nueva al final tras una linea en blanco")
            << QByteArray("[A]\r\nx=1\r\n") << "Inicio" << "iniciar automaticamente" << "1"
            << QByteArray("[A]\r\nx=1\r\n\r\n[Inicio]\r\niniciar automaticamente=1\r\n");
        QTest::newRow("la clave de otra seccion no cuenta")
            << QByteArray("[A]\r\nk=1\r\n[B]\r\nz=2\r\n") << "B" << "k" << "5"
            << QByteArray("[A]\r\nk=1\r\n[B]\r\nk=5\r\nz=2\r\n");
        // "k " does not match "k", so the new k=2 is inserted as a separate first key and k =1
        // stays.
        QTest::newRow("blanco antes del igual es otra clave")
            << QByteArray("[A]\r\nk =1\r\n") << "A" << "k" << "2" << QByteArray("[A]\r\nk=2\r\nk =1\r\n");
        // "[A] " is not section A, so a fresh [A] is appended after a blank line.
        QTest::newRow("cabecera con blancos es otra seccion")
            << QByteArray("[A] \r\nk=1\r\n") << "A" << "k" << "2"
            << QByteArray("[A] \r\nk=1\r\n\r\n[A]\r\nk=2\r\n");
        // A value holding "[" or "]" is no header: the keys below it stay in its section.
        QTest::newRow("un corchete en un valor no cierra la seccion")
            << QByteArray("[A]\r\nv=a[b\r\nk=1\r\n[B]\r\nk=3\r\n") << "A" << "k" << "2"
            << QByteArray("[A]\r\nv=a[b\r\nk=2\r\n[B]\r\nk=3\r\n");
        QTest::newRow("un valor entre corchetes no es cabecera")
            << QByteArray("[Setup]\r\nClavedeAcceso=[x]\r\nservidor=viejo\r\n") << "Setup" << "servidor" << "nuevo"
            << QByteArray("[Setup]\r\nClavedeAcceso=[x]\r\nservidor=nuevo\r\n");
        QTest::newRow("clave nueva tras un corchete en un valor")
            << QByteArray("[A]\r\nv=[\r\n[B]\r\nz=1\r\n") << "A" << "k" << "2"
            << QByteArray("[A]\r\nk=2\r\nv=[\r\n[B]\r\nz=1\r\n");
        // Runs of blank lines shrink to one and those at the start and end of the file are
        // dropped, even though only x changed.
        QTest::newRow("lineas en blanco reducidas y quitadas de los extremos")
            << QByteArray("\r\n\r\n[A]\r\nx=1\r\n\r\n\r\n\r\n\r\n[B]\r\n\r\n\r\ny=2\r\n\r\n\r\n") << "A" << "x" << "3"
            << QByteArray("[A]\r\nx=3\r\n\r\n[B]\r\n\r\ny=2\r\n");
        // The rewritten last line gets a CRLF it did not have.
        QTest::newRow("clave en la ultima linea sin salto")
            << QByteArray("[A]\r\nx=1\r\nk=viejo") << "A" << "k" << "nuevo"
            << QByteArray("[A]\r\nx=1\r\nk=nuevo\r\n");
        QTest::newRow("cabecera en la ultima linea sin salto")
            << QByteArray("[A]\r\nx=1\r\n[B]") << "b" << "k" << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
        // Bare LF line ends come back as CRLF.
        QTest::newRow("saltos de linea sueltos") << QByteArray("[A]\nx=1\n") << "A" << "y" << "2"
                                                 << QByteArray("[A]\r\ny=2\r\nx=1\r\n");
        // The length 16 keeps the two leading zero bytes: 2 zeros plus "[A]\r\n" (5) plus
        // "k=viejo\r\n" (9); they are dropped on rewrite.
        QTest::newRow("ceros al principio: la cabecera tras ellos es la de la seccion")
            << QByteArray("\0\0[A]\r\nk=viejo\r\n", 16) << "A" << "k" << "nuevo"
            << QByteArray("[A]\r\nk=nuevo\r\n");
        // Bytes that are not valid UTF-8 are read as Windows-1252 and the whole file is saved as
        // UTF-8, so é and € become multi-byte sequences.
        QTest::newRow("Windows-1252 reescrito en UTF-8")
            << QByteArray("[A]\r\nnombre=Jos\xe9 \x80\r\n") << "A" << "ciudad" << "Asunción"
            << QByteArray("[A]\r\nciudad=Asunci\xc3\xb3n\r\nnombre=Jos\xc3\xa9 \xe2\x82\xac\r\n");
    }
    // Writes the seed only for non-null bytes, so the "sin archivo" row really starts without a
    // file; then checks the exact bytes and that reading returns the written value.
    void grabarIni()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, valor);
        QFETCH(QByteArray, despues);
        if (!antes.isNull())
            Escribir(ruta_, antes);
        GrabarIni(ruta_, seccion, clave, valor);
        QCOMPARE(Contenido(ruta_), despues);
        QCOMPARE(LeerIni(ruta_, seccion, clave), valor);
    }

    void leerIni_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("esperado");

        const QByteArray servidor("[Configuracion]\r\nservidor=MiServidor\r\n");
        QTest::newRow("sin distinguir mayusculas, valor tal cual")
            << servidor << "configuracion" << "SERVIDOR" << "MiServidor";
        // A key or section that is not found reads as "0", not as an empty string.
        QTest::newRow("clave de otra seccion") << servidor << "Otra" << "servidor" << "0";
        QTest::newRow("blanco antes del igual") << QByteArray("[A]\r\nk =1\r\n") << "A" << "k" << "0";
        QTest::newRow("cabecera con blancos") << QByteArray("[A] \r\nk=1\r\n") << "A" << "k" << "0";
        // A "[" in a value ends nothing: the station's server below its password stays found.
        const QByteArray corchete("[Setup]\r\nClavedeAcceso=ab[c\r\nservidor=srv\r\n[Otra]\r\nk=2\r\n");
        QTest::newRow("corchete en un valor: lo de abajo cuenta") << corchete << "Setup" << "servidor" << "srv";
        QTest::newRow("corchete en un valor: la seccion siguiente") << corchete << "Otra" << "k" << "2";
        QTest::newRow("corchete en un valor: otra seccion no se mezcla") << corchete << "Setup" << "k" << "0";
        QTest::newRow("valor entre corchetes") << QByteArray("[A]\r\nv=[B]\r\nk=1\r\n") << "A" << "k" << "1";
        // A line starting with "[" but holding no "=" is taken as a header, so k after it is
        // outside A.
        QTest::newRow("linea con corchete y sin igual cierra la seccion")
            << QByteArray("[A]\r\n[ roto\r\nk=1\r\n") << "A" << "k" << "0";
        QTest::newRow("corchete en un valor: su propia linea si")
            << QByteArray("[A]\r\nclave=a[b\r\n") << "A" << "clave" << "a[b";
        // The value is everything after the first "=", trailing blanks included.
        QTest::newRow("el resto de la linea") << QByteArray("[A]\r\nk=a=b \r\n") << "A" << "k" << "a=b ";
        QTest::newRow("valor vacio") << QByteArray("[A]\r\nk=\r\n") << "A" << "k" << "";
        // With duplicate keys the first one is returned.
        QTest::newRow("la primera gana") << QByteArray("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "1";
        QTest::newRow("clave con blancos") << QByteArray("[Inicio]\r\niniciar automaticamente=1\r\n") << "Inicio"
                                           << "iniciar automaticamente" << "1";
        QTest::newRow("sin salto final") << QByteArray("[A]\r\nk=1") << "A" << "k" << "1";
        QTest::newRow("saltos sueltos") << QByteArray("[A]\nk=1\n") << "A" << "k" << "1";
        QTest::newRow("UTF-8") << QByteArray("[A]\r\nk=Jos\xc3\xa9\r\n") << "A" << "k" << "José";
        QTest::newRow("Windows-1252") << QByteArray("[A]\r\nk=Jos\xe9 \x80\r\n") << "A" << "k" << "José €";
    }
    // Besides the value, confirms the bytes on disk are identical afterwards.
    void leerIni()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, esperado);
        Escribir(ruta_, contenido);
        QCOMPARE(LeerIni(ruta_, seccion, clave), esperado);
        QCOMPARE(Contenido(ruta_), contenido); // reading changes nothing
    }

    // Reading a file that does not exist creates it empty and still returns "0".
    void leerIniCreaElArchivo()
    {
        QCOMPARE(LeerIni(ruta_, QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("0"));
        QVERIFY(QFile::exists(ruta_));
        QCOMPARE(QFileInfo(ruta_).size(), 0);
    }

    // Files with a password are the owner's only, however they came to be;
    // others are left writable by their owner.
    void permisos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("existia");
        QTest::addColumn<bool>("privado");
        QTest::newRow("Setup nuevo") << "Setup.001" << false << true;
        QTest::newRow("Setup existente") << "Setup.012" << true << true;
        QTest::newRow("Conexion nuevo") << "Conexion.ini" << false << true;
        QTest::newRow("Forms de solo lectura") << "Forms.ini" << true << false;
        QTest::newRow("Config no tiene claves") << "Config.001" << false << false;
    }
    // ArchivoConClaves decides privacy from the name alone, checked before the file exists.
    // Existing files are first made read-only for everyone, so the write must succeed despite
    // that.
    void permisos()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, existia);
        QFETCH(bool, privado);
        const QString ruta = carpeta_.filePath(nombre);
        QFile::remove(ruta);
        QCOMPARE(ArchivoConClaves(ruta), privado);
        // Owner read and write only, the expected mode for files with passwords.
        const auto soloDueno = QFile::ReadOwner | QFile::WriteOwner;
        const auto todos = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (existia) {
            Escribir(ruta, "[A]\r\n");
            QVERIFY(QFile::setPermissions(ruta, todos));
        }
        QCOMPARE(LeerIni(ruta, QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("0"));
        GrabarIni(ruta, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("secreto"));
        // The User flags describe access for whoever runs the test, so they are masked out and
        // only owner, group and other bits are compared.
        const auto permisos = QFile::permissions(ruta) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        if (privado)
            QCOMPARE(permisos, soloDueno);
        else
            QVERIFY((permisos & soloDueno) == soloDueno);
        // A file without passwords that already existed keeps its read access for others.
        if (existia && !privado)
            QVERIFY(permisos & QFile::ReadOther);
        QCOMPARE(LeerIni(ruta, QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("secreto"));
    }

    // A missing folder is not created: both reading and writing throw ErrorArchivo.
    void carpetaInexistente()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("no/existe/Forms.ini"));
        QVERIFY_THROWS_EXCEPTION(ErrorArchivo, LeerIni(ruta, QStringLiteral("A"), QStringLiteral("k")));
        QVERIFY_THROWS_EXCEPTION(ErrorArchivo,
                                 GrabarIni(ruta, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    }

private:
    // Created once per test object and removed with it, so all tests share this folder.
    QTemporaryDir carpeta_;
    QString ruta_;
};

// No GUI is needed, so the tests run without a display.
QTEST_GUILESS_MAIN(PruebaArchivoIni)
#include "tst_archivo_ini.moc"
