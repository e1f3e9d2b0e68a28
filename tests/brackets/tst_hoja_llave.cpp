/*
 * Checks how a bracket board becomes a printed sheet: which template a board size picks, which
 * field values ValoresHojaLlave hands to it, what heading name is printed, and where the names
 * land once the sheet is drawn to PDF. TextosIngles gives English texts for a few labels, so
 * translated keys can be told apart from plain ones. TableroLleno fills every slot with its own
 * field name. PalabrasPdf reads each word's box back from the PDF through pdftotext, so the drawn
 * positions can be compared with the template's places.
 */
#include "apoyo/TextosEspanol.h"
#include "brackets/HojaLlave.h"
#include "common/NombreSistema.h"
#include "common/Textos.h"
#include "ui/ReporteDibujo.h"
#include "ui/ReportePlantilla.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// The four field names that the language texts give, in English.
class TextosIngles : public FuenteTextos {
public:
    // Only the "Generic" section is translated. A label missing from the table, or any label of
    // another section, comes back unchanged.
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        static const QHash<QString, QString> kGeneric{{QStringLiteral("Llave"), QStringLiteral("Bracket")},
                                                      {QStringLiteral("Competencia"), QStringLiteral("Bout")},
                                                      {QStringLiteral("Grupo"), QStringLiteral("Group")},
                                                      {QStringLiteral("Arbitro"), QStringLiteral("Referee")},
                                                      {QStringLiteral("SistemaPorDefecto"), QStringLiteral("Scoring")}};
        return seccion == QLatin1String("Generic") ? kGeneric.value(etiqueta, etiqueta) : etiqueta;
    }
};

// The slot columns of the board, left to right: prefix and number of places.
struct Columna {
    // This is the lower-case field-name prefix of the column's places in the template; for
    // example, "oct" names the places oct0 to oct15.
    const char* prefijo;
    int lugares;
};
// The columns run from the 32-place first column down to the final's two places. Index c here
// matches col1 to col5 of the board and the primeraColumna values in hojas_data.
const Columna kColumnas[] = {{"dav", 32}, {"oct", 16}, {"cua", 8}, {"sem", 4}, {"fin", 2}};

// A full board: every slot holds its own field name in capitals ("DAV7"),
// the champion "CAM".
RotulosLlave TableroLleno(const QString& bas)
{
    RotulosLlave r;
    r.titulo = QStringLiteral("Llave 12");
    r.llave = QStringLiteral("12");
    r.area = QStringLiteral("3");
    r.competencia = QStringLiteral("CADETES");
    r.grupo = QStringLiteral("1");
    r.jefe = QStringLiteral("JEFE");
    r.arbitro = QStringLiteral("ARBITRO");
    r.bas = bas;
    // col1 to col5 line up with kColumnas, so col2's eighth entry is "OCT7".
    QStringList* columnas[] = {&r.col1, &r.col2, &r.col3, &r.col4, &r.col5};
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < kColumnas[c].lugares; ++i)
            columnas[c]->append(QString::fromLatin1(kColumnas[c].prefijo).toUpper() + QString::number(i));
    r.colFin = QStringLiteral("CAM");
    r.primero = QStringLiteral("PRIMERO");
    return r;
}

// A word of the PDF and its box, in points.
struct Palabra {
    QString texto;
    QRectF caja;
};

