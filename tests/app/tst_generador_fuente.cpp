/*
 * Checks the text that GeneradorFuente emits from a table's column list. TextoCrear writes a
 * Visual Basic procedure that builds a create table statement, drops any existing table of that
 * name and runs the statement. TextoLeer and TextoGrabar write one assignment per column between
 * recordset fields and form controls, choosing a conversion routine and control by the column's
 * variable and SQL types. Every expected text uses CRLF line ends.
 */
#include "app/GeneradorFuente.h"

#include <QtTest/QTest>

using namespace zeplar;

// Registering the struct lets it serve as a QTest data column.
Q_DECLARE_METATYPE(zeplar::ColumnaEstructura)

namespace {

// Converts each argument from UTF-8 and brace-initialises ColumnaEstructura with them in this
// order.
ColumnaEstructura Columna(const char* nombre, const char* tipo, const char* largo, const char* nulos, const char* variable)
{
    return {QString::fromUtf8(nombre), QString::fromUtf8(tipo), QString::fromUtf8(largo), QString::fromUtf8(nulos),
            QString::fromUtf8(variable)};
}

// A schools table as the browser reads it: its key first and a numbering
// register last.
const QList<ColumnaEstructura> kEscuelas{
    Columna("esccod", "int", "4", "No", "Long"),           Columna("escnom", "varchar", "60", "Si", "String"),
    Columna("escobs", "text", "16", "Si", "String"),       Columna("escmem", "ntext", "0", "Si", "String"),
    Columna("escpes", "float", "8", "Si", "Double"),       Columna("escfec", "smalldatetime", "4", "Si", "Date"),
    Columna("escact", "bit", "2", "Si", "Boolean"),        Columna("escreg", "int", "4", "No", "Long")};

} // namespace

class PruebaGeneradorFuente : public QObject {
    Q_OBJECT

private slots:
    void crearUnaTabla()
    {
        // Columns refusing nulls get "not null identity", sizes appear only for varchar and text
        // here, and the last column has no trailing comma.
        QCOMPARE(TextoCrear(QStringLiteral("maeesc"), kEscuelas),
                 QStringLiteral("Public Sub Crearmaeesc()\r\n"
                                "  Tabla = \"maeesc\"\r\n"
                                "\r\n"
                                "  Sql = \"create table \" & Tabla & \" \"\r\n"
                                "  Sql = Sql & \"(\"\r\n"
                                "  Sql = Sql  & \"esccod int not null identity, \"\r\n"
                                "  Sql = Sql  & \"escnom varchar(60), \"\r\n"
                                "  Sql = Sql  & \"escobs text(16), \"\r\n"
                                "  Sql = Sql  & \"escmem ntext, \"\r\n"
                                "  Sql = Sql  & \"escpes float, \"\r\n"
                                "  Sql = Sql  & \"escfec smalldatetime, \"\r\n"
                                "  Sql = Sql  & \"escact bit, \"\r\n"
                                "  Sql = Sql  & \"escreg int not null identity\"\r\n"
                                "  Sql = Sql & \")\"\r\n"
                                "\r\n"
                                "  If ExisteTabla(db, Tabla) = True Then db.Execute (\"drop table \" & Tabla)\r\n"
                                "\r\n"
                                "  db.execute Sql\r\n"
                                "\r\n"
                                "End Sub\r\n"));
    }

