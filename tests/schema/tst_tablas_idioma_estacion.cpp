/*
 * Checks the station's language tables and their neighbours. It covers the exact SQL each creator
 * emits for SQL Server, how each table is emptied, config's row and key range, and how
 * CompletarTablasIdioma fills formularios and mensajes from the CSV language files. initTestCase
 * sets ZEPLAR_HOME to a temporary folder once. init then copies the three shipped CSV files to the
 * paths RutaArchivoIdioma gives, before every test function and data row, so an edit or append
 * made by one test never reaches the next. Database tests run once per row their _data function
 * adds. The file checks read the fresh copies directly.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "common/ArchivoTexto.h"
#include "common/Consultas.h"
#include "common/TextosIdioma.h"
#include "schema/CargaIdioma.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::AgregarVaciado;
using pruebas::Fila;

namespace {

// The language files shipped with the program, in this test's program folder.
void CopiarArchivosIdioma()
{
    // QFINDTESTDATA resolves the shipped folder relative to the test sources. A failing QVERIFY
    // here records the failure and returns from this helper only.
    const QDir origen(QFINDTESTDATA("../../data/Languages"));
    QVERIFY(origen.exists());
    QDir().mkpath(RutaArchivoIdioma(QString()));
    for (const char* nombre : {"avisos.csv", "formularios.csv", "mensajes.csv"}) {
        const QString destino = RutaArchivoIdioma(QLatin1String(nombre));
        // QFile::copy refuses to overwrite an existing file, so the copy a previous test may have
        // edited is removed first.
        QFile::remove(destino);
        QVERIFY(QFile::copy(origen.filePath(QLatin1String(nombre)), destino));
    }
}

// Counts lines that hold anything but whitespace. Splitting on '\n' leaves the '\r' of a CRLF
// line, which trimmed() drops, and the empty piece after a final newline is not counted. For
// example, "a;b\r\n\r\nc\r\n" splits into "a;b\r", "\r", "c\r" and "", giving 2.
int LineasConTexto(const QString& ruta)
{
    int lineas = 0;
    for (const QString& linea : LeerArchivoTexto(ruta).split(QLatin1Char('\n')))
        lineas += linea.trimmed().isEmpty() ? 0 : 1;
    return lineas;
}

} // namespace

class PruebaTablasIdiomaEstacion : public QObject {
    Q_OBJECT

    QTemporaryDir carpetaPrograma_;

private slots:
    // Runs once before any test. The temporary folder lives as long as the test object and is
    // deleted with it.
    void initTestCase() { qputenv("ZEPLAR_HOME", carpetaPrograma_.path().toUtf8()); }
    // Runs before each test function and each data row, so every test starts from the shipped
    // wording.
    void init() { CopiarArchivosIdioma(); }

    // The statements as SQL Server receives them: every key at least 32-bit.
    void sentenciasSqlServer()
    {
        // Records, instead of running, the statements the creators produce (sentencias) and their
        // bound values (valores) for the named engine. A table listed in existentes is treated as
        // already present.
        pruebas::CreacionEnTexto creacion(QStringLiteral("Sql Server 2008"));
        creacion.sesion.UsuarioActual = 3;
        creacion.sesion.NombreEmpresa = QStringLiteral("Dojang O'Neill");
        // Because fallos is listed as existing, its creator emits a drop before the create, as the
        // expected list shows.
        creacion.existentes = {QStringLiteral("fallos")};
        // The creators run in this order, and the expected statement list below follows it one for
        // one.
        for (auto creador : {CrearTablaFormularios, CrearTablaMensajes, CrearTablaFallos, CrearTablaMovtemp,
                             CrearTablaConfig, CrearTablaMaefrm, CrearTablaMaegrd})
            creador(creacion);
        // Both language tables share this column list: a section, a label and four 80-character
        // text columns, plus an int identity key.
        const QString textos = QStringLiteral("formulario varchar(30), etiqueta varchar(30), sp varchar(80), "
                                              "en varchar(80), pt varchar(80), nd varchar(80), "
                                              "registro int not null IDENTITY PRIMARY KEY)");
        // movtemp, maefrm and maegrd get bigint keys and config's clave is bigint. fallos and
        // movtemp each get a two-column index right after their create.
        QCOMPARE(creacion.sentencias,
                 (QStringList{
                     QStringLiteral("create table formularios (") + textos,
                     QStringLiteral("create table mensajes (") + textos,
                     QStringLiteral("drop table fallos"),
                     QStringLiteral("create table fallos (operacion varchar(20), juez varchar(50), area smallInt, "
                                    "round smallInt, color smallInt, puntos real, "
                                    "registro int not null IDENTITY PRIMARY KEY)"),
                     QStringLiteral("create index fallos_area_registro on fallos (area, registro)"),
                     QStringLiteral("create table movtemp (tmpkey varchar(50), tmpdet varchar(255), tmpusr smallint, "
                                    "tmpreg bigint not null IDENTITY PRIMARY KEY)"),
                     QStringLiteral("create index movtemp_tmpusr_tmpkey on movtemp (tmpusr, tmpkey)"),
                     QStringLiteral("create table config (codigo smallInt, empresa varchar(50), usuario varchar(50), "
                                    "clave bigint, inicio smallInt, recuerda smallInt, toolbar smallInt, "
                                    "registro int not null IDENTITY PRIMARY KEY)"),
                     QStringLiteral("insert into config (codigo, empresa, usuario, clave, inicio, recuerda, toolbar) "
                                    "values (?, ?, ?, ?, ?, ?, ?)"),
                     QStringLiteral("create table maefrm (usuario smallint, formulario varchar(50), alto bigint, "
                                    "ancho bigint, arriba bigint, izquierda bigint, "
                                    "registro bigint not null IDENTITY PRIMARY KEY)"),
                     QStringLiteral("create table maegrd (usuario smallint, formulario varchar(50), "
                                    "columna varchar(50), ancho bigint, registro bigint not null IDENTITY PRIMARY KEY)"),
                 }));
        // valores runs parallel to sentencias, so index 8 holds the values bound to config's
        // insert (formularios, mensajes, drop, fallos, its index, movtemp, its index, config's
        // create, then the insert). The name with an apostrophe travels as a bound value, not
        // inside the SQL text. With no language on the session the user name is Administrador,
        // while config() with English expects Administrator.
        QCOMPARE(creacion.valores.at(8),
                 (QVariantList{3, QStringLiteral("Dojang O'Neill"), QStringLiteral("Administrador"), 7350LL, 0, 1, 0}));
    }

    // Each table is emptied by its creator and numbers its rows from 1 again.
    void vaciado_data()
    {
        // Sets up the data columns that each AgregarVaciado row fills: table name, creator, an
        // insert that adds a row, and the key column to check.
        pruebas::ColumnasDeVaciado();
        // The template is copied before replace() because QByteArray::replace edits in place, and
        // the second table needs the template intact. constData() points into a temporary that
        // lives to the end of the call's full expression.
        const QByteArray textos = "insert into %1 (formulario, etiqueta, sp) values ('frm', 'lbl', 'texto')";
        AgregarVaciado("formularios", CrearTablaFormularios,
                       QByteArray(textos).replace("%1", "formularios").constData(), "registro");
        AgregarVaciado("mensajes", CrearTablaMensajes, QByteArray(textos).replace("%1", "mensajes").constData(),
                       "registro");
        AgregarVaciado("fallos", CrearTablaFallos,
                       "insert into fallos (operacion, juez, area, round, color, puntos) "
                       "values ('punto', '1', 1, 1, 2, 1.5)",
                       "registro");
        // movtemp numbers its rows in tmpreg rather than registro.
        AgregarVaciado("movtemp", CrearTablaMovtemp,
                       "insert into movtemp (tmpkey, tmpdet, tmpusr) values ('Idioma', 'English', 1)", "tmpreg");
        AgregarVaciado("maefrm", CrearTablaMaefrm,
                       "insert into maefrm (usuario, formulario, alto, ancho, arriba, izquierda) "
                       "values (1, 'frmlogin', 7815, 12480, 0, 0)",
                       "registro");
        AgregarVaciado("maegrd", CrearTablaMaegrd,
                       "insert into maegrd (usuario, formulario, columna, ancho) "
                       "values (1, 'frmlogin', 'Grilla.ColWidth(1)', 1200)",
                       "registro");
    }
    void vaciado() { pruebas::ComprobarVaciado(); }

    // config holds the current station's row only, and its key goes past 16 bits.
    void config_data() { pruebas::AgregarMotores(); }
    // Runs once per engine row, with English set so the stored user name is the English text.
    void config()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        Sesion sesion;
        sesion.UsuarioActual = 3;
        sesion.NombreEmpresa = QStringLiteral("Dojang O'Neill");
        sesion.IdiomaActual = QStringLiteral("English");
        // TextosIdioma is built over this database and session. Later tests change
        // sesion.IdiomaActual after construction and see different texts.
        const TextosIdioma textos(base, sesion);
        Creacion creacion(base, textos, sesion);
        // The language tables are filled before config is created. The row checked below expects
        // the English user name.
        CompletarTablasIdioma(base, creacion);
        CrearTablaConfig(creacion);
        // A stray row with codigo 4 is added so the second creator call can be seen to discard it.
        base.Ejecutar(QStringLiteral("insert into config (codigo) values (4)"));
        // Creating config again leaves only the current station's row (codigo 3) with registro
        // back at 1, so the table is rebuilt rather than appended to.
        CrearTablaConfig(creacion);
        QCOMPARE(Fila(base, QStringLiteral("select codigo, empresa, usuario, clave, inicio, recuerda, toolbar, "
                                           "registro from config")),
                 (QStringList{"3", "Dojang O'Neill", "Administrator", "7350", "0", "1", "0", "1"}));
        QCOMPARE(pruebas::Contar(base, QStringLiteral("config")), 1);
        // 70000 is beyond the 32767 ceiling of a 16-bit key, so this insert fails if the key
        // column were smallint.
        base.Ejecutar(QStringLiteral("insert into config (codigo, registro) values (5, 70000)"));
        base.Ejecutar(QStringLiteral("insert into config (codigo) values (6)"));
        // The next generated key continues from the highest stored one: 70000 + 1 = 70001.
        QCOMPARE(Fila(base, QStringLiteral("select registro from config where codigo = 6")), QStringList{"70001"});
    }

    // A new database gets the shipped language files in its tables, and the
    // texts follow the current language.
    void cargaAlInicio_data() { pruebas::AgregarMotores(); }
    // Starts with no language tables. CompletarTablasIdioma is expected to return one added row
    // per non-blank line of the two files, summed over both.
    void cargaAlInicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        Sesion sesion;
        const TextosIdioma textos(base, sesion);
        Creacion creacion(base, textos, sesion);
        int lineas = 0;
        for (const char* tabla : {"formularios", "mensajes"})
            lineas += LineasConTexto(RutaArchivoIdioma(QLatin1String(tabla) + QStringLiteral(".csv")));
        QCOMPARE(CompletarTablasIdioma(base, creacion), lineas);
        // Each table then holds exactly as many rows as its own file has non-blank lines.
        for (const char* tabla : {"formularios", "mensajes"})
            QCOMPARE(pruebas::Contar(base, QLatin1String(tabla)),
                     LineasConTexto(RutaArchivoIdioma(QLatin1String(tabla) + QStringLiteral(".csv"))));

        const QList<std::pair<QString, QString>> idiomas = {{QStringLiteral("Español"), QStringLiteral("Inicio de sesión")},
                                                            {QStringLiteral("English"), QStringLiteral("Log in")},
                                                            {QStringLiteral("Português"), QStringLiteral("Início de sessão")}};
        // textos was built before the loop, so each TraerTexto call follows the language currently
        // set on sesion.
        for (const auto& [idioma, titulo] : idiomas) {
            sesion.IdiomaActual = idioma;
            QCOMPARE(textos.TraerTexto(QStringLiteral("frmlogin"), QStringLiteral("Caption")), titulo);
        }
    }

    // Tables that exist get the texts of the files they lack, the first line
    // of a pair counting, and keep every row they hold as it is: edited texts,
    // the operator's own rows, a label written in another case. A second start
    // adds nothing.
    void textosFaltantes_data() { pruebas::AgregarMotores(); }
    // After a first full load, the test edits, renames, adds and deletes rows, then appends two
    // lines to mensajes.csv before loading again.
    void textosFaltantes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        Sesion sesion;
        const TextosIdioma textos(base, sesion);
        Creacion creacion(base, textos, sesion);
        CompletarTablasIdioma(base, creacion);
        // Edits the login caption's Spanish and English wording. The reload must not restore the
        // shipped text.
        base.Ejecutar(QStringLiteral("update formularios set sp = ?, en = ? where formulario = ? and etiqueta = ?"),
                      {QStringLiteral("Entrada al club"), QStringLiteral("Club entrance"), QStringLiteral("frmlogin"),
                       QStringLiteral("Caption")});
        // Renames the label Aceptar to ACEPTAR. The reload must see it as the same label and not
        // add Aceptar back.
        base.Ejecutar(QStringLiteral("update mensajes set etiqueta = ? where etiqueta = ?"),
                      {QStringLiteral("ACEPTAR"), QStringLiteral("Aceptar")});
        // An operator's own row, absent from every file, must survive the reload.
        base.Ejecutar(QStringLiteral("insert into formularios (formulario, etiqueta, sp) values (?, ?, ?)"),
                      {QStringLiteral("frmpropio"), QStringLiteral("Caption"), QStringLiteral("Mi ventana")});
        // Deleting these two messages and one form label below gives the reload three rows to
        // restore.
        const QStringList borradas = {QStringLiteral("DiarioDeCombateLucha"), QStringLiteral("AbraMarcadorLucha")};
        for (const QString& etiqueta : borradas)
            base.Ejecutar(QStringLiteral("delete from mensajes where etiqueta = ?"), {etiqueta});
        base.Ejecutar(QStringLiteral("delete from formularios where formulario = ? and etiqueta = ?"),
                      {QStringLiteral("frmlogin"), QStringLiteral("lblIdioma")});
        QFile archivo(RutaArchivoIdioma(QStringLiteral("mensajes.csv")));
        QVERIFY(archivo.open(QIODevice::Append));
        // Two lines whose labels differ only in case. Only the first, TextoNuevo with Primero, is
        // expected to be added.
        archivo.write("Generic;TextoNuevo;Primero;First;Primeiro;\r\nGeneric;textonuevo;Segundo;Second;Segundo;\r\n");
        archivo.close();
        // Rows are compared in registro order, joined one string per row.
        const QString todas = QStringLiteral("select formulario, etiqueta, sp, en, pt, nd, registro from %1 order by registro");
        QHash<QString, QStringList> antes;
        for (const char* tabla : {"formularios", "mensajes"})
            antes.insert(QLatin1String(tabla), pruebas::FilasUnidas(base, todas.arg(QLatin1String(tabla))));

        // 4 = the two deleted messages + lblIdioma + one row of the appended pair.
        QCOMPARE(CompletarTablasIdioma(base, creacion), 4);
        for (const char* tabla : {"formularios", "mensajes"}) {
            const QStringList despues = pruebas::FilasUnidas(base, todas.arg(QLatin1String(tabla)));
            // The rows held before are unchanged and still first in key order, so every new row is
            // appended after them.
            QCOMPARE(despues.mid(0, antes.value(QLatin1String(tabla)).size()), antes.value(QLatin1String(tabla)));
        }
        // Only the first line of the pair was loaded, whichever case the engine compares labels
        // in.
        QCOMPARE(pruebas::FilasUnidas(base, QStringLiteral("select sp from mensajes where etiqueta in (?, ?) order by registro"),
                                      {QStringLiteral("TextoNuevo"), QStringLiteral("textonuevo")}),
                 QStringList{QStringLiteral("Primero")});
        // Exactly one row carries either spelling, so ACEPTAR was not duplicated as Aceptar.
        QCOMPARE(pruebas::PrimerValor(base, QStringLiteral("select count(*) from mensajes where etiqueta in (?, ?)"),
                                      {QStringLiteral("Aceptar"), QStringLiteral("ACEPTAR")})
                     .toInt(),
                 1);
        sesion.IdiomaActual = QStringLiteral("English");
        // The edited wording wins over the shipped one, while the deleted lblIdioma and
        // AbraMarcadorLucha came back from the files.
        QCOMPARE(textos.TraerTexto(QStringLiteral("frmlogin"), QStringLiteral("Caption")), QStringLiteral("Club entrance"));
        QCOMPARE(textos.TraerTexto(QStringLiteral("frmlogin"), QStringLiteral("lblIdioma")), QStringLiteral("Language:"));
        QCOMPARE(textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("AbraMarcadorLucha")),
                 QStringLiteral("Open the sparring scoreboard or continue that bout."));

        const QStringList completas = pruebas::FilasUnidas(base, todas.arg(QStringLiteral("mensajes")));
        // A second run adds nothing and leaves mensajes row for row identical.
        QCOMPARE(CompletarTablasIdioma(base, creacion), 0);
        QCOMPARE(pruebas::FilasUnidas(base, todas.arg(QStringLiteral("mensajes"))), completas);
    }

    // A language file of the operator's own in the program folder (one the
    // language editor exported, edited there) gives its wording first; every
    // text it lacks comes from the file as shipped, once. Whether the table is
    // new or already held texts, the operator's file stays as it was.
    void archivoDelOperador_data()
    {
        // Runs on Access and MySql only, each with the table missing and with the table already
        // filled.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("tablaNueva");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, new table", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, table with texts", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void archivoDelOperador()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, tablaNueva);
        BaseDatos& base = prueba.base();
        Sesion sesion;
        const TextosIdioma textos(base, sesion);
        Creacion creacion(base, textos, sesion);
        // With an existing table, two rows are deleted so the reload must supply them: Caption
        // from the operator's file, and lblIdioma, which the operator's file lacks, from the
        // shipped file.
        if (!tablaNueva) {
            CompletarTablasIdioma(base, creacion);
            base.Ejecutar(QStringLiteral("delete from formularios where formulario = ? and etiqueta in (?, ?)"),
                          {QStringLiteral("frmlogin"), QStringLiteral("Caption"), QStringLiteral("lblIdioma")});
        }
        // The operator's file replaces the copied formularios.csv. It holds one row of its own and
        // a reworded login caption.
        const QByteArray propio = "frmpropio;Caption;Mi ventana;My window;Minha janela;\r\n"
                                  "frmlogin;Caption;Entrada al club;Club entrance;Entrada do clube;\r\n";
        QFile archivo(RutaArchivoIdioma(QStringLiteral("formularios.csv")));
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(propio);
        archivo.close();

        CompletarTablasIdioma(base, creacion);
        // Expected keys are the operator's new row plus every section/label pair of the shipped
        // file read from the source tree. Lines with fewer than two fields, such as blank ones,
        // are skipped.
        QSet<QString> esperadas{ClaveTexto(QStringLiteral("frmpropio"), QStringLiteral("Caption"))};
        const QString enviado = LeerArchivoTexto(QFINDTESTDATA("../../data/Languages/formularios.csv"));
        for (const QString& linea : enviado.split(u'\n'))
            if (const QStringList campos = linea.split(u';'); campos.size() > 1)
                esperadas.insert(ClaveTexto(campos.at(0), campos.at(1)));
        QSet<QString> presentes;
        const QString todas = QStringLiteral("select formulario, etiqueta from formularios");
        // FilasUnidas joins a row's columns with '|'. section(…, 1) takes everything after the
        // first bar as the label.
        for (const QString& fila : pruebas::FilasUnidas(base, todas))
            presentes.insert(ClaveTexto(fila.section(u'|', 0, 0), fila.section(u'|', 1)));
        // The two subtractions prove the sets are equal. The row count check below also rules out
        // a key stored twice.
        QCOMPARE(QSet<QString>(esperadas).subtract(presentes), QSet<QString>());
        QCOMPARE(QSet<QString>(presentes).subtract(esperadas), QSet<QString>());
        QCOMPARE(pruebas::Contar(base, QStringLiteral("formularios")), int(esperadas.size()));
        sesion.IdiomaActual = QStringLiteral("English");
        const auto texto = [&textos](const char* seccion, const char* etiqueta) {
            return textos.TraerTexto(QLatin1String(seccion), QLatin1String(etiqueta));
        };
        // frmlogin's Caption comes from the operator's file, not from the shipped one.
        QCOMPARE(texto("frmlogin", "Caption"), QStringLiteral("Club entrance"));
        QCOMPARE(texto("frmpropio", "Caption"), QStringLiteral("My window"));
        QCOMPARE(texto("frmlogin", "lblIdioma"), QStringLiteral("Language:"));
        // The operator's file must still hold exactly the bytes written above.
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.readAll(), propio);
        QCOMPARE(CompletarTablasIdioma(base, creacion), 0);
    }

    // A file that does not load leaves its table missing, for the next start to
    // try again; the other table is created and loaded all the same.
    void cargaFallida_data() { pruebas::AgregarMotores(); }
    // Appends a line with only two fields to formularios.csv and expects the load to throw
    // ErrorArchivo.
    void cargaFallida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        QFile archivo(RutaArchivoIdioma(QStringLiteral("formularios.csv")));
        QVERIFY(archivo.open(QIODevice::Append));
        archivo.write("frmlogin;Caption\r\n");
        archivo.close();
        // TextosPorClave stands in for TextosIdioma here, and no language is set on the session.
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        try {
            CompletarTablasIdioma(base, creacion);
            QFAIL("the bad file was loaded");
        } catch (const ErrorArchivo& error) {
            // The reported line equals the count of non-blank lines, which means the appended last
            // line is the one that failed.
            QCOMPARE(error.linea(), LineasConTexto(archivo.fileName()));
        }
        // formularios stays missing while mensajes exists with rows, so the failure of one file
        // does not stop the other.
        QVERIFY(!ExisteTabla(base, QStringLiteral("formularios")));
        QVERIFY(ExisteTabla(base, QStringLiteral("mensajes")));
        QVERIFY(pruebas::Contar(base, QStringLiteral("mensajes")) > 0);
    }

    // A table that exists and a file that does not load: the table keeps its
    // rows, the file is named, and the other table still gets its texts.
    void completadoFallido_data() { pruebas::AgregarMotores(); }
    // Both tables exist and lose their Caption rows. Then formularios.csv gets a bad line and
    // mensajes.csv gets a valid new Caption line.
    void completadoFallido()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CompletarTablasIdioma(base, creacion);
        for (const char* tabla : {"formularios", "mensajes"})
            base.Ejecutar(QStringLiteral("delete from %1 where etiqueta = ?").arg(QLatin1String(tabla)),
                          {QStringLiteral("Caption")});
        const int formularios = pruebas::Contar(base, QStringLiteral("formularios"));
        const int mensajes = pruebas::Contar(base, QStringLiteral("mensajes"));
        QFile archivo(RutaArchivoIdioma(QStringLiteral("formularios.csv")));
        QVERIFY(archivo.open(QIODevice::Append));
        archivo.write("frmlogin;Caption\r\n");
        archivo.close();
        QFile otro(RutaArchivoIdioma(QStringLiteral("mensajes.csv")));
        QVERIFY(otro.open(QIODevice::Append));
        otro.write("Generic;Caption;Titulo;Title;Titulo;\r\n");
        otro.close();
        try {
            CompletarTablasIdioma(base, creacion);
            QFAIL("the bad file was loaded");
        } catch (const ErrorArchivo& error) {
            // The error names the formularios file and its last non-blank line.
            QCOMPARE(error.ruta(), archivo.fileName());
            QCOMPARE(error.linea(), LineasConTexto(archivo.fileName()));
        }
        // formularios keeps exactly the rows it had, with nothing added from its failed file,
        // while mensajes gains exactly one row.
        QCOMPARE(pruebas::Contar(base, QStringLiteral("formularios")), formularios);
        QCOMPARE(pruebas::Contar(base, QStringLiteral("mensajes")), mensajes + 1);
    }

    // Every text of the files the language tables take fits its column
    // (80 characters) in each language.
    void textosCabenEnLasTablas()
    {
        // Fields 2 to 4 are the Spanish, English and Portuguese texts. A line with fewer fields
        // checks fewer texts, and a blank line checks none.
        for (const char* nombre : {"formularios.csv", "mensajes.csv"})
            for (const QString& linea : LeerArchivoTexto(RutaArchivoIdioma(QLatin1String(nombre))).split(QStringLiteral("\r\n")))
                for (const QString& texto : linea.split(QLatin1Char(';')).mid(2, 3))
                    QVERIFY2(texto.size() <= 80, qPrintable(QLatin1String(nombre) + QLatin1Char(' ') + linea));
    }

    // A menu entry and the title of the window it opens say the same, in
    // each of the three languages (the entry's access key aside).
    void menusComoTitulos_data()
    {
        // Each row pairs a menu entry label under mdimenu with the form whose Caption it must
        // match.
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("ventana");
        for (const auto& [entrada, ventana] :
             {std::pair{"m0401", "frmcomcom"}, std::pair{"m0402", "frmforcom"}, std::pair{"mnulla", "frmcdclst"},
              std::pair{"mcdf", "frmcdflst"}, std::pair{"minfcompform", "frminfcompform"},
              std::pair{"mjue", "frmmodlst"}, std::pair{"msdl", "frmsorteoformas"}, std::pair{"mimptbl", "frmllaimp"},
              std::pair{"midi", "frmidiomas"}, std::pair{"mbra", "frmbralst"}, std::pair{"mvil", "frmiplocal"},
              std::pair{"mnupar", "frmsetup"}})
            QTest::newRow(entrada) << QString::fromLatin1(entrada) << QString::fromLatin1(ventana);
    }
    void menusComoTitulos()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, ventana);
        QHash<QString, QStringList> textos;
        // Maps "section/label" to the three language texts. Lines with fewer than five fields are
        // ignored.
        for (const QString& linea : LeerArchivoTexto(RutaArchivoIdioma(QStringLiteral("formularios.csv")))
                                        .split(QStringLiteral("\r\n"))) {
            const QStringList campos = linea.split(QLatin1Char(';'));
            if (campos.size() >= 5)
                textos.insert(campos.at(0) + QLatin1Char('/') + campos.at(1), campos.mid(2, 3));
        }
        // value() returns an empty list for a missing key, so the size check below also catches an
        // entry absent from the file.
        QStringList menu = textos.value(QStringLiteral("mdimenu/") + entrada);
        // Strips the access-key marker, so a text like "&Setup" compares as "Setup".
        menu.replaceInStrings(QStringLiteral("&"), QString());
        QCOMPARE(menu.size(), 3);
        QCOMPARE(menu, textos.value(ventana + QStringLiteral("/Caption")));
    }

    // Every notice the program needs before a database is open is in the shipped
    // file in Spanish, English and Portuguese, each line with its six fields.
    void avisosCompletos()
    {
        // Labels of the Aviso section that must have texts in every language.
        const QStringList claves = {
            "Error01", "Error02", "Error03", "Error04", "Error05", "Error06", "Error07", "Error08", "Error09",
            "Error10", "Xampp1", "Xampp2", "Xampp3", "Xampp4", "Xampp5", "Atencion", "Intentando", "Ejecutandose",
            "usuario", "Ruta", "IpNew", "Chequeo de tablas", "Inicializar pa", "Inicializar todo", "Setup Caption",
            "AccesoDenegado", "NombreBaseInvalido", "ArchivoNoCreado", "SinConexion", "ArchivoTablaInvalido",
            "CarpetaSinEscritura", "DiscoLleno", "FalloSoloLecturaArchivo", "FalloSoloLecturaServidor",
            "FalloSinEspacioArchivo", "FalloSinEspacioServidor", "FalloOcupadaArchivo"};
        // A BaseDatos with a test messenger and no open database. The Aviso texts are still
        // expected to resolve.
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        const TextosIdioma textos(base, sesion);
        for (const QString& clave : claves) {
            QSet<QString> traducciones;
            for (const char* idioma : {"Español", "English", "Português"}) {
                sesion.IdiomaActual = QString::fromUtf8(idioma);
                const QString texto = textos.TraerTexto(QStringLiteral("Aviso"), clave);
                // An empty text means the label or its translation is missing for that language.
                QVERIFY2(!texto.isEmpty(), qPrintable(clave + QLatin1Char(' ') + sesion.IdiomaActual));
                traducciones << texto;
            }
            // At least two of the three texts must differ, which catches a label left untranslated
            // in every language.
            QVERIFY2(traducciones.size() > 1, qPrintable(clave));
        }
        sesion.IdiomaActual = QStringLiteral("Español");
        QCOMPARE(textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("Intentando")),
                 QStringLiteral("Intentando conectar con el servidor aguarde un instante..."));
        for (const char* nombre : {"avisos.csv", "formularios.csv", "mensajes.csv"})
            for (const QString& linea : LeerArchivoTexto(RutaArchivoIdioma(QLatin1String(nombre))).split(QStringLiteral("\r\n"))) {
                // Five separators and a trailing one give six fields with the last left empty.
                // Blank pieces, such as after the final CRLF, are allowed.
                QVERIFY2(linea.isEmpty() || (linea.count(QLatin1Char(';')) == 5 && linea.endsWith(QLatin1Char(';'))),
                         qPrintable(linea));
                // The language tables' columns hold 80 characters: a server
                // in strict mode refuses a longer text, and the whole file with it.
                if (QLatin1String(nombre) != QLatin1String("avisos.csv"))
                    for (const QString& texto : linea.split(QLatin1Char(';')).mid(2, 3))
                        QVERIFY2(texto.size() <= 80, qPrintable(linea));
            }
    }
};

QTEST_GUILESS_MAIN(PruebaTablasIdiomaEstacion)
#include "tst_tablas_idioma_estacion.moc"
