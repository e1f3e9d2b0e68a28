/*
 * Tests loading a delimited text file into a table and exporting a query's rows back to such a
 * file. Each test opens a fresh test database, creates the same table, writes the input bytes to a
 * file in the test's folder, and then checks the row counts, the exported bytes or the
 * ErrorArchivo that is thrown. Every export reads its rows through kConsulta, so the order of the
 * output follows the order in which rows were inserted.
 */
#include "apoyo/BaseDePrueba.h"
#include "common/ArchivoTabla.h"
#include "common/ArchivoTexto.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// The autoincrement key comes after the three columns that the file's fields fill, so imported
// rows get their key from the engine.
void CrearTabla(BaseDatos& base)
{
    // The dialect adapts the creation statement and supplies the autoincrement keyword, so the
    // same text works on each engine.
    base.Ejecutar(base.dialecto().AdaptarCreacion(
        QStringLiteral("create table prueba (nombre varchar(40), area smallint not null, puntos real, "
                       "registro int not null %1 PRIMARY KEY)")
            .arg(base.dialecto().TraerAutoincremento())));
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    // An unreadable file yields "(missing)", so a comparison fails visibly instead of matching an
    // expected empty array.
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile archivo(ruta);
    // Truncate keeps a shorter content from leaving an old tail in the file.
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(contenido);
}

// registro is only sorted on and never exported.
const QString kConsulta = QStringLiteral("select nombre, area, puntos from prueba order by registro");

} // namespace

class PruebaArchivoTabla : public QObject {
    Q_OBJECT

private slots:
    // Commas stay in texts and become points in numbers; blank lines are passed
    // over, apostrophes kept, fields past the columns ignored, and the file that
    // an export writes loads back to the same rows.
    void idaYVuelta_data() { pruebas::AgregarMotores(); }
    void idaYVuelta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        const QString entrada = QDir(prueba.carpeta()).filePath(QStringLiteral("entrada.csv"));
        const QString salida = QDir(prueba.carpeta()).filePath(QStringLiteral("salida.csv"));
        Escribir(entrada, "Pérez, Ana;3;2,5\r\n  \r\nO'Neill;4; 1.25 ;99\nSin puntos;5;\r\n");
        QCOMPARE(ImportarArchivoTabla(base, entrada, QStringLiteral("prueba"), QStringLiteral(";")), 3);

        // "2,5" comes out as "2.5", " 1.25 " loses its spaces, and empty points come out as an
        // empty field. Each row ends in CRLF, and an extra CRLF closes the file.
        const QByteArray esperado = "Pérez, Ana;3;2.5\r\nO'Neill;4;1.25\r\nSin puntos;5;\r\n\r\n";
        QCOMPARE(ExportarConsultaArchivo(base, salida, kConsulta, QStringLiteral(";")), 3);
        QCOMPARE(Leer(salida), esperado);

