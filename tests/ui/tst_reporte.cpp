/*
 * Tests the report pipeline: reading a JSON template, composing data into pages of placed pieces,
 * drawing them to PDF, and the preview window. ComponerReporte takes a template from
 * LeerPlantillaReporte, the data and a text source. It returns pages whose pieces carry a text, a
 * place in millimetres and a font; GuardarReportePdf and VistaReporte draw those pages. The text
 * source here marks each lookup so a test can see which section a heading came from. Templates are
 * written to a temporary folder and read back before each use.
 */
#include "apoyo/MensajeroDePrueba.h"
#include "common/ArchivoTexto.h"
#include "common/Textos.h"
#include "ui/ReporteComposicion.h"
#include "ui/ReporteDibujo.h"
#include "ui/ReportePlantilla.h"
#include "ui/ReporteVista.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// Texts that say where they were looked up.
class TextosMarcados : public FuenteTextos {
public:
    // Section and label are joined, so "Generic:Numero" shows that a column's own section was used
    // and "prueba:Nombre" that the template's section was used.
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        // ?1 and ?2 take the page number and the page count, giving "Hoja 2/3".
        if (etiqueta == QLatin1String("Pagina"))
            return QStringLiteral("Hoja ?1/?2");
        return seccion + QLatin1Char(':') + etiqueta;
    }
};

// A4 upright, margins of 10 mm: 277 mm of height, of which the header (20),
// the headings (7) and the footer (10) leave 240 mm, 48 lines of 5 mm.
const char kPlantilla[] = R"({
  "pagina": {"tamano": "A4", "orientacion": "vertical",
             "margenes": {"izquierda": 10, "arriba": 10, "derecha": 10, "abajo": 10}},
  "seccion": "prueba",
  "encabezado": {"alto": 20, "elementos": [
    {"clase": "logo", "x": 0, "y": 0, "ancho": 20, "alto": 18},
    {"clase": "campo", "nombre": "Titulo", "x": 25, "y": 0, "ancho": 160, "alto": 8, "fuente": {"puntos": 14}},
    {"clase": "linea", "x": 0, "y": 19, "ancho": 190, "alto": 0}]},
  "titulos": {"alto": 7, "fuente": {"negrita": true}},
  "detalle": {"alto": 5},
  "columnas": [
    {"campo": "numero", "titulo": "Numero", "seccion": "Generic", "ancho": 30, "alineacion": "derecha", "formato": "000"},
    {"campo": "nombre", "titulo": "Nombre", "ancho": 160}],
  "pie": {"alto": 10, "elementos": [
    {"clase": "texto", "nombre": "Pagina", "valores": ["Pagina", "Paginas"], "x": 120, "y": 2, "ancho": 70, "alto": 6,
     "alineacion": "derecha"}]}
})";

// One file name is reused, so each call replaces the previous template.
QString Escribir(const QTemporaryDir& carpeta, const QByteArray& contenido)
{
    const QString ruta = carpeta.filePath(QStringLiteral("plantilla.json"));
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        archivo.write(contenido);
    return ruta;
}

DatosReporte Filas(int cuantas)
{
    DatosReporte datos;
    // Fills the header's Titulo field.
    datos.campos.insert(QStringLiteral("Titulo"), QStringLiteral("Lista de prueba"));
    // Rows are numbered from 1 and named "Fila n".
    for (int i = 1; i <= cuantas; ++i)
        datos.filas.append({{QStringLiteral("numero"), i}, {QStringLiteral("nombre"), QStringLiteral("Fila %1").arg(i)}});
    return datos;
}

QStringList Textos(const PaginaReporte& pagina)
{
    // Keeps only text pieces, leaving images and lines out.
    QStringList textos;
    for (const PiezaReporte& pieza : pagina.piezas)
        if (pieza.clase == PiezaReporte::Clase::Texto)
            textos << pieza.texto;
    return textos;
}

} // namespace

class PruebaReporte : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;
    TextosMarcados textos_;

    // The template is written and read again on each call, so each test gets its own copy.
    PlantillaReporte Plantilla() { return LeerPlantillaReporte(Escribir(carpeta_, kPlantilla)); }

