/*
 * Tests the workbook reader LibroExcel on .xlsx and .xls files built at run time in a temporary
 * folder. Writers from the support header produce each file, and some tests then patch one zip
 * part or a few bytes of the compound file before reading. Every test reads through the same
 * calls, FilasUsadasHojaActiva and then PrimeraColumna. A fault reaches the test as a thrown
 * ErrorLibro whose path, FalloLibro kind, detail text and limit are compared with the expected
 * row. Cases that need an .xls file skip when its writer can't run, and a last test checks the
 * free function NombresDeColumna that turns a column into import names.
 */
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
    // The ten texts fill A1 to A10, and the empty string stays as a blank cell in A4 rather than
    // being dropped, so PrimeraColumna must return it in place.
    QList<CeldaLibro> celdas = Columna({"Apellido y nombres", "PEREZ, ANA", "O'NEILL, KEVIN", "", "GARCÍA, LUCÍA",
                                        "KIM, MIN-JUN", "ROSSI, GIULIA", "SOUZA, ANA", "LI, WEI", "DUPONT, MARIE"});
    // The two numbers go to A11 and A12, right after the texts, and read back as "12" and "3.5": a
    // whole number comes back with no decimal point.
    celdas.append({10, 0, 12.0});
    celdas.append({11, 0, 3.5});
    // B3 lies outside column A, so PrimeraColumna must leave it out; the limites test later
    // renames this cell to push it past the sheet's last column.
    celdas.append({2, 1, QStringLiteral("otra columna")});
    return {QStringLiteral("Hoja1"), celdas};
}

// Twelve entries, A1 to A12: the blank cell is kept as an empty string and both numbers appear as
// text.
const QStringList kColumnaEsperada{"Apellido y nombres", "PEREZ, ANA", "O'NEILL, KEVIN", "", "GARCÍA, LUCÍA",
                                   "KIM, MIN-JUN", "ROSSI, GIULIA", "SOUZA, ANA", "LI, WEI", "DUPONT, MARIE",
                                   "12", "3.5"};

} // namespace

// Every test writes its files into carpeta_, which is removed together with the test object.
class PruebaLibroExcel : public QObject {
    Q_OBJECT

private slots:
    // Both formats read alike: the used rows of the first sheet, the first
    // column of "Hoja1" (named in any letter case) with its empty cells, numbers
    // as their plain text. The format comes from the bytes: an .xls saved under
    // an .xlsx name reads as well.
    void ambosFormatos_data()
    {
        // The last two rows save one format under the other's extension, so the reader has to
        // detect the format from the content.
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
        // Hoja1 comes first, so for both formats it is the active sheet, and its used rows A1 to
        // A12 give 12.
        const QList<HojaLibro> hojas{HojaDeNombres(), {QStringLiteral("Hoja2"), Columna({"x", "y"})}};
        // A failing .xlsx writer fails the test; a failing .xls writer only skips it.
        if (formato == u"xlsx")
            QVERIFY(EscribirXlsx(ruta, hojas));
        else if (!EscribirXls(ruta, hojas))
            QSKIP("python3-xlwt is not installed (scripts/test installs it)");
        LibroExcel libro(ruta);
        QCOMPARE(libro.FilasUsadasHojaActiva(), 12);
        // The upper-case name checks that the sheet is found in any letter case.
        QCOMPARE(libro.PrimeraColumna(QStringLiteral("HOJA1")), kColumnaEsperada);
        QCOMPARE(libro.PrimeraColumna(QStringLiteral("Hoja2")), QStringList({"x", "y"}));
    }

