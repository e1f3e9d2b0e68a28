// The .xlsx workbooks of a bracket import, read as the import dialog reads
// them: the used rows of the active sheet, then the first column of "Hoja1".
// An input that starts as a zip package is the workbook itself; any other is
// the XML of the sheet, and after a NUL that of the shared texts, put into a
// package of their own so that the mutations reach the XML reading rather than
// the unpacking.
#include "EntradaFuzz.h"

#include "LecturaLibro.h"

#include <QtCore/QByteArray>
#include <quazip.h>
#include <quazipfile.h>

using namespace zeplar;

namespace {

const QByteArray kTipos =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
    "spreadsheetml.sheet.main+xml\"/></Types>";
const QByteArray kRelaciones =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const QByteArray kCuaderno =
    "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><bookViews><workbookView/>"
    "</bookViews><sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kRelacionesCuaderno =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"http://schemas."
    "openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "</Relationships>";

void EmpaquetarHoja(const QString& ruta, const QByteArray& hoja, const QByteArray& compartidos)
{
    QuaZip zip(ruta);
    if (!zip.open(QuaZip::mdCreate))
        fuzz::Incumplido("the package could not be made");
    const std::pair<const char*, QByteArray> partes[] = {
        {"[Content_Types].xml", kTipos},           {"_rels/.rels", kRelaciones},
        {"xl/workbook.xml", kCuaderno},            {"xl/_rels/workbook.xml.rels", kRelacionesCuaderno},
        {"xl/worksheets/sheet1.xml", hoja},        {"xl/sharedStrings.xml", compartidos}};
    for (const auto& [nombre, datos] : partes) {
        QuaZipFile parte(&zip);
        // Stored, not deflated: packing is not what is measured.
        if (!parte.open(QIODevice::WriteOnly, QuaZipNewInfo(QLatin1String(nombre)), nullptr, 0, 0) ||
            parte.write(datos) != datos.size())
            fuzz::Incumplido("a part could not be packed");
        parte.close();
    }
    zip.close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray entrada = QByteArray::fromRawData(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    QString ruta;
    if (entrada.startsWith("PK")) {
        ruta = fuzz::EscribirEntrada(datos, tamano, QStringLiteral("libro.xlsx"));
    } else {
        ruta = fuzz::RutaFuzz(QStringLiteral("armado.xlsx"));
        const qsizetype corte = entrada.indexOf('\0');
        EmpaquetarHoja(ruta, corte < 0 ? entrada : entrada.left(corte),
                       corte < 0 ? QByteArray("<sst/>") : entrada.mid(corte + 1));
    }
    fuzz::LeerComoImportacion(ruta);
    return 0;
}