private slots:
    // Every page repeats the header and the headings, holds as many lines as
    // fit and numbers itself in the footer; a report without rows is one page.
    void paginacion_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("paginas");
        // No rows still gives one page, with its header, headings and footer.
        QTest::newRow("no rows") << 0 << 1;
        // 48 lines fill the page exactly; a 49th opens a second one.
        QTest::newRow("one page exactly") << 48 << 1;
        QTest::newRow("one line more") << 49 << 2;
        // 130 = 48 + 48 + 34, so three pages.
        QTest::newRow("many rows") << 130 << 3;
    }
    void paginacion()
    {
        QFETCH(int, filas);
        QFETCH(int, paginas);
        const PlantillaReporte plantilla = Plantilla();
        QCOMPARE(plantilla.FilasPorPagina(), 48);

        const QList<PaginaReporte> compuestas = ComponerReporte(plantilla, Filas(filas), textos_);
        QCOMPARE(compuestas.size(), paginas);
        int siguiente = 1;
        for (int i = 0; i < compuestas.size(); ++i) {
            const QStringList textos = Textos(compuestas.at(i));
            QVERIFY(textos.contains(QStringLiteral("Lista de prueba")));
            QVERIFY(textos.contains(QStringLiteral("Generic:Numero")));
            QVERIFY(textos.contains(QStringLiteral("prueba:Nombre")));
            // Each footer shows the page's own number and the total.
            QVERIFY(textos.contains(QStringLiteral("Hoja %1/%2").arg(i + 1).arg(paginas)));
            const int lineas = int(textos.filter(QStringLiteral("Fila ")).size());
            // Each page holds 48 lines except the last, which holds the rest; 0 when there are no
            // rows.
            QCOMPARE(lineas, qMin(48, filas - 48 * i));
            // A page's first line continues the numbering where the previous page stopped.
            if (lineas > 0)
                QCOMPARE(textos.filter(QStringLiteral("Fila ")).first(), QStringLiteral("Fila %1").arg(siguiente));
            siguiente += lineas;
        }
        // Every row appeared once and in order.
        QCOMPARE(siguiente, filas + 1);
    }

    // Pieces lie where the template puts them: the footer at the foot of the
    // area inside the margins, the lines one under the other, the columns side
    // by side; numbers padded as the column's format says, never cut.
    void lugaresYFormatos()
    {
        DatosReporte datos = Filas(2);
        // 12345 has more digits than the column's "000" format, which pads 1 to "001"; it must
        // still appear whole.
        datos.filas[1][QStringLiteral("numero")] = 12345;
        datos.logo = QStringLiteral("/no/such/logo.png");
        const QList<PiezaReporte> piezas = ComponerReporte(Plantilla(), datos, textos_).first().piezas;
        const auto buscar = [&](const QString& texto) {
            for (const PiezaReporte& pieza : piezas)
                if (pieza.texto == texto)
                    return pieza;
            return PiezaReporte{};
        };
        // Lines start below the 20-mm header and 7-mm headings, at y = 27; places are measured
        // inside the margins.
        QCOMPARE(buscar(QStringLiteral("001")).lugar, QRectF(0, 27, 30, 5));
        QCOMPARE(buscar(QStringLiteral("001")).alineacion, AlineacionReporte::Derecha);
        QCOMPARE(buscar(QStringLiteral("Fila 1")).lugar, QRectF(30, 27, 160, 5));
        // The second line sits 5 mm lower.
        QCOMPARE(buscar(QStringLiteral("12345")).lugar, QRectF(0, 32, 30, 5));
        // The footer's top is 277 − 10 = 267, plus its element's y of 2.
        QCOMPARE(buscar(QStringLiteral("Hoja 1/1")).lugar, QRectF(120, 269, 70, 6));
        QVERIFY(buscar(QStringLiteral("Generic:Numero")).fuente.negrita);
        QCOMPARE(buscar(QStringLiteral("Lista de prueba")).fuente.puntos, 14.0);
        // The template names no family, so the composed default applies.
        QCOMPARE(buscar(QStringLiteral("Fila 1")).fuente.familia, QStringLiteral("DejaVu Sans"));
        // A logo piece is made even when the file does not exist.
        QCOMPARE(buscar(QStringLiteral("/no/such/logo.png")).clase, PiezaReporte::Clase::Imagen);

        // With no logo set, the logo element yields no piece.
        datos.logo.clear();
        const QList<PaginaReporte> sinLogo = ComponerReporte(Plantilla(), datos, textos_);
        for (const PiezaReporte& pieza : sinLogo.first().piezas)
            QVERIFY(pieza.clase != PiezaReporte::Clase::Imagen);
    }

    // A template that cannot be used is refused with the file's name.
    void plantillaRechazada_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::newRow("not JSON") << QByteArray("{ pagina: ");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        QTest::newRow("unknown paper") << QByteArray(R"({"pagina": {"tamano": "B9"}, "detalle": {"alto": 5}})");
        QTest::newRow("negative size") << QByteArray(R"({"detalle": {"alto": -5}})");
        QTest::newRow("no detail line") << QByteArray(R"({"columnas": []})");
        // A 300-mm header cannot fit in A4's 277 mm.
        QTest::newRow("no room for a line")
            << QByteArray(R"({"encabezado": {"alto": 300}, "detalle": {"alto": 5}})");
        QTest::newRow("field without name")
            << QByteArray(R"({"detalle": {"alto": 5}, "pie": {"alto": 5, "elementos": [{"clase": "campo"}]}})");
        QTest::newRow("column without field") << QByteArray(R"({"detalle": {"alto": 5}, "columnas": [{"ancho": 5}]})");
    }
    void plantillaRechazada()
    {
        QFETCH(QByteArray, contenido);
        const QString ruta = Escribir(carpeta_, contenido);
        try {
            LeerPlantillaReporte(ruta);
            // Getting here means the read threw nothing.
            QFAIL("the template was accepted");
        } catch (const ErrorArchivo& error) {
            // The error names the file that was read.
            QCOMPARE(error.ruta(), ruta);
        }
        // A missing file is refused the same way.
        QVERIFY_THROWS_EXCEPTION(ErrorArchivo, LeerPlantillaReporte(carpeta_.filePath(QStringLiteral("none.json"))));
    }

    // The drawing follows the composition page by page, an unreadable logo
    // included; the PDF's text reads back page by page.
    void pdfPorPaginas()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The test needs pdftotext to read the PDF's text back.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const PlantillaReporte plantilla = Plantilla();
        DatosReporte datos = Filas(130);
        datos.logo = QStringLiteral("/no/such/logo.png");
        const QString pdf = carpeta_.filePath(QStringLiteral("lista.pdf"));
        QVERIFY(GuardarReportePdf(pdf, plantilla, ComponerReporte(plantilla, datos, textos_)));
        // Qt warns when the painter cannot open a file in a folder that does not exist; the
        // warning must be registered before the call.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!GuardarReportePdf(carpeta_.filePath(QStringLiteral("missing/lista.pdf")), plantilla,
                                   ComponerReporte(plantilla, datos, textos_)));

        QProcess proceso;
        // -layout keeps lines whole; "-" sends the text to standard output.
        proceso.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(proceso.waitForFinished());
        // pdftotext ends each page with a form feed, so the split leaves an empty trailing piece,
        // which is removed.
        QStringList paginas = QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (paginas.last().trimmed().isEmpty())
            paginas.removeLast();
        QCOMPARE(paginas.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(paginas.at(i).contains(QStringLiteral("Lista de prueba")));
            QVERIFY(paginas.at(i).contains(QStringLiteral("Hoja %1/3").arg(i + 1)));
        }
        // Page 1 ends with row 48.
        QVERIFY(paginas.at(0).contains(QStringLiteral("Fila 48")));
        QVERIFY(!paginas.at(0).contains(QStringLiteral("Fila 49")));
        // The last row's number, "130" after padding, is on page 3.
        QVERIFY(paginas.at(2).contains(QStringLiteral("130")));
    }

    // The preview opens large enough to show a page, even where nothing
    // maximises it: most of the screen's height and width.
    void vistaDeTamanoUtil()
    {
        const PlantillaReporte plantilla = Plantilla();
        pruebas::MensajeroDePrueba mensajero;
        VistaReporte vista(plantilla, ComponerReporte(plantilla, Filas(3), textos_), textos_, mensajero, QString());
        vista.show();
        // Available geometry leaves out the screen areas the desktop reserves.
        const QRect zona = vista.screen()->availableGeometry();
        // The window must cover at least three quarters of each dimension; on failure the message
        // shows the size it got.
        QVERIFY2(vista.height() >= zona.height() * 3 / 4 && vista.width() >= zona.width() * 3 / 4,
                 qPrintable(QStringLiteral("%1x%2").arg(vista.width()).arg(vista.height())));
        // The frame's top-left corner must lie on the available area.
        QVERIFY(zona.contains(vista.frameGeometry().topLeft()));
    }
};

QTEST_MAIN(PruebaReporte)
#include "tst_reporte.moc"