        base.Ejecutar(QStringLiteral("delete from prueba"));
        // Reimporting the exported file, trailing empty line included, must give the same three
        // rows and the same bytes.
        QCOMPARE(ImportarArchivoTabla(base, salida, QStringLiteral("prueba"), QStringLiteral(";")), 3);
        QCOMPARE(ExportarConsultaArchivo(base, salida, kConsulta, QStringLiteral(";")), 3);
        QCOMPARE(Leer(salida), esperado);
        // Loading into a table that holds rows adds to them.
        QCOMPARE(ImportarArchivoTabla(base, entrada, QStringLiteral("prueba"), QStringLiteral(";")), 6);
    }

    // A bad line leaves the table as it was and is named by its number.
    void lineaErronea_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("linea");
        QTest::addColumn<bool>("delMotor");
        // Every case below runs once on each of these two engines.
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // The expected number is 3 because the blank line is counted: lines are numbered as
            // they sit in the file, not as rows.
            QTest::addRow("%s, too few fields", motor) << m << QByteArray("a;1;1\r\n\r\nb;2\r\nc;3;3\r\n") << 3 << false;
            QTest::addRow("%s, not a number", motor) << m << QByteArray("a;1;1\r\nb;2;dos\r\n") << 2 << false;
            QTest::addRow("%s, not a number in a smallint", motor) << m << QByteArray("a;1;1\r\nb;dos;2\r\n") << 2 << false;
            QTest::addRow("%s, a number too large for a real", motor)
                << m << QByteArray("a;1;1\r\nb;2;11e366\r\n") << 2 << false;
            QTest::addRow("%s, a number too large for a smallint", motor)
                << m << QByteArray("a;1;1\r\nb;-11e366;2\r\n") << 2 << false;
            // The blank area is the only failure left to the engine's not null column, so only
            // this case expects a detail from the engine.
            QTest::addRow("%s, refused by the engine", motor)
                << m << QByteArray("a;1;1\r\nb;2;2\r\nc; ;3\r\n") << 3 << true;
            // The explicit length 18 keeps the embedded NUL byte, and the bytes after it, in the
            // array.
            QTest::addRow("%s, a NUL in a text", motor) << m << QByteArray("a;1;1\r\nb\0c;2;2\r\n", 18) << 2 << false;
        }
    }
    void lineaErronea()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QByteArray, contenido);
        QFETCH(int, linea);
        QFETCH(bool, delMotor);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        // This row exists beforehand so that a count of 1 afterwards shows that no earlier line of
        // the bad file stayed in the table.
        base.Ejecutar(QStringLiteral("insert into prueba (nombre, area, puntos) values (?, ?, ?)"),
                      {QStringLiteral("antes"), 9, 1.5});
        const QString ruta = QDir(prueba.carpeta()).filePath(QStringLiteral("mala.csv"));
        Escribir(ruta, contenido);
        try {
            ImportarArchivoTabla(base, ruta, QStringLiteral("prueba"), QStringLiteral(";"));
            QFAIL("the bad line was loaded");
        } catch (const ErrorArchivo& error) {
            QCOMPARE(error.linea(), linea);
            QCOMPARE(error.ruta(), ruta);
            // A detail is expected exactly when the engine did the refusing.
            QCOMPARE(error.detalle().isEmpty(), !delMotor);
        }
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("prueba")), 1);
        // A file that does not exist is reported through the same error type.
        QVERIFY_THROWS_EXCEPTION(ErrorArchivo, ImportarArchivoTabla(base, ruta + QStringLiteral(".no"),
                                                                    QStringLiteral("prueba"), QStringLiteral(";")));
    }

    // A file past a limit of what a table file may hold is refused as it is
    // read, naming the limit and the line; the table is not touched.
    void limites_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("linea");
        QTest::addColumn<qint64>("valor");
        QTest::newRow("file") << int(LimiteArchivo::Bytes) << QByteArray(kBytesArchivoTabla + 1, ' ') << 0
                              << kBytesArchivoTabla;
        // kLineasArchivoTabla + 1 lines are written, and the refusal names the first line past the
        // limit.
        QTest::newRow("lines") << int(LimiteArchivo::Lineas) << QByteArray("a;1;1\n").repeated(kLineasArchivoTabla + 1)
                               << kLineasArchivoTabla + 1 << qint64(kLineasArchivoTabla);
        QTest::newRow("a long line") << int(LimiteArchivo::LargoLinea)
                                     << "a;1;1\r\n" + QByteArray(kLargoLineaArchivoTabla + 1, 'x') << 2
                                     << qint64(kLargoLineaArchivoTabla);
        // "a;1;1" followed by kCamposArchivoTabla separators makes a single line with
        // kCamposArchivoTabla + 3 fields.
        QTest::newRow("many fields") << int(LimiteArchivo::Campos) << "a;1;1" + QByteArray(kCamposArchivoTabla, ';')
                                     << 1 << qint64(kCamposArchivoTabla);
        QTest::newRow("a long field") << int(LimiteArchivo::LargoCampo)
                                      << "a;1;1\r\n" + QByteArray(kLargoCampoArchivoTabla + 1, 'x') + ";1;1" << 2
                                      << qint64(kLargoCampoArchivoTabla);
    }
    void limites()
    {
        QFETCH(int, limite);
        QFETCH(QByteArray, contenido);
        QFETCH(int, linea);
        QFETCH(qint64, valor);
        // Limits are checked on one engine only, without per-engine data rows.
        pruebas::BaseDePrueba prueba(QStringLiteral("Access"));
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        const QString ruta = QDir(prueba.carpeta()).filePath(QStringLiteral("grande.csv"));
        Escribir(ruta, contenido);
        try {
            ImportarArchivoTabla(base, ruta, QStringLiteral("prueba"), QStringLiteral(";"));
            QFAIL("the file was loaded");
        } catch (const ErrorArchivo& error) {
            QCOMPARE(int(error.limite()), limite);
            QCOMPARE(error.linea(), linea);
            QCOMPARE(error.valorLimite(), valor);
        }
        // The table was empty before the import, so 0 shows that nothing was written.
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("prueba")), 0);
    }

    // A query without rows writes one empty line; a separator inside a text
    // becomes a blank so the line keeps its fields; a blank separator is the
    // regional one.
    void exportarCasosLimite_data() { pruebas::AgregarMotores(); }
    void exportarCasosLimite()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        const QString ruta = QDir(prueba.carpeta()).filePath(QStringLiteral("salida.csv"));
        // With no rows, the count is 0 and the file holds a single CRLF.
        QCOMPARE(ExportarConsultaArchivo(base, ruta, kConsulta, QStringLiteral(";")), 0);
        QCOMPARE(Leer(ruta), QByteArray("\r\n"));

        // A null double is stored for puntos, and the name carries a separator and a CRLF.
        base.Ejecutar(QStringLiteral("insert into prueba (nombre, area, puntos) values (?, ?, ?)"),
                      {QStringLiteral("uno;dos\r\ntres"), 1, QVariant(QMetaType::fromType<double>())});
        QCOMPARE(ExportarConsultaArchivo(base, ruta, kConsulta, QStringLiteral(";")), 1);
        // The ";", CR and LF each become a blank, giving two blanks between "dos" and "tres", and
        // the null points give an empty last field.
        QCOMPARE(Leer(ruta), QByteArray("uno dos  tres;1;\r\n\r\n"));

        // A blank separator takes the default locale's one, which here produces the same ";" as
        // the earlier export.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QCOMPARE(ExportarConsultaArchivo(base, ruta, kConsulta, QStringLiteral(" ")), 1);
        // The C locale is restored before the comparison, so a failing check cannot leave the
        // Spanish default in place for later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(Leer(ruta), QByteArray("uno dos  tres;1;\r\n\r\n"));
    }
};

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(PruebaArchivoTabla)
#include "tst_archivo_tabla.moc"