    // The used range decides: a sheet that starts in B3 counts from row 3 and
    // reads column B; the active sheet of an .xlsx is its active tab, that of an
    // .xls its first sheet.
    void rangoYHojaActiva()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("rango.xlsx"));
        // Resumen holds A1 to A3, and Hoja1 starts at row 2, column 1 (zero-based), so its cells
        // run from B3 to B6.
        const QList<HojaLibro> hojas{{QStringLiteral("Resumen"), Columna({"a", "b", "c"})},
                                     {QStringLiteral("Hoja1"), Columna({"Nombre", "ANA", "", "EVA"}, 2, 1)}};
        QVERIFY(EscribirXlsx(ruta, hojas));
        {
            LibroExcel libro(ruta);
            // No active tab is set yet, so Resumen is active and its three rows give 3.
            QCOMPARE(libro.FilasUsadasHojaActiva(), 3);
            // The first column of Hoja1's used range is B, and the blank B5 stays in place.
            QCOMPARE(libro.PrimeraColumna(QStringLiteral("Hoja1")), QStringList({"Nombre", "ANA", "", "EVA"}));
        }
        // activeTab is zero-based, so 1 makes Hoja1 active, and its range B3:B6 counts as 4 rows.
        QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/workbook.xml"), [](QByteArray xml) {
            return xml.replace("<workbookView ", "<workbookView activeTab=\"1\" ");
        }));
        QCOMPARE(LibroExcel(ruta).FilasUsadasHojaActiva(), 4);

        const QString xls = carpeta_.filePath(QStringLiteral("rango.xls"));
        if (!EscribirXls(xls, hojas))
            QSKIP("python3-xlwt is not installed (scripts/test installs it)");
        LibroExcel libroXls(xls);
        // The .xls reads its first sheet, Resumen, as active, which gives 3 again.
        QCOMPARE(libroXls.FilasUsadasHojaActiva(), 3);
        QCOMPARE(libroXls.PrimeraColumna(QStringLiteral("Hoja1")), QStringList({"Nombre", "ANA", "", "EVA"}));
    }

    // Texts written inline in a sheet read like shared ones.
    void textosEnLinea()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("enlinea.xlsx"));
        QVERIFY(EscribirXlsx(ruta, {{QStringLiteral("Hoja1"), Columna({"Nombre", "ANA"})}}));
        QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/worksheets/sheet1.xml"), [](QByteArray xml) {
            // Adding 4, the length of "</c>", makes the replaced span cover the whole A2 element.
            const qsizetype inicio = xml.indexOf("<c r=\"A2\"");
            const qsizetype fin = xml.indexOf("</c>", inicio) + 4;
            // The two runs must be joined with the trailing space of "EN " kept, which gives "EN
            // LINEA".
            return xml.replace(inicio, fin - inicio,
                               "<c r=\"A2\" t=\"inlineStr\"><is><r><t>EN </t></r><r><t>LINEA</t></r></is></c>");
        }));
        QCOMPARE(LibroExcel(ruta).PrimeraColumna(QStringLiteral("Hoja1")), QStringList({"Nombre", "EN LINEA"}));
    }

    // Each fault names the file and its cause, at opening or at reading.
    void fallos_data()
    {
        // Each row names how the file is spoiled and which FalloLibro value must come out.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("fallo");
        QTest::newRow("text file") << "texto" << int(FalloLibro::NoEsLibro);
        QTest::newRow("zip without workbook") << "zip" << int(FalloLibro::NoEsLibro);
        QTest::newRow("truncated xlsx") << "xlsx cortado" << int(FalloLibro::Danado);
        QTest::newRow("truncated xls") << "xls cortado" << int(FalloLibro::Incompleto);
        QTest::newRow("xls without its workbook's name") << "xls sin libro" << int(FalloLibro::Danado);
        QTest::newRow("xls without sheets") << "xls sin hojas" << int(FalloLibro::Danado);
        QTest::newRow("xls record past its stream") << "xls registro largo" << int(FalloLibro::Danado);
        QTest::newRow("compound file of another program") << "otro compuesto" << int(FalloLibro::NoEsLibro);
        QTest::newRow("no Hoja1") << "sin hoja" << int(FalloLibro::SinHoja);
        QTest::newRow("shared text out of range") << "compartido" << int(FalloLibro::TextoCompartido);
        QTest::newRow("gone") << "borrado" << int(FalloLibro::NoSeAbre);
    }
    void fallos()
    {
        QFETCH(QString, caso);
        QFETCH(int, fallo);
        // Every case is saved under an .xlsx name whatever it holds; "borrado" writes nothing at
        // all, so opening the missing file gives NoSeAbre.
        const QString ruta = carpeta_.filePath(caso + QStringLiteral(".xlsx"));
        const HojaLibro nombres = HojaDeNombres();
        if (caso == u"texto") {
            // Plain text is neither a zip package nor a compound file, so it must come out as
            // NoEsLibro.
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write("Apellido;Nombre\r\nPEREZ;ANA\r\n");
        } else if (caso == u"zip") {
            QVERIFY(EscribirXlsx(ruta, {nombres}));
            // The zip stays valid, but its relationships now point to no workbook.
            QVERIFY(ReemplazarParte(ruta, QStringLiteral("_rels/.rels"), [](QByteArray) { return QByteArray("<x/>"); }));
        } else if (caso == u"xlsx cortado" || caso == u"xls cortado") {
            if (caso == u"xlsx cortado")
                QVERIFY(EscribirXlsx(ruta, {nombres}));
            else if (!EscribirXls(ruta, {nombres}))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            QFile archivo(ruta);
            // Cutting the file to half its size is expected to give Danado for .xlsx but
            // Incompleto for .xls.
            QVERIFY(archivo.resize(archivo.size() / 2));
        } else if (caso == u"xls sin hojas") {
            if (!EscribirXls(ruta, {nombres}))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            // The start of the workbook stream (its first sector) wiped out.
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            QVERIFY(archivo.seek(512));
            archivo.write(QByteArray(8, '\0'));
        } else if (caso == u"xls registro largo") {
            if (!EscribirXls(ruta, {nombres}))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            // The first FONT record of the workbook stream claims 65525 bytes.
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            QByteArray bytes = archivo.readAll();
            // The search starts 512 bytes into the file, so the match is not taken from the file's
            // header.
            const qsizetype fuente = bytes.indexOf(QByteArray::fromHex("31001500"), 512);
            QVERIFY(fuente > 0);
            // Only the length bytes change, so the record now runs past the end of its stream,
            // which the row expects as Danado.
            bytes[fuente + 2] = char(0xf5);
            bytes[fuente + 3] = char(0xff);
            archivo.seek(0);
            archivo.write(bytes);
        } else if (caso == u"xls sin libro" || caso == u"otro compuesto") {
            if (!EscribirXls(ruta, {nombres}))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            QByteArray bytes = archivo.readAll();
            // The size has to be given because the literal holds zero bytes, and QByteArray built
            // from a bare char pointer would stop at the first one.
            const QByteArray libro = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
            QVERIFY(bytes.contains(libro));
            if (caso == u"otro compuesto") {
                // The directory names another stream: a document of another program.
                bytes.replace(libro, QByteArray("W\0o\0r\0d\0D\0o\0c\0\0\0", 16));
            } else {
                // The directory entry of the workbook stream lost its name's length.
                const qsizetype entrada = bytes.indexOf(libro);
                bytes[entrada + 64] = 0;
                bytes[entrada + 65] = 0;
            }
            archivo.seek(0);
            archivo.write(bytes);
        } else if (caso == u"sin hoja") {
            // "Hoja 1" with a space doesn't match "Hoja1", so the same cells give SinHoja.
            QVERIFY(EscribirXlsx(ruta, {{QStringLiteral("Hoja 1"), nombres.celdas}}));
        } else if (caso == u"compartido") {
            QVERIFY(EscribirXlsx(ruta, {nombres}));
            // A5's value is an index into the shared texts; 999 points far past the few texts the
            // file holds.
            QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/worksheets/sheet1.xml"), [](const QByteArray& xml) {
                return QString::fromUtf8(xml)
                    .replace(QRegularExpression(QStringLiteral("(<c r=\"A5\"[^>]*><v>)\\d+")), QStringLiteral("\\1999"))
                    .toUtf8();
            }));
        }
        // Both reads are called because some faults show only while a sheet is read; a throw from
        // the constructor, the count or the column all lands in the catch.
        try {
            LibroExcel libro(ruta);
            libro.FilasUsadasHojaActiva();
            libro.PrimeraColumna(QStringLiteral("Hoja1"));
            QFAIL("the workbook was read");
        } catch (const ErrorLibro& error) {
            // The reported path must be exactly the one that was opened.
            QCOMPARE(error.ruta(), ruta);
            QCOMPARE(int(error.fallo()), fallo);
        }
    }

    // An .xls cut short at any length is damaged or incomplete, and says why:
    // never "not a workbook", never without a cause; a cut its structure
    // reaches past names the size it needs.
    void xlsCortado()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("entero.xls"));
        if (!EscribirXls(ruta, {HojaDeNombres()}))
            QSKIP("python3-xlwt is not installed (scripts/test installs it)");
        QFile entero(ruta);
        QVERIFY(entero.open(QIODevice::ReadOnly));
        const QByteArray bytes = entero.readAll();
        QCOMPARE(LibroExcel(ruta).PrimeraColumna(QStringLiteral("Hoja1")), kColumnaEsperada);
        const QString cortado = carpeta_.filePath(QStringLiteral("cortado.xls"));
        // Each length up to 16 is tried, then every 29th byte, so the cuts fall at many places
        // without reading thousands of files.
        for (qsizetype largo = 1; largo < bytes.size(); largo += largo < 16 ? 1 : 29) {
            QFile archivo(cortado);
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write(bytes.left(largo));
            archivo.close();
            // Names the cut in every failure message, so a failing length can be found.
            const QString caso = QStringLiteral("cut at %1 of %2 bytes").arg(largo).arg(bytes.size());
            try {
                LibroExcel libro(cortado);
                libro.FilasUsadasHojaActiva();
                libro.PrimeraColumna(QStringLiteral("Hoja1"));
                QFAIL(qPrintable(caso + QStringLiteral(": read")));
            } catch (const ErrorLibro& error) {
                const QString visto = caso + QStringLiteral(": fault %1 (%2)").arg(int(error.fallo())).arg(error.detalle());
                // A cut file must never be called "not a workbook" or given any kind other than
                // these two.
                QVERIFY2(error.fallo() == FalloLibro::Danado || error.fallo() == FalloLibro::Incompleto,
                         qPrintable(visto));
                QVERIFY2(!error.detalle().isEmpty(), qPrintable(visto));
                if (error.fallo() == FalloLibro::Incompleto) {
                    // For Incompleto, limite is the size the file actually has, and detalle gives,
                    // as a number, a larger size that its structure needs.
                    QCOMPARE(error.limite(), qint64(largo));
                    QVERIFY2(error.detalle().toLongLong() > largo, qPrintable(visto));
                }
            }
        }
    }

    // A workbook past a limit is refused before its reading allocates for it:
    // the fault names the place (a part, or a cell as "Hoja1!A2") and the
    // limit. A sheet declaring two thousand million rows, a cell of a
    // megabyte, a shared text longer than a cell holds, a part that unpacks to
    // more than a part may take, a file larger than a workbook may be.
    void limites_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("fallo");
        QTest::addColumn<QString>("lugar");
        QTest::addColumn<qint64>("limite");
        // For the out-of-sheet rows, detalle is the cell's place and limite is 0; for the file row
        // it is the file's size, here kBytesArchivo + 1.
        QTest::newRow("declared range") << "rango" << int(FalloLibro::FueraDeHoja) << "Hoja1!A2000000000" << qint64(0);
        // One row past the sheet's last row, as the row's name says.
        QTest::newRow("row past the sheet") << "fila" << int(FalloLibro::FueraDeHoja) << "Hoja1!A1048577"
                                            << qint64(0);
        QTest::newRow("column past the sheet") << "columna" << int(FalloLibro::FueraDeHoja) << "Hoja1!XFE3"
                                               << qint64(0);
        QTest::newRow("megabyte cell") << "celda" << int(FalloLibro::CeldaGrande) << "Hoja1!A2"
                                       << qint64(LibroExcel::kLargoCelda);
        QTest::newRow("long shared text") << "compartido" << int(FalloLibro::CeldaGrande) << "xl/sharedStrings.xml #3"
                                          << qint64(LibroExcel::kLargoCelda);
        QTest::newRow("large part") << "parte" << int(FalloLibro::ParteGrande) << "xl/worksheets/sheet1.xml"
                                    << LibroExcel::kBytesParte;
        QTest::newRow("large file") << "archivo" << int(FalloLibro::ArchivoGrande) << QString::number(LibroExcel::kBytesArchivo + 1)
                                    << LibroExcel::kBytesArchivo;
        // FreeXL would allocate a cell for each one declared before reading any.
        QTest::newRow("xls declaring a whole sheet") << "xls" << int(FalloLibro::MuchasCeldas) << "16777216"
                                                     << LibroExcel::kCeldasXls;
    }
    void limites()
    {
        QFETCH(QString, caso);
        QFETCH(int, fallo);
        QFETCH(QString, lugar);
        QFETCH(qint64, limite);
        const QString ruta = carpeta_.filePath(QStringLiteral("limite-") + caso + QStringLiteral(".xlsx"));
        if (caso == u"xls") {
            if (!EscribirXls(ruta, {HojaDeNombres()}))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            // The sheet's DIMENSIONS record: rows 0 to 65536, columns 0 to 256.
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            QByteArray bytes = archivo.readAll();
            const qsizetype registro = bytes.indexOf(QByteArray::fromHex("00020e00"));
            QVERIFY(registro > 0);
            // Twelve bytes are replaced by twelve, right after the four bytes searched, so the
            // file keeps its length.
            bytes.replace(registro + 4, 12, QByteArray::fromHex("000000000000010000000001"));
            archivo.seek(0);
            archivo.write(bytes);
        } else {
            QVERIFY(EscribirXlsx(ruta, {HojaDeNombres()}));
        }
        const QString hoja = QStringLiteral("xl/worksheets/sheet1.xml");
        // Every xlsx case except "compartido" patches the first sheet's part through this helper.
        const auto cambiar = [&](const std::function<QByteArray(QByteArray)>& cambio) {
            QVERIFY(ReemplazarParte(ruta, hoja, cambio));
        };
        if (caso == u"rango") {
            cambiar([](QByteArray xml) {
                // Only the declared range changes and no cell is added, so the fault must come
                // from the declaration before any row is read.
                return QString::fromUtf8(xml)
                    .replace(QRegularExpression(QStringLiteral("<dimension ref=\"[^\"]*\"/>")),
                             QStringLiteral("<dimension ref=\"A1:A2000000000\"/>"))
                    .toUtf8();
            });
        } else if (caso == u"fila") {
            cambiar([](QByteArray xml) {
                return xml.replace("</sheetData>", "<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row></sheetData>");
            });
        } else if (caso == u"columna") {
            cambiar([](QByteArray xml) { return xml.replace("<c r=\"B3\"", "<c r=\"XFE3\""); });
        } else if (caso == u"celda") {
            // A megabyte of 'x' in A2, which the row expects to exceed kLargoCelda.
            cambiar([](QByteArray xml) {
                const qsizetype inicio = xml.indexOf("<c r=\"A2\"");
                const qsizetype fin = xml.indexOf("</c>", inicio) + 4;
                return xml.replace(inicio, fin - inicio,
                                   "<c r=\"A2\" t=\"inlineStr\"><is><t>" + QByteArray(1024 * 1024, 'x') + "</t></is></c>");
            });
        } else if (caso == u"compartido") {
            QVERIFY(ReemplazarParte(ruta, QStringLiteral("xl/sharedStrings.xml"), [](QByteArray xml) {
                // The third text: kLargoCelda + 1 characters, each written as an entity.
                const qsizetype inicio = xml.indexOf("<si>", xml.indexOf("<si>", xml.indexOf("<si>") + 1) + 1);
                QByteArray largo = "<si><t>";
                for (int i = 0; i <= LibroExcel::kLargoCelda; ++i)
                    largo += "&amp;";
                return xml.insert(inicio, largo + "</t></si>");
            }));
        } else if (caso == u"parte") {
            cambiar([](QByteArray xml) {
                QByteArray filas;
                // Rows are added in column B from row 20 until the added XML alone passes
                // kBytesParte, so the unpacked part exceeds the limit even though it packs small.
                for (int fila = 20; filas.size() <= LibroExcel::kBytesParte; ++fila)
                    filas += "<row r=\"" + QByteArray::number(fila) + "\"><c r=\"B" + QByteArray::number(fila) +
                             "\"><v>1</v></c></row>";
                return xml.replace("</sheetData>", filas + "</sheetData>");
            });
        } else if (caso == u"archivo") {
            QFile archivo(ruta);
            // The file grows to one byte past kBytesArchivo, so its size alone must refuse it.
            QVERIFY(archivo.resize(LibroExcel::kBytesArchivo + 1));
        }
        try {
            LibroExcel libro(ruta);
            libro.FilasUsadasHojaActiva();
            libro.PrimeraColumna(QStringLiteral("Hoja1"));
            QFAIL("the workbook was read");
        } catch (const ErrorLibro& error) {
            QCOMPARE(error.ruta(), ruta);
            QCOMPARE(int(error.fallo()), fallo);
            QCOMPARE(error.detalle(), lugar);
            QCOMPARE(error.limite(), limite);
        }
    }

    // A sheet is read once: asked again after the file changed under the open
    // workbook, it answers from the first reading.
    void unaLectura()
    {
        const QString ruta = carpeta_.filePath(QStringLiteral("una-lectura.xlsx"));
        QVERIFY(EscribirXlsx(ruta, {HojaDeNombres()}));
        LibroExcel libro(ruta);
        // This first count reads the sheet while the file is still sound.
        QCOMPARE(libro.FilasUsadasHojaActiva(), 12);
        {
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            // The whole file is overwritten with 'x' while libro is open, and leaving the block
            // closes the file before the next read.
            const QByteArray basura(archivo.size(), 'x');
            archivo.write(basura);
        }
        // The column still matches, so PrimeraColumna answered from the sheet read before and did
        // not open the file again.
        QCOMPARE(libro.PrimeraColumna(QStringLiteral("Hoja1")), kColumnaEsperada);
    }

    // What an import lists: the cells not blank, after the heading when the
    // range's first row holds one.
    void nombresDeColumna_data()
    {
        QTest::addColumn<QStringList>("celdas");
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<QStringList>("nombres");
        // With a heading the first cell is dropped, and "" and "  " are both blank, so only ANA
        // and EVA remain.
        QTest::newRow("heading") << QStringList{"Nombre", "ANA", "", "  ", "EVA"} << true << QStringList{"ANA", "EVA"};
        QTest::newRow("no heading") << QStringList{"Nombre", "ANA", "EVA"} << false
                                    << QStringList{"Nombre", "ANA", "EVA"};
        // A blank first cell is dropped either way, as blank and as the heading.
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
    // Holds the written workbooks; each file name is used by one test, so tests don't share files.
    QTemporaryDir carpeta_;
};

QTEST_MAIN(PruebaLibroExcel)
#include "tst_libro_excel.moc"