QList<Palabra> PalabrasPdf(const QString& pdf)
{
    QProcess proceso;
    // -bbox makes pdftotext write an HTML page with one word element and its box per word, and "-"
    // sends that page to standard output.
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A timeout or a failure to start yields no words, so the later contains checks fail.
    if (!proceso.waitForFinished())
        return {};
    static const QRegularExpression kPalabra(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Palabra> palabras;
    const QString html = QString::fromUtf8(proceso.readAllStandardOutput());
    for (auto it = kPalabra.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Groups 1 and 2 are the top-left corner of the box, and groups 3 and 4 are the
        // bottom-right corner.
        palabras.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return palabras;
}

} // namespace

class PruebaHojaLlave : public QObject {
    Q_OBJECT

private slots:
    // The values handed to the sheet are the board's captions: the number with
    // leading zeros (a caption that is no number unchanged), the template by the
    // size shown, empty slots and officials as empty texts.
    // The sheet's heading is the station's system name; the program's own
    // default one reads in the session's language.
    void encabezado_data()
    {
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("impreso");
        // The default system name is printed as its "SistemaPorDefecto" text, here "Scoring". Any
        // other name, even one close to the default, is printed as given, and an empty name stays
        // empty.
        QTest::newRow("the default") << SistemaPorDefecto() << QStringLiteral("Scoring");
        QTest::newRow("the organiser's own") << QStringLiteral("Copa Norte") << QStringLiteral("Copa Norte");
        QTest::newRow("like the default, not it") << QStringLiteral("Puntuación 2026") << QStringLiteral("Puntuación 2026");
        QTest::newRow("none") << QString() << QString();
    }
    void encabezado()
    {
        QFETCH(QString, sistema);
        const TextosIngles ingles;
        // The printed name goes in as the third argument and is read back under the "Empresa"
        // field.
        const DatosReporte datos = ValoresHojaLlave(TableroLleno(QStringLiteral("8")), ingles,
                                                    NombreSistemaImpreso(sistema, ingles));
        QTEST(datos.campos.value(QStringLiteral("Empresa")), "impreso");
    }

    void valores_data()
    {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("llave");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("tres");
        QTest::addColumn<QString>("cuatro");
        // Sizes 2, 8 and 32 have their own template, while 64, empty and "16 " get llavecombate16.
        // The caption is padded to three and to four digits. A longer number such as 1234, or a
        // caption that is not a number such as A1, comes out unchanged.
        QTest::newRow("8") << "8" << "12" << "llavex8" << "012" << "0012";
        QTest::newRow("2") << "2" << "7" << "llavex2" << "007" << "0007";
        QTest::newRow("32") << "32" << "1234" << "llavex32" << "1234" << "1234";
        QTest::newRow("64") << "64" << "12345" << "llavecombate16" << "12345" << "12345";
        QTest::newRow("empty") << "" << "" << "llavecombate16" << "" << "";
        QTest::newRow("text") << "16 " << "A1" << "llavecombate16" << "A1" << "A1";
    }
    void valores()
    {
        QFETCH(QString, bas);
        QFETCH(QString, llave);
        QFETCH(QString, plantilla);
        QFETCH(QString, tres);
        QFETCH(QString, cuatro);
        QCOMPARE(PlantillaHojaLlave(bas), plantilla);

        // Only col1 gets a name. The other slots, the chief and the referee stay empty, to show
        // that their fields still come out as empty texts.
        RotulosLlave r;
        r.llave = llave;
        r.area = QStringLiteral("3");
        r.competencia = QStringLiteral("CADETES 2");
        r.grupo = QStringLiteral("1");
        r.col1 = {QStringLiteral("ANA")};
        const QHash<QString, QString> campos = ValoresHojaLlave(r, TextosIngles(), QStringLiteral("Zeplar")).campos;
        QCOMPARE(campos.value(QStringLiteral("Empresa")), QStringLiteral("Zeplar"));
        // The fields named by a language text go under the key and under the text.
        QCOMPARE(campos.value(QStringLiteral("Llave")), tres);
        QCOMPARE(campos.value(QStringLiteral("Bracket")), tres);
        QCOMPARE(campos.value(QStringLiteral("Numero")), cuatro);
        // The area is padded to three digits like the caption, so "3" becomes "003".
        QCOMPARE(campos.value(QStringLiteral("area")), QStringLiteral("003"));
        QCOMPARE(campos.value(QStringLiteral("Bout")), QStringLiteral("CADETES 2"));
        QCOMPARE(campos.value(QStringLiteral("Competencia")), QStringLiteral("CADETES 2"));
        QCOMPARE(campos.value(QStringLiteral("Group")), QStringLiteral("1"));
        QVERIFY(campos.contains(QStringLiteral("Referee")));
        QCOMPARE(campos.value(QStringLiteral("jefe")), QString());
        QCOMPARE(campos.value(QStringLiteral("dav0")), QStringLiteral("ANA"));
        // Keys exist for every slot of a 32-place board, even though only dav0 was filled.
        QVERIFY(campos.contains(QStringLiteral("dav31")));
        QCOMPARE(campos.value(QStringLiteral("dav1")), QString());
        QVERIFY(campos.contains(QStringLiteral("fin1")) && campos.contains(QStringLiteral("cam")));
    }

    // Every sheet, drawn to PDF: each slot's name inside its place, the places
    // of a column top to bottom in slot order and the columns left to right;
    // the heading with the padded number. The PDF and a PNG of it stay in the
    // build folder for a person to look at.
    void hojas_data()
    {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<int>("primeraColumna");
        // The second value is the index in kColumnas of the leftmost column the template draws.
        // The 2 sheet has only the final, the 32 sheet starts at dav, and 64 uses the 16 template,
        // so it starts at oct.
        QTest::newRow("2") << "2" << 4;
        QTest::newRow("4") << "4" << 3;
        QTest::newRow("8") << "8" << 2;
        QTest::newRow("16") << "16" << 1;
        QTest::newRow("32") << "32" << 0;
        QTest::newRow("64") << "64" << 1;
    }
    void hojas()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed");
        QFETCH(QString, bas);
        QFETCH(int, primeraColumna);
        const QString nombre = PlantillaHojaLlave(bas);
        const PlantillaReporte plantilla =
            LeerPlantillaReporte(QFINDTESTDATA(QStringLiteral("../../data/Reportes/%1.json").arg(nombre)));
        const pruebas::TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        const QList<PaginaReporte> paginas =
            ComponerReporte(plantilla, ValoresHojaLlave(TableroLleno(bas), textos, QStringLiteral("Zeplar")), textos);
        QCOMPARE(paginas.size(), 1);
        const QDir carpeta(QCoreApplication::applicationDirPath() + QStringLiteral("/hojas"));
        QVERIFY(carpeta.mkpath(QStringLiteral(".")));
        const QString pdf = carpeta.filePath(QStringLiteral("hoja%1.pdf").arg(bas));
        QVERIFY(GuardarReportePdf(pdf, plantilla, paginas));
        // -r 60 renders at 60 dpi, and -singlefile writes hoja<size>.png with no page suffix. Any
        // exit code other than 0 fails the test.
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                                QStringLiteral("60"), QStringLiteral("-singlefile"),
                                                                pdf, carpeta.filePath(QStringLiteral("hoja") + bas)}),
                 0);

        // Boxes are keyed by word text, so a word printed twice keeps only the last box inserted.
        QHash<QString, QRectF> cajas;
        for (const Palabra& p : PalabrasPdf(pdf))
            cajas.insert(p.texto, p.caja);
        QVERIFY(cajas.contains(QStringLiteral("0012")));
        QVERIFY(cajas.contains(QStringLiteral("CADETES")));
        QVERIFY(cajas.contains(QStringLiteral("CAM")));

        // Millimetres of the template, from the paper's edge, to points.
        const auto puntos = [&plantilla](const QRectF& lugar) {
            // There are 72 points per inch and 25.4 mm per inch, so 10 mm becomes about 28.35
            // points.
            const double k = 72.0 / 25.4;
            // Template places are measured inside the margins, so the margins are added to reach
            // the paper's edge, which the PDF boxes are measured from.
            return QRectF((lugar.x() + plantilla.margenes.left()) * k, (lugar.y() + plantilla.margenes.top()) * k,
                          lugar.width() * k, lugar.height() * k);
        };
        QHash<QString, QRectF> lugares;
        // Only field elements of the heading band are collected, keyed by field name such as
        // "dav7".
        for (const ElementoBanda& e : plantilla.encabezado.elementos)
            if (e.clase == ElementoBanda::Clase::Campo)
                lugares.insert(e.nombre, puntos(e.lugar));

        double izquierdaAnterior = -1;
        for (int c = primeraColumna; c < 5; ++c) {
            const Columna& columna = kColumnas[c];
            double arribaAnterior = -1;
            for (int i = 0; i < columna.lugares; ++i) {
                const QString campo = QLatin1String(columna.prefijo) + QString::number(i);
                const QString texto = campo.toUpper();
                QVERIFY2(lugares.contains(campo), qPrintable(campo));
                QVERIFY2(cajas.contains(texto), qPrintable(texto));
                const QRectF caja = cajas.value(texto);
                // The place is grown by one point on each side, so a word box touching the border
                // still counts as inside.
                const QRectF lugar = lugares.value(campo).adjusted(-1, -1, 1, 1);
                QVERIFY2(lugar.contains(caja), qPrintable(texto));
                // Each word must sit strictly lower than the one before it, which shows that the
                // column is drawn top to bottom in slot order.
                QVERIFY2(caja.top() > arribaAnterior, qPrintable(texto));
                arribaAnterior = caja.top();
            }
            // A column's horizontal position is the left edge of its first word, such as "OCT0",
            // and it must lie to the right of the previous column's.
            const double izquierda = cajas.value(QString::fromLatin1(columna.prefijo).toUpper() + QLatin1Char('0')).left();
            QVERIFY(izquierda > izquierdaAnterior);
            izquierdaAnterior = izquierda;
        }
        // The champion is only checked for lying to the right of the final column, not against a
        // template place.
        QVERIFY(cajas.value(QStringLiteral("CAM")).left() > izquierdaAnterior);
    }
};

QTEST_MAIN(PruebaHojaLlave)
#include "tst_hoja_llave.moc"