    // A column's line of the creator, before another column and as the last one.
    void lineaDeCrear_data()
    {
        QTest::addColumn<ColumnaEstructura>("columna");
        QTest::addColumn<QString>("linea");
        // Sizes stay in parentheses for varchar, char and text, even 2147483647, while ntext and
        // numeric types get none.
        QTest::newRow("text keeps its size") << Columna("escnom", "varchar", "60", "Si", "String") << "escnom varchar(60)";
        QTest::newRow("text") << Columna("escobs", "text", "2147483647", "Si", "String") << "escobs text(2147483647)";
        QTest::newRow("ntext has none") << Columna("escmem", "ntext", "1073741823", "Si", "String") << "escmem ntext";
        QTest::newRow("numbers have none") << Columna("escdir", "smallInt", "2", "Si", "Integer") << "escdir smallInt";
        // Any column marked "No" for nulls becomes "not null identity", a char key as well as an
        // int one.
        QTest::newRow("a key that numbers itself")
            << Columna("esccod", "int", "4", "No", "Long") << "esccod int not null identity";
        QTest::newRow("a text key") << Columna("escclv", "char", "5", "No", "String") << "escclv char(5) not null identity";
    }
    void lineaDeCrear()
    {
        QFETCH(ColumnaEstructura, columna);
        QFETCH(QString, linea);
        const ColumnaEstructura otra = Columna("escotr", "int", "4", "Si", "Long");
        const QString comienzo = QStringLiteral("  Sql = Sql  & \"");
        // Split on CRLF, items 0 to 4 are the Sub header, the table name, a blank, the create
        // statement and the opening parenthesis, so items 5 and 6 hold the two columns: first with
        // a trailing comma, then as the last one without.
        const QStringList antes = TextoCrear(QStringLiteral("t"), {columna, otra}).split(QStringLiteral("\r\n"));
        QCOMPARE(antes.at(5), comienzo + linea + QStringLiteral(", \""));
        QCOMPARE(antes.at(6), comienzo + QStringLiteral("escotr int\""));
        const QStringList ultima = TextoCrear(QStringLiteral("t"), {otra, columna}).split(QStringLiteral("\r\n"));
        QCOMPARE(ultima.at(5), comienzo + QStringLiteral("escotr int, \""));
        QCOMPARE(ultima.at(6), comienzo + linea + QStringLiteral("\""));
    }

    // Reading and saving one column, by its variable type and its control.
    void asignaciones_data()
    {
        QTest::addColumn<ColumnaEstructura>("columna");
        QTest::addColumn<QString>("leer");
        QTest::addColumn<QString>("grabar");
        // The control name is a prefix plus the column name after its first three characters:
        // escnom reads into txtnom through ctrim$, and a float column gets a jrn control read
        // through value.
        QTest::newRow("String") << Columna("escnom", "varchar", "60", "Si", "String")
                                << "txtnom.Text = ctrim$(rs!escnom)" << "rs!escnom = ctrim$(txtnom.Text) ";
        QTest::newRow("float: a jrn control") << Columna("escpes", "float", "8", "Si", "Double")
                                              << "jrnpes.value = cdoble(rs!escpes)" << "rs!escpes = cdoble(jrnpes.value) ";
        // A smalldatetime column uses the control's startdate while datetime keeps Text; both
        // convert through getfec and putfec.
        QTest::newRow("smalldatetime: startdate") << Columna("escfec", "smalldatetime", "4", "Si", "Date")
                                                  << "txtfec.startdate = getfec(rs!escfec)"
                                                  << "rs!escfec = putfec(txtfec.startdate) ";
        QTest::newRow("datetime") << Columna("escalt", "datetime", "8", "Si", "Date")
                                  << "txtalt.Text = getfec(rs!escalt)" << "rs!escalt = putfec(txtalt.Text) ";
        QTest::newRow("Currency") << Columna("esccuo", "money", "8", "Si", "Currency")
                                  << "txtcuo.Text = cdoble(rs!esccuo)" << "rs!esccuo = cdoble(txtcuo.Text) ";
        QTest::newRow("Long") << Columna("esccod", "int", "4", "Si", "Long")
                              << "txtcod.Text = clargo(rs!esccod)" << "rs!esccod = clargo(txtcod.Text) ";
        QTest::newRow("Single") << Columna("escpro", "real", "4", "Si", "Single")
                                << "txtpro.Text = csimple(rs!escpro)" << "rs!escpro = csimple(txtpro.Text) ";
        QTest::newRow("Integer") << Columna("escdir", "smallInt", "2", "Si", "Integer")
                                 << "txtdir.Text = centero(rs!escdir)" << "rs!escdir = centero(txtdir.Text) ";
        // Without a routine the value is copied as is and the save line gets two spaces after the
        // equals sign; every save line ends in a space.
        QTest::newRow("any other: no routine") << Columna("escact", "bit", "2", "Si", "Boolean")
                                               << "txtact.Text = rs!escact" << "rs!escact =  txtact.Text ";
        QTest::newRow("no type") << Columna("escdat", "", "0", "Si", "") << "txtdat.Text = rs!escdat"
                                 << "rs!escdat =  txtdat.Text ";
        // A name as short as "id" is not cut, giving txtid.
        QTest::newRow("a short name is kept whole") << Columna("id", "int", "4", "Si", "Long")
                                                    << "txtid.Text = clargo(rs!id)" << "rs!id = clargo(txtid.Text) ";
    }
    void asignaciones()
    {
        QFETCH(ColumnaEstructura, columna);
        QFETCH(QString, leer);
        QFETCH(QString, grabar);
        // Each text opens with a CRLF and closes with an empty line, so one column yields blank,
        // its line, blank.
        QCOMPARE(TextoLeer({columna}), QStringLiteral("\r\n") + leer + QStringLiteral("\r\n\r\n"));
        QCOMPARE(TextoGrabar({columna}), QStringLiteral("\r\n") + grabar + QStringLiteral("\r\n\r\n"));
    }

