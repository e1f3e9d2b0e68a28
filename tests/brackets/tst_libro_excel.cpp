#include "apoyo_Libros.h"
#include "brackets/LibroExcel.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A heading and ten names in column A of "Hoja1", with a gap and a number.
HojaLibro HojaDeNombres()
{
    QList<CeldaLibro> celdas = Columna({"Apellido y nombres", "PEREZ, ANA", "O'NEILL, KEVIN", "", "GARCÍA, LUCÍA",
                                        "KIM, MIN-JUN", "ROSSI, GIULIA", "SOUZA, ANA", "LI, WEI", "DUPONT, MARIE"});
    celdas.append({10, 0, 12.0});
    celdas.append({11, 0, 3.5});
    celdas.append({2, 1, QStringLiteral("otra columna")});
    return {QStringLiteral("Hoja1"), celdas};
}

const QStringList kColumnaEsperada{"Apellido y nombres", "PEREZ, ANA", "O'NEILL, KEVIN", "", "GARCÍA, LUCÍA",
                                   "KIM, MIN-JUN", "ROSSI, GIULIA", "SOUZA, ANA", "LI, WEI", "DUPONT, MARIE",
                                   "12", "3.5"};

} // namespace

class PruebaLibroExcel : public QObject {
    Q_OBJECT

private slots:
    // Both formats read alike: the used rows of the first sheet, the first
    // column of "Hoja1" (named in any letter case) with its empty cells, numbers
    // as their plain text. The format comes from the bytes: an .xls saved under
    // an .xlsx name reads as well.
    void ambosFormatos_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("xlsx") << "xlsx" << "nombres.xlsx";
        QTest::newRow("xls") << "xls" << "nombres.xls";
        QTest::newRow("xls named xlsx") << "xls" << "renombrado.xlsx";
        QTest::newRow("xlsx named xls") << "xlsx" << "renombrado.xls";
    }
    void ambosFormatos()
    {
        QFETCH(QString, formato);
        QFETCH(QString, nombre);
        const QString ruta = carpeta_.filePath(nombre);
        const QList<HojaLibro> hojas{HojaDeNombres(), {QStringLiteral("Hoja2"), Columna({"x", "y"})}};
        if (formato == u"xlsx")
            QVERIFY(EscribirXlsx(ruta, hojas));
        else if (!EscribirXls(ruta, hojas))
            QSKIP("python3-xlwt is not installed (scripts/test installs it)");
        LibroExcel libro(ruta);
        QCOMPARE(libro.FilasUsadasHojaActiva(), 12);
        QCOMPARE(libro.PrimeraColumna(QStringLiteral("HOJA1")), kColumnaEsperada);
        QCOMPARE(libro.PrimeraColumna(QStringLiteral("Hoja2")), QStringList({"x", "y"}));
    }

    // The used range decides: a sheet that starts in B3 counts from row 3 and
    // reads column B; the active sheet of an .xlsx is its active tab, that of an
    // .xls its first sheet.
    void rangoYHojaActiva()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("rango.xlsx"));
        const QList<HojaLibro> hojas{{QStringLiteral("Resumen"), Columna({"a", "b", "c"})},
                                     {QStringLiteral("Hoja1"), Columna({"Nombre", "ANA", "", "EVA"}, 2, 1)}};
        QVERIFY(EscribirXlsx(ruta, hojas));
        {
            LibroExcel libro(ruta);
            QCOMPARE(libro.FilasUsadasHojaActiva(), 3);
            QCOMPARE(libro.PrimeraColumna(QStringLiteral("Hoja1")), QStringList({"Nombre", "ANA", "", "EVA"}));
        }
        QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/workbook.xml"), [](QByteArray xml) {
            return xml.replace("<workbookView ", "<workbookView activeTab=\"1\" ");
        }));
        QCOMPARE(LibroExcel(ruta).FilasUsadasHojaActiva(), 4);

        const QString xls = carpeta_.filePath(QStringLiteral("rango.xls"));
        if (!EscribirXls(xls, hojas))
            QSKIP("python3-xlwt is not installed (scripts/test installs it)");
        LibroExcel libroXls(xls);
        QCOMPARE(libroXls.FilasUsadasHojaActiva(), 3);
        QCOMPARE(libroXls.PrimeraColumna(QStringLiteral("Hoja1")), QStringList({"Nombre", "ANA", "", "EVA"}));
    }

    // Texts written inline in a sheet read like shared ones.
    void textosEnLinea()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("enlinea.xlsx"));
        QVERIFY(EscribirXlsx(ruta, {{QStringLiteral("Hoja1"), Columna({"Nombre", "ANA"})}}));
        QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/worksheets/sheet1.xml"), [](QByteArray xml) {
            const qsizetype inicio = xml.indexOf("<c r=\"A2\"");
            const qsizetype fin = xml.indexOf("</c>", inicio) + 4;
            return xml.replace(inicio, fin - inicio,
                               "<c r=\"A2\" t=\"inlineStr\"><is><r><t>EN </t></r><r><t>LINEA</t></r></is></c>");
        }));
        QCOMPARE(LibroExcel(ruta).PrimeraColumna(QStringLiteral("Hoja1")), QStringList({"Nombre", "EN LINEA"}));
    }

    // Each fault names the file and its cause, at opening or at reading.
    void fallos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("fallo");
        QTest::newRow("text file") << "texto" << int(FalloLibro::NoEsLibro);
        QTest::newRow("zip without workbook") << "zip" << int(FalloLibro::NoEsLibro);
        QTest::newRow("truncated xlsx") << "xlsx cortado" << int(FalloLibro::Danado);
        QTest::newRow("truncated xls") << "xls cortado" << int(FalloLibro::Danado);
        QTest::newRow("no Hoja1") << "sin hoja" << int(FalloLibro::SinHoja);
        QTest::newRow("shared text out of range") << "compartido" << int(FalloLibro::TextoCompartido);
        QTest::newRow("gone") << "borrado" << int(FalloLibro::NoSeAbre);
    }
    void fallos()
    {
        QFETCH(QString, caso);
        QFETCH(int, fallo);
        const QString ruta = carpeta_.filePath(caso + QStringLiteral(".xlsx"));
        const HojaLibro nombres = HojaDeNombres();
        if (caso == u"texto") {
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write("Apellido;Nombre\r\nPEREZ;ANA\r\n");
        } else if (caso == u"zip") {
            QVERIFY(EscribirXlsx(ruta, {nombres}));
            QVERIFY(ReemplazarParte(ruta, QStringLiteral("_rels/.rels"), [](QByteArray) { return QByteArray("<x/>"); }));
        } else if (caso == u"xlsx cortado" || caso == u"xls cortado") {
            if (caso == u"xlsx cortado")
                QVERIFY(EscribirXlsx(ruta, {nombres}));
            else if (!EscribirXls(ruta, {nombres}))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            QFile archivo(ruta);
            QVERIFY(archivo.resize(archivo.size() / 2));
        } else if (caso == u"sin hoja") {
            QVERIFY(EscribirXlsx(ruta, {{QStringLiteral("Hoja 1"), nombres.celdas}}));
        } else if (caso == u"compartido") {
            QVERIFY(EscribirXlsx(ruta, {nombres}));
            QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/worksheets/sheet1.xml"), [](const QByteArray& xml) {
                return QString::fromUtf8(xml)
                    .replace(QRegularExpression(QStringLiteral("(<c r=\"A5\"[^>]*><v>)\\d+")), QStringLiteral("\\1999"))
                    .toUtf8();
            }));
        }
        try {
            LibroExcel libro(ruta);
            libro.FilasUsadasHojaActiva();
            libro.PrimeraColumna(QStringLiteral("Hoja1"));
            QFAIL("the workbook was read");
        } catch (const ErrorLibro& error) {
            QCOMPARE(error.ruta(), ruta);
            QCOMPARE(int(error.fallo()), fallo);
        }
    }

    // What an import lists: the cells not blank, after the heading when the
    // range's first row holds one.
    void nombresDeColumna_data()
    {
        QTest::addColumn<QStringList>("celdas");
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<QStringList>("nombres");
        QTest::newRow("heading") << QStringList{"Nombre", "ANA", "", "  ", "EVA"} << true << QStringList{"ANA", "EVA"};
        QTest::newRow("no heading") << QStringList{"Nombre", "ANA", "EVA"} << false
                                    << QStringList{"Nombre", "ANA", "EVA"};
        QTest::newRow("blank heading") << QStringList{"", "ANA"} << true << QStringList{"ANA"};
        QTest::newRow("empty sheet") << QStringList{} << true << QStringList{};
    }
    void nombresDeColumna()
    {
        QFETCH(QStringList, celdas);
        QFETCH(bool, titulo);
        QFETCH(QStringList, nombres);
        QCOMPARE(NombresDeColumna(celdas, titulo), nombres);
    }

private:
    QTemporaryDir carpeta_;
};

QTEST_MAIN(PruebaLibroExcel)
#include "tst_libro_excel.moc"
