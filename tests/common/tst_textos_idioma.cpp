/*
 * Checks how TextosIdioma finds a text in the current language. With a database connected it reads
 * the formularios and mensajes tables, then answers from a memory copy of them; without one, or
 * for the Aviso section even when connected, it reads the avisos.csv notices file. Each test
 * starts from the same notices file, written into a temporary program folder named by ZEPLAR_HOME.
 * The table cases run on both Access and MySql. It also checks how translations are saved and how
 * ReemplazarMarcas fills in its marks.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo/CorteDeBase.h"
#include "common/Carpetas.h"
#include "common/Sesion.h"
#include "common/TextosIdioma.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <optional>

using namespace zeplar;

namespace {

// The notices file of the tests, CR LF line ends and UTF-8 as shipped.
const QByteArray kAvisos = "Aviso;Atencion;Atención;Attention;Atenção;Achtung\r\n"
                           "Aviso;Doble;Primero;First;;\r\n"
                           "Aviso;Doble;Segundo;;;\r\n"
                           "Aviso;atencion;minúscula;lower;;\r\n"
                           "Aviso ;Espacio;con blanco;;;\r\n"
                           "Aviso;Corta\r\n"
                           "\r\n"
                           "Aviso;SinIdioma;  Sólo español  \r\n"
                           "frmlogin;Caption;Inicio;Log in;Início;\r\n"
                           "Aviso;NombreBaseInvalido;Nombre ?1 no válido;Bad name ?1;;\r\n";

void EscribirArchivo(const QString& ruta, const QByteArray& contenido)
{
    // The temporary program folder starts empty, so the notices file's folders are made before it
    // is written.
    QDir().mkpath(QFileInfo(ruta).path());
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(contenido);
}

// Rows of the language tables the table cases look up.
void LlenarTablas(BaseDatos& base)
{
    // Each table gets the language columns sp, en, pt and nd and an autoincrement key. The dialect
    // adapts the statement so the same text serves both engines.
    for (const char* tabla : {"formularios", "mensajes"})
        base.Ejecutar(base.dialecto().AdaptarCreacion(
            QStringLiteral("create table %1 (formulario varchar(30), etiqueta varchar(30), sp varchar(80), "
                           "en varchar(80), pt varchar(80), nd varchar(80), registro int not null %2 PRIMARY KEY)")
                .arg(QLatin1String(tabla), base.dialecto().TraerAutoincremento())));
    const QString insertar = QStringLiteral("insert into %1 (formulario, etiqueta, sp, en, pt, nd) values (?, ?, ?, ?, ?, ?)");
    // A null of string type, so the column is stored as SQL NULL rather than an empty text;
    // lookups treat it like a blank column and fall back to Spanish.
    const QVariant nulo(QMetaType::fromType<QString>());
    // Each row covers a lookup rule. lblNombre's padded Spanish comes back trimmed. lblVacio has a
    // blank English and a null Portuguese and Other. lblSinTexto is blank in Spanish too.
    // lblO'Neill carries a quote into the statement. The lowercase section generic lives here,
    // while Generic lives in mensajes.
    const QList<QVariantList> formularios = {
        {"frmprueba", "lblNombre", "  Nombre  ", "Name", "Nome", "Nomen"},
        {"frmprueba", "lblVacio", "Vacío", "   ", nulo, nulo},
        {"frmprueba", "lblSinTexto", "", "", nulo, nulo},
        {"frmprueba", "lblO'Neill", "Apóstrofo", "Apostrophe", "Apóstrofo", ""},
        {"generic", "OK", "desde formularios", "from formularios", "", ""},
    };
    for (const QVariantList& fila : formularios)
        base.Ejecutar(insertar.arg(QStringLiteral("formularios")), fila);
    // The only mensajes row. Its Other column is null, so an Other lookup of Generic OK gives the
    // Spanish "Aceptar", as enMemoria checks.
    base.Ejecutar(insertar.arg(QStringLiteral("mensajes")),
                  {"Generic", "OK", "Aceptar", "Accept", "Confirmar", nulo});
}

} // namespace

class PruebaTextosIdioma : public QObject {
    Q_OBJECT

    QTemporaryDir carpetaPrograma_;
    // Path of the notices file inside the temporary folder. init writes kAvisos there before every
    // test, because archivoWindows1252YFaltante overwrites the file and then deletes it.
    QString avisos_;

private slots:
    void initTestCase()
    {
        // Set before the notices path is asked for, so that path lies inside the temporary folder.
        qputenv("ZEPLAR_HOME", carpetaPrograma_.path().toUtf8());
        avisos_ = RutaArchivoIdioma(QStringLiteral("avisos.csv"));
    }
    void init() { EscribirArchivo(avisos_, kAvisos); }

    // Connected: the tables decide, by the rules of the lookup.
    void desdeTablas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("esperado");
        struct Caso {
            const char* nombre;
            QString idioma, seccion, etiqueta, esperado;
        };
        // The two generic cases show that the section name's case picks the table: "Generic" is
        // looked up in mensajes, "generic" in formularios. Labels and sections are otherwise
        // matched without case, as the FRMPRUEBA case shows.
        const Caso casos[] = {
            {"Spanish, trimmed", "Español", "frmprueba", "lblNombre", "Nombre"},
            {"English", "English", "frmprueba", "lblNombre", "Name"},
            {"Portuguese", "Português", "frmprueba", "lblNombre", "Nome"},
            {"Other", "Other", "frmprueba", "lblNombre", "Nomen"},
            {"no row gives the label", "English", "frmprueba", "lblFalta", "lblFalta"},
            {"label compared without case", "English", "FRMPRUEBA", "LBLNOMBRE", "Name"},
            {"blank column gives Spanish", "English", "frmprueba", "lblVacio", "Vacío"},
            {"null column gives Spanish", "Português", "frmprueba", "lblVacio", "Vacío"},
            {"blank in both gives nothing", "English", "frmprueba", "lblSinTexto", ""},
            {"no language gives the label", "", "frmprueba", "lblNombre", "lblNombre"},
            {"unknown language gives the label", "Deutsch", "frmprueba", "lblNombre", "lblNombre"},
            {"language compared with case", "english", "frmprueba", "lblNombre", "lblNombre"},
            {"apostrophe in the label", "English", "frmprueba", "lblO'Neill", "Apostrophe"},
            {"Generic from mensajes", "English", "Generic", "OK", "Accept"},
            {"generic from formularios", "English", "generic", "OK", "from formularios"},
            {"Aviso from the file", "English", "Aviso", "Atencion", "Attention"},
        };
        // Every case runs once per engine, under row names such as "MySql, English".
        for (const char* motor : {"Access", "MySql"})
            for (const Caso& caso : casos)
                QTest::addRow("%s, %s", motor, caso.nombre)
                    << QString::fromLatin1(motor) << caso.idioma << caso.seccion << caso.etiqueta << caso.esperado;
    }
    void desdeTablas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, idioma);
        QFETCH(QString, seccion);
        QFETCH(QString, etiqueta);
        QFETCH(QString, esperado);
        LlenarTablas(prueba.base());
        Sesion sesion;
        sesion.IdiomaActual = idioma;
        const TextosIdioma textos(prueba.base(), sesion);
        QCOMPARE(textos.TraerTexto(seccion, etiqueta), esperado);
    }

    // The lookup's own default stands for a missing row; a missing table is an
    // error for the lookup and the empty text for TraerTexto.
    void desdeTablasFallos_data() { pruebas::AgregarMotores(); }
    void desdeTablasFallos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("English");
        const TextosIdioma textos(prueba.base(), sesion);
        // The tables do not exist yet. BuscarTraduccion throws ErrorBase, while TraerTexto gives
        // an empty text instead.
        QVERIFY_THROWS_EXCEPTION(ErrorBase, textos.BuscarTraduccion("frmprueba", "lblNombre", "x"));
        QCOMPARE(textos.TraerTexto("frmprueba", "lblNombre"), QString());
        LlenarTablas(prueba.base());
        // With the tables present but no matching row, the default passed in comes back unchanged.
        QCOMPARE(textos.BuscarTraduccion("frmprueba", "lblFalta", "por defecto"), QStringLiteral("por defecto"));
    }

    // Once read, the tables answer from memory: the same texts, in every
    // language, while the database is away (its connection lost under the
    // station, or gone with every reopening refused). Texts edited meanwhile
    // count once the tables are read again.
    void enMemoria_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("reabrir");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, connection lost", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, server unreachable", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void enMemoria()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, reabrir);
        BaseDatos& base = prueba.base();
        LlenarTablas(base);
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("English");
        TextosIdioma textos(base, sesion);
        QCOMPARE(textos.TraerTexto("frmprueba", "lblNombre"), QStringLiteral("Name"));
        QCOMPARE(textos.TraerTexto("Generic", "OK"), QStringLiteral("Accept"));
        {
            // Only the unreachable-server rows hold a CorteDeBase; the lost-connection rows just
            // close the connection under the station.
            std::optional<pruebas::CorteDeBase> corte;
            if (reabrir) {
                corte.emplace(base);
                QVERIFY(!base.Reabrir());
                QVERIFY(!base.BaseConectada());
            } else {
                base.conexion().close();
            }
            // After the cut, only sesion.IdiomaActual changes between cases. The answers show that
            // the memory copy holds every language column, not just the English one read before.
            // For example, Other for Generic OK finds a null nd and gives the Spanish "Aceptar".
            const struct Caso {
                const char* idioma;
                QString seccion, etiqueta, esperado;
            } casos[] = {
                {"English", "frmprueba", "lblNombre", "Name"},
                {"English", "FRMPRUEBA", "LBLNOMBRE", "Name"},
                {"English", "Generic", "OK", "Accept"},
                {"English", "generic", "OK", "from formularios"},
                {"English", "frmprueba", "lblVacio", "Vacío"},
                {"English", "frmprueba", "lblFalta", "lblFalta"},
                {"Português", "frmprueba", "lblNombre", "Nome"},
                {"Português", "Generic", "OK", "Confirmar"},
                {"Other", "Generic", "OK", "Aceptar"},
                {"English", "Aviso", "Atencion", "Attention"},
            };
            for (const Caso& caso : casos) {
                sesion.IdiomaActual = QString::fromUtf8(caso.idioma);
                QCOMPARE(textos.TraerTexto(caso.seccion, caso.etiqueta), caso.esperado);
            }
        }
        // The block has ended, destroying any CorteDeBase, before this reopening. The update that
        // follows shows that Renovar reads the tables again; the memory copy would still say
        // "Name".
        base.Reabrir();
        sesion.IdiomaActual = QStringLiteral("English");
        base.Ejecutar(QStringLiteral("update formularios set en = 'Label' where etiqueta = 'lblNombre'"));
        textos.Renovar();
        QCOMPARE(textos.TraerTexto("frmprueba", "lblNombre"), QStringLiteral("Label"));
    }

    // Not connected: every section is read from the notices file.
    void desdeArchivo_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Spanish") << "Español" << "Aviso" << "Atencion" << "Atención";
        QTest::newRow("English, a lower-case label line does not match") << "English" << "Aviso" << "Atencion"
                                                                          << "Attention";
        QTest::newRow("Portuguese") << "Português" << "Aviso" << "Atencion" << "Atenção";
        QTest::newRow("Other") << "Other" << "Aviso" << "Atencion" << "Achtung";
        QTest::newRow("missing label gives nothing") << "English" << "Aviso" << "Falta" << "";
        // "Doble" appears on two lines. For English the later line wins, and its empty English
        // field falls back to its own Spanish "Segundo". With no language, the first line's
        // Spanish "Primero" is given, as the next row checks.
        QTest::newRow("the later line decides") << "English" << "Aviso" << "Doble" << "Segundo";
        QTest::newRow("no language: the first line's Spanish") << "" << "Aviso" << "Doble" << "Primero";
        // The section field is compared as written, so the trailing blank in "Aviso " keeps that
        // line from ever matching. Texts, by contrast, come back trimmed, as SinIdioma shows.
        QTest::newRow("a section with a blank does not match") << "English" << "Aviso" << "Espacio" << "";
        QTest::newRow("line without texts") << "English" << "Aviso" << "Corta" << "";
        QTest::newRow("line without the language's field") << "English" << "Aviso" << "SinIdioma"
                                                           << "Sólo español";
        QTest::newRow("a window's section") << "English" << "frmlogin" << "Caption" << "Log in";
        // The operator's file, written before the notice was shipped.
        QTest::newRow("a notice the file lacks, as shipped") << "English" << "Aviso" << "Error02"
                                                             << "Please check the following:";
    }
    void desdeArchivo()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, seccion);
        QFETCH(QString, etiqueta);
        QFETCH(QString, esperado);
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        sesion.IdiomaActual = idioma;
        // This BaseDatos was never connected, so every section is read from the file.
        const TextosIdioma textos(base, sesion);
        QCOMPARE(textos.TraerTexto(seccion, etiqueta), esperado);
    }

    // Files of older tools are in Windows-1252; a missing file gives no texts.
    void archivoWindows1252YFaltante()
    {
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("Português");
        const TextosIdioma textos(base, sesion);
        // textos was built before the file was rewritten and still sees the new line, so the file
        // is read at lookup time. The line holds bytes that are not valid UTF-8, and the expected
        // text shows them read as Windows-1252.
        EscribirArchivo(avisos_, "Aviso;Atencion;Atenci\xf3n;Attention;Aten\xe7\xe3o \x80;\r\n");
        QCOMPARE(textos.TraerTexto("Aviso", "Atencion"), QStringLiteral("Atenção €"));
        QVERIFY(QFile::remove(avisos_));
        // Once the file is gone, BuscarTraduccion throws, while TraerTexto gives an empty text.
        QVERIFY_THROWS_EXCEPTION(std::exception, textos.BuscarTraduccion("Aviso", "Atencion", "x"));
        QCOMPARE(textos.TraerTexto("Aviso", "Atencion"), QString());
    }

    // The connection's messages take their texts from the notices file.
    void mensajesDeConexion()
    {
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("English");
        const TextosIdioma textos(base, sesion);
        // Hands these texts to the connection for its messages. ConectarMySql refuses "torneo-2"
        // as a database name. The file's "Bad name ?1" is shown once through the test messenger,
        // with the name put in for ?1.
        base.PonerTextos(&textos);
        base.ConectarMySql(QStringLiteral("127.0.0.1"), QStringLiteral("torneo-2"), QString(), QString());
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados[0].texto, QStringLiteral("Bad name torneo-2"));
    }

    // Only real texts are stored; a new pair gets a row with that language only,
    // a known pair has its first row's column replaced.
    void grabarTraduccion_data() { pruebas::AgregarMotores(); }
    void grabarTraduccion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        LlenarTablas(base);
        Sesion sesion;
        TextosIdioma textos(base, sesion);
        const auto filas = [&](const QString& tabla) {
            QSqlQuery cuenta = base.Ejecutar(QStringLiteral("select count(*) from ") + tabla);
            return cuenta.next() ? cuenta.value(0).toInt() : -1;
        };
        // None of these is a real text: blanks, punctuation and padded numbers. So formularios
        // keeps its 5 rows.
        for (const char* noTexto : {" - ", "", "...", "*", ":", "12,5", " 7 "})
            textos.GrabarTraduccion("frmnueva", "lblNueva", QString::fromUtf8(noTexto), "Español");
        QCOMPARE(filas("formularios"), 5);

        // A new pair with a quote in its label. Its row gets only the English column, spaces kept,
        // and nulls in the others.
        textos.GrabarTraduccion("frmnueva", "lbl'Nueva", " Nueva ", "English");
        QSqlQuery fila = base.Ejecutar(
            QStringLiteral("select sp, en, pt, nd from formularios where formulario = ? and etiqueta = ?"),
            {"frmnueva", "lbl'Nueva"});
        QVERIFY(fila.next());
        QVERIFY(fila.isNull(0));
        QCOMPARE(fila.value(1).toString(), QStringLiteral(" Nueva "));
        QVERIFY(fila.isNull(2) && fila.isNull(3));

        // lblNombre already exists, so only its nd column is replaced, and formularios stays at 6
        // (5 plus the row above). The Generic pair goes to mensajes, which goes from 1 row to 2.
        textos.GrabarTraduccion("frmprueba", "lblNombre", "Nom", "Other");
        textos.GrabarTraduccion("Generic", "Guardar", "Guardar", "Español");
        QCOMPARE(filas("formularios"), 6);
        QCOMPARE(filas("mensajes"), 2);
        // Saved texts are found without calling Renovar.
        sesion.IdiomaActual = QStringLiteral("Other");
        QCOMPARE(textos.TraerTexto("frmprueba", "lblNombre"), QStringLiteral("Nom"));
        QCOMPARE(textos.TraerTexto("Generic", "Guardar"), QStringLiteral("Guardar"));
    }

    void reemplazarMarcas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("two values") << "?1 pasa a la llave ?2" << QStringList{"Ana", "3"} << "Ana pasa a la llave 3";
        // ?# becomes a CR LF line break.
        QTest::newRow("line break") << "Uno?#Dos" << QStringList() << "Uno\r\nDos";
        QTest::newRow("a mark twice") << "?1 y ?1" << QStringList{"x"} << "x y x";
        QTest::newRow("a mark without value stays") << "?1 ?2" << QStringList{"a"} << "a ?2";
        // The values are put in once and not scanned again, so a mark inside a value stays as
        // written.
        QTest::newRow("a value holding a mark is put in as it is") << "?1 ?2" << QStringList{"a", "?1?#"}
                                                                 << "a ?1?#";
        // ?10 is read as mark ten, not as mark one followed by 0. With ten values, "?10-?1" gives
        // "j-a".
        QTest::newRow("ten values") << "?10-?1" << QStringList{"a", "", "", "", "", "", "", "", "", "j"} << "j-a";
    }
    void reemplazarMarcas()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, valores);
        QFETCH(QString, esperado);
        QCOMPARE(ReemplazarMarcas(texto, valores), esperado);
    }
};

QTEST_GUILESS_MAIN(PruebaTextosIdioma)
#include "tst_textos_idioma.moc"
