/*
 * Exports grids as workbooks and reads each result back with QuaZip and QXmlStreamReader to check
 * the sheet name and the cell values. AbridorDePrueba records each file the exporter asks to open
 * and each suggested destination, and answers with preset results, so a test can make opening fail
 * or the save be cancelled. Exportacion wires a temporary working folder, a recording messenger,
 * keyed texts and that opener into one ExportadorExcel. Messages are checked by their keys, such
 * as NoHayDatos.
 */
#include "apoyo/MensajeroDePrueba.h"
#include "common/Textos.h"
#include "ui/ExportacionExcel.h"
#include "ui/Grilla.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QTest>
#include <quazip.h>
#include <quazipfile.h>

using namespace zeplar;
using pruebas::MensajeroDePrueba;

namespace {

class AbridorDePrueba : public AbridorDocumentos {
public:
    // Returning abre lets a test set it to false and make the exporter act as if nothing can open
    // workbooks.
    bool Abrir(const QString& archivo) override
    {
        abiertos << archivo;
        return abre;
    }
    // Whatever is in destino is returned; an empty string makes the exporter see a cancelled
    // choice.
    QString ElegirDestino(const QString& sugerido, const QString&) override
    {
        sugeridos << sugerido;
        return destino;
    }
    bool abre = true;
    QStringList abiertos;
    QString destino; // empty: the operator cancels
    QStringList sugeridos;
};

// A missing part yields empty bytes, so the XML readers below find no elements and leave their
// results empty.
QByteArray LeerParte(QuaZip& libro, const QString& parte)
{
    if (!libro.setCurrentFile(parte))
        return {};
    QuaZipFile archivo(&libro);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
}

// The workbook read back: the first sheet's name and its cells by reference
// ("A1"), numbers as doubles and texts as strings.
struct Libro {
    QString hoja;
    QMap<QString, QVariant> celdas;
};

// Reads the shared strings first, because text cells hold an index into them. It then takes only
// the first sheet's name and walks the sheet's cells. If the zip cannot be opened, as with an
// empty path, it returns an empty Libro.
Libro LeerLibro(const QString& ruta)
{
    QuaZip zip(ruta);
    if (!zip.open(QuaZip::mdUnzip))
        return {};
    Libro libro;
    QStringList compartidos;
    QXmlStreamReader textos(LeerParte(zip, QStringLiteral("xl/sharedStrings.xml")));
    while (!textos.atEnd()) {
        if (textos.readNext() == QXmlStreamReader::StartElement && textos.name() == u"t")
            compartidos << textos.readElementText();
    }
    QXmlStreamReader cuaderno(LeerParte(zip, QStringLiteral("xl/workbook.xml")));
    while (!cuaderno.atEnd()) {
        if (cuaderno.readNext() == QXmlStreamReader::StartElement && cuaderno.name() == u"sheet" && libro.hoja.isEmpty())
            libro.hoja = cuaderno.attributes().value(QLatin1String("name")).toString();
    }
    QXmlStreamReader hoja(LeerParte(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString referencia;
    QString tipo;
    while (!hoja.atEnd()) {
        if (hoja.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (hoja.name() == u"c") {
            referencia = hoja.attributes().value(QLatin1String("r")).toString();
            tipo = hoja.attributes().value(QLatin1String("t")).toString();
        } else if (hoja.name() == u"v") {
            const QString valor = hoja.readElementText();
            // Each value element is stored under the reference of the cell just seen. With type
            // "s" and value "3" it stores the fourth shared string; otherwise it stores the value
            // as a double.
            libro.celdas[referencia] = tipo == u"s" ? QVariant(compartidos.value(valor.toInt())) : QVariant(valor.toDouble());
        }
    }
    return libro;
}

// One title row and the rows given.
void Llenar(Grilla& grilla, const QStringList& titulos, const QList<QStringList>& filas)
{
    // Row 0 of the grid holds the titles, and each AgregarFila call adds a data row below it.
    grilla.setCols(int(titulos.size()));
    for (int c = 0; c < titulos.size(); ++c)
        grilla.setTextMatrix(0, c, titulos.at(c));
    for (const QStringList& fila : filas)
        grilla.AgregarFila(fila);
}

struct Exportacion {
    // exportador is declared last, so the folder, messenger, texts and opener passed to it are
    // built before it.
    Exportacion() : exportador(mensajero, textos, abridor, QStringLiteral("Zeplar"), carpeta.path()) {}

    QTemporaryDir carpeta;
    MensajeroDePrueba mensajero;
    TextosPorClave textos;
    AbridorDePrueba abridor;
    ExportadorExcel exportador;
};

} // namespace

class PruebaExportarExcel : public QObject {
    Q_OBJECT

private slots:
    void todaLaGrilla()
    {
        Grilla grilla;
        Llenar(grilla, {"Nombre", "Monto", "2024"},
               {{"Ana  ", "12,5", "007"}, {"Luis", "3", ""}, {"O'Neill", "1.25", "x"}});
        Exportacion exportacion;
        // Expected cells: every text gets one trailing blank ("Ana  " becomes "Ana "), number-like
        // texts become numbers ("2024", "007" to 7, "12,5" to 12.5, "1.25" to 1.25), and an empty
        // cell becomes one blank.
        const QString archivo = exportacion.exportador.ExportarGrillaExcel(grilla, QStringLiteral("Listado"));
        QVERIFY(!archivo.isEmpty());
        // The written workbook is handed to the opener exactly once, and no message is shown.
        QCOMPARE(exportacion.abridor.abiertos, QStringList{archivo});
        QVERIFY(exportacion.mensajero.mostrados.isEmpty());

        const Libro libro = LeerLibro(archivo);
        QCOMPARE(libro.hoja, QStringLiteral("Listado"));
        const QMap<QString, QVariant> esperadas = {
            {"A1", "Nombre "}, {"B1", "Monto "}, {"C1", 2024.0},
            {"A2", "Ana "},    {"B2", 12.5},     {"C2", 7.0},
            {"A3", "Luis "},   {"B3", 3.0},      {"C3", " "},
            {"A4", "O'Neill "}, {"B4", 1.25},    {"C4", "x "}};
        QCOMPARE(libro.celdas, esperadas);
    }

    void seleccionEnCualquierSentido()
    {
        Grilla grilla;
        QList<QStringList> filas;
        for (int f = 1; f <= 6; ++f)
            filas << QStringList{QString::number(f), QStringLiteral("b%1").arg(f), QStringLiteral("c%1").arg(f),
                                 QStringLiteral("d%1").arg(f)};
        Llenar(grilla, {"A", "B", "C", "D"}, filas);
        // Selecting grid rows 5 to 6 and columns 2 to 3 keeps the columns at C and D, puts the
        // title row first and writes the selected rows as sheet rows 2 and 3.
        const QMap<QString, QVariant> esperadas = {{"C1", "C "}, {"D1", "D "}, {"C2", "c5 "},
                                                   {"D2", "d5 "}, {"C3", "c6 "}, {"D3", "d6 "}};
        Exportacion exportacion;
        grilla.Seleccionar(5, 2, 6, 3);
        QCOMPARE(LeerLibro(exportacion.exportador.ExportarGrillaExcel(grilla, QString())).celdas, esperadas);
        // The same block selected from the opposite corner must give the same cells.
        grilla.Seleccionar(6, 3, 5, 2); // drawn upwards and leftwards
        const Libro libro = LeerLibro(exportacion.exportador.ExportarGrillaExcel(grilla, QString()));
        QCOMPARE(libro.celdas, esperadas);
        QCOMPARE(libro.hoja, QStringLiteral("Sheet1")); // no title: the default name
    }

    void columnaFijaYNombreRechazado()
    {
        Grilla grilla;
        Llenar(grilla, {"#", "Nombre"}, {{"1", "Ana"}});
        grilla.setFixedCols(1);
        Exportacion exportacion;
        const Libro libro = LeerLibro(
            exportacion.exportador.ExportarGrillaExcel(grilla, QStringLiteral("Usuarios: activos/bajas")));
        QCOMPARE(libro.hoja, QStringLiteral("Sheet1"));
        // The fixed "#" column is left out, but "Nombre" still lands in column B. The title with
        // ':' and '/' is refused, so the sheet keeps its default name.
        QCOMPARE(libro.celdas, (QMap<QString, QVariant>{{"B1", "Nombre "}, {"B2", "Ana "}}));
    }

    void fallos()
    {
        Grilla grilla;
        Llenar(grilla, {"Nombre"}, {});
        Exportacion exportacion;
        // A grid with titles but no data rows exports nothing, shows NoHayDatos under the Zeplar
        // title and opens nothing.
        QVERIFY(exportacion.exportador.ExportarGrillaExcel(grilla, QStringLiteral("x")).isEmpty());
        QCOMPARE(exportacion.mensajero.mostrados.value(0).texto, QStringLiteral("NoHayDatos"));
        QCOMPARE(exportacion.mensajero.mostrados.value(0).titulo, QStringLiteral("Zeplar"));
        QVERIFY(exportacion.abridor.abiertos.isEmpty());

        grilla.AgregarFila({"Ana"});
        exportacion.mensajero.mostrados.clear();

        AbridorDePrueba abridor;
        MensajeroDePrueba mensajero;
        // This exporter gets an empty title and a working folder that does not exist; the export
        // fails with SinExcel.
        ExportadorExcel sinCarpeta(mensajero, exportacion.textos, abridor, QString(),
                                   exportacion.carpeta.filePath(QStringLiteral("no/existe")));
        QVERIFY(sinCarpeta.ExportarGrillaExcel(grilla, QStringLiteral("x")).isEmpty());
        QCOMPARE(mensajero.mostrados.value(0).texto, QStringLiteral("SinExcel"));
        QVERIFY(abridor.abiertos.isEmpty());
    }

    // Where no program opens workbooks, the operator chooses where to keep it
    // and is told where it went; a cancel keeps nothing. Nothing is left in the
    // working folder either way.
    void sinProgramaQueAbra()
    {
        Grilla grilla;
        Llenar(grilla, {"Nombre"}, {{"Ana"}});
        Exportacion exportacion;
        exportacion.abridor.abre = false;
        QTemporaryDir elegida;
        exportacion.abridor.destino = QDir(elegida.path()).filePath(QStringLiteral("usuarios.xlsx"));
        const QString archivo = exportacion.exportador.ExportarGrillaExcel(grilla, QStringLiteral("Usuarios: lista"));
        QCOMPARE(archivo, exportacion.abridor.destino);
        QCOMPARE(LeerLibro(archivo).celdas, (QMap<QString, QVariant>{{"A1", "Nombre "}, {"A2", "Ana "}}));
        // The suggested file is placed in the home folder, with the title's ':' turned into '_'.
        QCOMPARE(exportacion.abridor.sugeridos, QStringList{QDir::home().filePath(QStringLiteral("Usuarios_ lista.xlsx"))});
        QCOMPARE(exportacion.mensajero.mostrados.size(), 1);
        QCOMPARE(exportacion.mensajero.mostrados.first().texto, QStringLiteral("LibroGuardado"));
        // After the save to the chosen place, the working folder holds nothing.
        QVERIFY(QDir(exportacion.carpeta.path()).isEmpty());

        // With no destination the operator cancels: nothing is returned and no further message
        // appears.
        exportacion.abridor.destino.clear();
        QVERIFY(exportacion.exportador.ExportarGrillaExcel(grilla, QStringLiteral("x")).isEmpty());
        QCOMPARE(exportacion.mensajero.mostrados.size(), 1);
        QVERIFY(QDir(exportacion.carpeta.path()).isEmpty());
    }
};

QTEST_MAIN(PruebaExportarExcel)
#include "tst_exportar_excel.moc"