    void leerYGrabarUnaTabla()
    {
        // Reading covers every column, the self-numbering escreg included, as txtreg.
        QCOMPARE(TextoLeer(kEscuelas), QStringLiteral("\r\n"
                                                      "txtcod.Text = clargo(rs!esccod)\r\n"
                                                      "txtnom.Text = ctrim$(rs!escnom)\r\n"
                                                      "txtobs.Text = ctrim$(rs!escobs)\r\n"
                                                      "txtmem.Text = ctrim$(rs!escmem)\r\n"
                                                      "jrnpes.value = cdoble(rs!escpes)\r\n"
                                                      "txtfec.startdate = getfec(rs!escfec)\r\n"
                                                      "txtact.Text = rs!escact\r\n"
                                                      "txtreg.Text = clargo(rs!escreg)\r\n"
                                                      "\r\n"));
        // The register that numbers itself is not saved; the key first is.
        QCOMPARE(TextoGrabar(kEscuelas), QStringLiteral("\r\n"
                                                        "rs!esccod = clargo(txtcod.Text) \r\n"
                                                        "rs!escnom = ctrim$(txtnom.Text) \r\n"
                                                        "rs!escobs = ctrim$(txtobs.Text) \r\n"
                                                        "rs!escmem = ctrim$(txtmem.Text) \r\n"
                                                        "rs!escpes = cdoble(jrnpes.value) \r\n"
                                                        "rs!escfec = putfec(txtfec.startdate) \r\n"
                                                        "rs!escact =  txtact.Text \r\n"
                                                        "\r\n"));
        // A last column that takes nulls is saved.
        QList<ColumnaEstructura> conNulos = kEscuelas.mid(0, 2);
        // kEscuelas.mid(0, 2) keeps esccod and escnom, so escnom is now the last column.
        QCOMPARE(TextoGrabar(conNulos), QStringLiteral("\r\n"
                                                       "rs!esccod = clargo(txtcod.Text) \r\n"
                                                       "rs!escnom = ctrim$(txtnom.Text) \r\n"
                                                       "\r\n"));
    }
};

// QTEST_APPLESS_MAIN creates no QApplication, which suffices because only strings are built and
// compared.
QTEST_APPLESS_MAIN(PruebaGeneradorFuente)
#include "tst_generador_fuente.moc"
