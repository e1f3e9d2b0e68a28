/*
 * Tests the catalogue table creators, each a function taking a Creacion, in two ways. First, each
 * creator runs against a test database per engine, and the seeded rows, the emptying and the
 * default flag are read back with Fila. Second, each runs through pruebas::CreacionEnTexto, which
 * collects the generated statements so their exact text per engine can be compared. The pruebas
 * helpers supply the data columns and checks for the column-list and emptying cases, so creadores
 * and vaciado only declare rows. Sesion fields read at creation time change what a creator does,
 * as miembrosParaImportar shows.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "schema/TablasCatalogo.h"

#include <QtCore/QHash>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::AgregarCreador;
using pruebas::Fila;

namespace {

// Language texts of a station whose words differ from their keys.
class TextosTraducidos : public FuenteTextos {
public:
    // Translates only labels of the Generic section, through kTextos. A label missing from the
    // table comes back unchanged, and any other section returns the label as given. The entries
    // test three things: a word replaced inside a longer name (Infantiles), an apostrophe that
    // must survive quoting (Danes to Dan's), and a word longer than its column (Masculino's
    // 18-character replacement, which palabrasDelIdioma expects cut to 10).
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        static const QHash<QString, QString> kTextos{
            {"Infantiles", "Children"},
            {"Blanco", "White"},
            {"Danes", "Dan's"},
            {"Masculino", "Masculinidad plena"},
            {"Formas", "Forms"},
        };
        return seccion == QLatin1String("Generic") ? kTextos.value(etiqueta, etiqueta) : etiqueta;
    }
};

// Runs the nine catalogue creators on the same Creacion, so the seeded-row tests below can query
// any of their tables afterwards.
void CrearCatalogos(Creacion& creacion)
{
    for (pruebas::Creador creador : {CrearTablaMaecat, CrearTablaMaecdc, CrearTablaMaecdf, CrearTablaMaegra,
                                     CrearTablaMaejoy, CrearTablaMaemod, CrearTablaMaesex, CrearTablaMaetdc,
                                     CrearTablaMiembros})
        creador(creacion);
}

} // namespace

class PruebaTablasCatalogo : public QObject {
    Q_OBJECT

private slots:
    void creadores_data()
    {
        pruebas::ColumnasDeCreadores();
        // Each row gives the table, its creator, the expected column names in order, a count and
        // the key column. The counts agree with what filasSembradas reads back: maecat reaches
        // catcod 10, maegra reaches grareg 19 and miembros holds one sample member, while maecdc
        // and maecdf have 0.
        AgregarCreador("maecat", CrearTablaMaecat, "catcod catnom catini catfin", 10, "catcod");
        AgregarCreador("maecdc", CrearTablaMaecdc,
                       "cdccod cdcsex cdcgr1 cdcgr2 cdced1 cdced2 cdcpe1 cdcpe2 cdcpro cdcgrp cdcsum cdcnom cdcorg", 0,
                       "cdccod");
        AgregarCreador("maecdf", CrearTablaMaecdf,
                       "cdfcod cdfsex cdfgr1 cdfgr2 cdfed1 cdfed2 cdfpro cdfgrp cdfsum cdfnom cdforg", 0, "cdfcod");
        AgregarCreador("maegra", CrearTablaMaegra, "gracod granom graabr gratit grareg", 19, "grareg");
        AgregarCreador("maejoy", CrearTablaMaejoy,
                       "joycod joynom joybas joybai joybad joybab joybrs joybri joybrd joybrb joypic joyreg", 5,
                       "joyreg");
        AgregarCreador("maemod", CrearTablaMaemod,
                       "modcod modden modrnd modminr modsegr modmind modsegd modmine modsege modoro modkrf modminf "
                       "modsegf modmdf modsdf",
                       4, "modcod");
        AgregarCreador("maesex", CrearTablaMaesex, "sexcod sexnom sexabr", 2, "sexcod");
        AgregarCreador("maetdc", CrearTablaMaetdc, "tdccod tdcnom", 4, "tdccod");
        AgregarCreador("miembros", CrearTablaMiembros,
                       "registro apellido nombres nacimiento sexo documento numero profesion telefono movil graduacion "
                       "email instructor nacionalidad ecivil domicilio codigopostal localidad nombrepadre "
                       "ocupacionpadre telefono2 email2 nombremadre ocupacionmadre telefono3 email3 lugar clase "
                       "matricula password nivel estado escuela registracion foto",
                       1, "registro");
    }
    // Runs the shared check for the current data row, so covering another table here only takes
    // another AgregarCreador line.
    void creadores() { pruebas::ComprobarCreador(); }

    // The category windows and the import empty a category table through its creator.
    void vaciado_data()
    {
        pruebas::ColumnasDeVaciado();
        // Each row inserts a category rule setting only the group and sum columns, then names the
        // key column for the shared check. In maecdc's statement in sentencias_data, these are the
        // only NOT NULL columns without a default.
        pruebas::AgregarVaciado("maecdc", CrearTablaMaecdc, "insert into maecdc (cdcgrp, cdcsum) values (1, 4)", "cdccod");
        pruebas::AgregarVaciado("maecdf", CrearTablaMaecdf, "insert into maecdf (cdfgrp, cdfsum) values (1, 4)", "cdfcod");
    }
    void vaciado() { pruebas::ComprobarVaciado(); }

    // Default rows with no language texts: the keys are the words.
    void filasSembradas_data() { pruebas::AgregarMotores(); }
    void filasSembradas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(prueba.base(), textos, sesion);
        CrearCatalogos(creacion);
        // Each case pairs a query with the whole row expected as strings. Comparison is exact, so
        // the trailing space in the catcod 3 name is part of the seeded value. Columns expected as
        // the text NULL (numero and nacimiento of the sample member) differ from those expected
        // empty, such as gratit for grareg 1 or joypic for joyreg 4.
        const QList<std::pair<QString, QStringList>> casos{
            {"select catnom, catini, catfin from maecat where catcod = 1", {"Infantiles A 4 Y 5 AÑOS", "0", "5"}},
            {"select catnom, catini, catfin from maecat where catcod = 3", {"Infantiles C 8 Y 9 AÑOS ", "8", "9"}},
            {"select catnom, catini, catfin from maecat where catcod = 9", {"Seniors A 36 A 50 AÑOS", "36", "99"}},
            {"select catnom, catini, catfin from maecat where catcod = 10", {"Veteranos A 50 EN ADELANTE", "51", "99"}},
            {"select gracod, granom, graabr, gratit from maegra where grareg = 1", {"1", "Blanco", "10", ""}},
            {"select gracod, granom, graabr, gratit from maegra where grareg = 11", {"11", "PrimerDan", "I", "SABON"}},
            {"select gracod, granom, graabr, gratit from maegra where grareg = 19", {"19", "NovenoDan", "IX", "SASONIM"}},
            {"select joycod, joynom, joybas, joybai, joybad, joybab, joybrs, joybri, joybrd, joybrb, joypic "
             "from maejoy where joyreg = 1",
             {"12339", "Genius Wi", "6", "7", "2", "10", "4", "5", "1", "11", "0"}},
            {"select joycod, joynom, joybas, joybai, joybad, joybab, joybrs, joybri, joybrd, joybrb, joypic "
             "from maejoy where joyreg = 4",
             {"12341", "GENIUS CA", "8", "8", "6", "3", "7", "7", "4", "1", ""}},
            {"select joycod, joynom, joybrb from maejoy where joyreg = 2", {"616", "Genius Wix", "0"}},
            {"select joycod, joynom, joypic from maejoy where joyreg = 5", {"1315", "Noganet", "0"}},
            {"select modden, modrnd, modminr, modsegr, modmind, modsegd, modmine, modsege, modoro, modkrf, "
             "modminf, modsegf, modmdf, modsdf from maemod where modcod = 1",
             {"Danes", "1", "2", "0", "0", "30", "1", "0", "", "2", "1", "30", "0", "30"}},
            {"select modden, modminr, modsegr, modkrf, modminf, modsegf from maemod where modcod = 3",
             {"GupsJuveniles", "1", "30", "1", "1", "0"}},
            {"select modden, modkrf, modminf, modsegf from maemod where modcod = 4", {"GupsAdultos", "2", "1", "0"}},
            {"select sexnom, sexabr from maesex where sexcod = 1", {"Masculino", "M"}},
            {"select sexnom, sexabr from maesex where sexcod = 2", {"Femenino", "F"}},
            {"select tdcnom from maetdc where tdccod = 1", {"Formas"}},
            {"select tdcnom from maetdc where tdccod = 2", {"Lucha"}},
            {"select tdcnom from maetdc where tdccod = 4", {"Luchaalpunto"}},
            {"select registro, apellido, nombres, numero, nacimiento from miembros", {"1", "GARCIA", "JUAN", "NULL", "NULL"}},
        };
        for (const auto& [consulta, esperada] : casos) {
            const QStringList fila = Fila(prueba.base(), consulta);
            // The message joins the row actually returned with '|', so a mismatch shows the column
            // that differs, e.g. "... where grareg = 1 gave 1|Blanco|10|".
            QVERIFY2(fila == esperada, qPrintable(consulta + QStringLiteral(" gave ") + fila.join(QLatin1Char('|'))));
        }
    }

    // The words come from the language of the moment, as written (an apostrophe
    // included) and cut to their column.
    void palabrasDelIdioma_data() { pruebas::AgregarMotores(); }
    void palabrasDelIdioma()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosTraducidos textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearCatalogos(creacion);
        // Catcod 5 shows the translation replaces the word inside the seeded name: Infantiles
        // becomes Children and the rest, E 12 Y 13 AÑOS, is kept.
        QCOMPARE(Fila(base, "select catnom from maecat where catcod = 5"), QStringList{"Children E 12 Y 13 AÑOS"});
        QCOMPARE(Fila(base, "select granom from maegra where gracod = 1"), QStringList{"White"});
        QCOMPARE(Fila(base, "select modden from maemod where modcod = 1"), QStringList{"Dan's"});
        // Masculinidad plena has 18 characters, and the stored Masculinid is its first 10, so a
        // long word is cut to the column instead of being rejected.
        QCOMPARE(Fila(base, "select sexnom from maesex where sexcod = 1"), QStringList{"Masculinid"});
        QCOMPARE(Fila(base, "select tdcnom from maetdc where tdccod = 1"), QStringList{"Forms"});
    }

    // The import re-creates the members table empty, without the sample member.
    void miembrosParaImportar_data() { pruebas::AgregarMotores(); }
    void miembrosParaImportar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        const TextosPorClave textos;
        // Not const, because ImportandoMiembros is changed between the two creations.
        Sesion sesion;
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMiembros(creacion);
        // Order matters here. The first creation runs with the flag off and seeds the sample
        // member. Then the flag is set and the second creation replaces the table, and a count of
        // 0 shows the seeded row neither survived nor was added again.
        sesion.ImportandoMiembros = true;
        CrearTablaMiembros(creacion);
        QCOMPARE(pruebas::Contar(prueba.base(), "miembros"), 0);
    }

    // A category row that does not set the flag gets "N"; the embedded engine
    // has always received the statement in lower case, so there it is "n".
    void marcaPorDefecto_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("marca");
        // Each row names the engine the test database is built for and the flag expected back from
        // both cdcpro and cdfpro.
        QTest::newRow("Access") << "Access" << "n";
        QTest::newRow("MySql") << "MySql" << "N";
    }
    void marcaPorDefecto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, marca);
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMaecdc(creacion);
        CrearTablaMaecdf(creacion);
        // Both inserts set only the NOT NULL columns without a default, so the flag read back can
        // only come from the column default.
        prueba.base().Ejecutar("insert into maecdc (cdcgrp, cdcsum) values (1, 2)");
        prueba.base().Ejecutar("insert into maecdf (cdfgrp, cdfsum) values (1, 2)");
        QCOMPARE(Fila(prueba.base(), "select cdcpro from maecdc"), QStringList{marca});
        QCOMPARE(Fila(prueba.base(), "select cdfpro from maecdf"), QStringList{marca});
    }

    // Holds the full expected create statements for maecat and maecdc per engine, and four pieces
    // of the miembros statement: its start, two column definitions and its end. The
    // embedded-engine text is lower case, with collate nocase on text columns and an autoincrement
    // key. Its members pieces also differ in the number type (long) and in the password column's
    // name.
    void sentencias_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("maecat");
        QTest::addColumn<QString>("maecdc");
        QTest::addColumn<QStringList>("miembros"); // pieces of the members table
        QTest::newRow("Sql Server 2008")
            << "Sql Server 2008"
            << "CREATE TABLE maecat (catcod int not null IDENTITY PRIMARY KEY,catnom varchar(50) NOT NULL,"
               "catini smallint NOT NULL,catfin smallint NOT NULL)"
            << "CREATE TABLE maecdc (  cdccod int not null IDENTITY PRIMARY KEY,  cdcsex varchar(20),  cdcgr1 smallint,"
               "  cdcgr2 smallint,  cdced1 smallint,  cdced2 smallint,  cdcpe1 float,  cdcpe2 float,"
               "  cdcpro varchar(1) NOT NULL DEFAULT 'N',  cdcgrp smallint NOT NULL,  cdcsum smallint NOT NULL,"
               "  cdcnom varchar(100) DEFAULT NULL,  cdcorg smallInt)"
            << QStringList{"CREATE TABLE miembros (registro int not null IDENTITY PRIMARY KEY, apellido varchar(20), ",
                           " numero bigint, ", " password varchar(20), ", " foto varchar(255))"};
        QTest::newRow("Access")
            << "Access"
            << "create table maecat (catcod integer primary key autoincrement,catnom varchar(50) collate nocase not null,"
               "catini smallint not null,catfin smallint not null)"
            << "create table maecdc (  cdccod integer primary key autoincrement,  cdcsex varchar(20) collate nocase,"
               "  cdcgr1 smallint,  cdcgr2 smallint,  cdced1 smallint,  cdced2 smallint,  cdcpe1 float,  cdcpe2 float,"
               "  cdcpro varchar(1) collate nocase not null default 'n',  cdcgrp smallint not null,"
               "  cdcsum smallint not null,  cdcnom varchar(100) collate nocase default null,  cdcorg smallint)"
            << QStringList{"create table miembros (registro integer primary key autoincrement, apellido varchar(20) "
                           "collate nocase, ",
                           " numero long, ", " password1 varchar(20) collate nocase, ",
                           " foto varchar(255) collate nocase)"};
    }
    void sentencias()
    {
        QFETCH(QString, motor);
        QFETCH(QString, maecat);
        QFETCH(QString, maecdc);
        QFETCH(QStringList, miembros);
        // CreacionEnTexto collects the generated statements in sentencias. Names in existentes are
        // taken as tables already present, which is what produces the drop checked below.
        pruebas::CreacionEnTexto texto(motor);
        CrearTablaMaecat(texto);
        // Eleven statements: the create, then ten more starting with the parameterised insert.
        // This matches the 10 maecat rows counted in creadores_data.
        QCOMPARE(texto.sentencias.size(), 11);
        QCOMPARE(texto.sentencias.at(0), maecat);
        QCOMPARE(texto.sentencias.at(1), QStringLiteral("INSERT INTO maecat (catnom, catini, catfin) VALUES (?, ?, ?)"));
        // sentencias accumulates across creators, so it is cleared before each creator whose
        // statements are compared from index 0.
        texto.sentencias.clear();
        // Marking maecdc as existing makes its creator drop it before the create. Since maecdc
        // seeds no rows, these are its only two statements.
        texto.existentes.insert(QStringLiteral("maecdc"));
        CrearTablaMaecdc(texto);
        QCOMPARE(texto.sentencias, (QStringList{QStringLiteral("drop table maecdc"), maecdc}));
        texto.sentencias.clear();
        CrearTablaMiembros(texto);
        // The create plus one more statement, matching the single sample member seen in
        // filasSembradas.
        QCOMPARE(texto.sentencias.size(), 2);
        // The long members statement is pinned only by its start, its end and the listed pieces
        // found anywhere in it, so the other column definitions can change without failing this
        // check.
        QVERIFY2(texto.sentencias.at(0).startsWith(miembros.at(0)), qPrintable(texto.sentencias.at(0)));
        QVERIFY2(texto.sentencias.at(0).endsWith(miembros.at(3)), qPrintable(texto.sentencias.at(0)));
        for (const QString& pieza : miembros)
            QVERIFY2(texto.sentencias.at(0).contains(pieza), qPrintable(pieza));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PruebaTablasCatalogo)
#include "tst_tablas_catalogo.moc"
