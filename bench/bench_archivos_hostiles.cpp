// The memory a hostile or oversized file costs its reader: each file is read
// in a child process of its own, as the import windows read it, and the child's
// peak resident memory is printed beside what the operator is told.
//
//   zeplar_bench_archivos_hostiles          writes the files and reads each one
//   zeplar_bench_archivos_hostiles --leer <kind> <file>   (the child)

#include "apoyo_bench.h"

#include "brackets/LibroExcel.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/ImportacionCsv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <sys/resource.h>

#include <cstdio>
#include <functional>

using namespace zeplar;

namespace {

// The peak resident memory of this process so far, in megabytes.
double PicoMb()
{
    // ru_maxrss counts kilobytes on Linux, so dividing by 1024 gives megabytes; it is a peak,
    // never lowered once the memory is freed.
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// What the operator would be told, on one line.
class MensajeroRecogido : public bench::MensajeroDeConsola {
public:
    // The last message shown, put on one line so that the child's single output line can still be
    // split at its tab.
    QString dicho;

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        // simplified() turns line breaks and runs of spaces into single spaces.
        dicho = caja.texto.simplified();
        // Any question is answered with Aceptar, so the reader carries on as if the operator had
        // agreed.
        return Respuesta::Aceptar;
    }
};

// Reads the workbook as the import window does and reports how much it got, or which limit refused
// it and where.
QString LeerLibro(const QString& ruta)
{
    try {
        LibroExcel libro(ruta);
        const qint32 filas = libro.FilasUsadasHojaActiva();
        // "Hoja1" is the one sheet named in kLibro, so the written workbooks always have it.
        const QStringList columna = libro.PrimeraColumna(QStringLiteral("Hoja1"));
        return QStringLiteral("read: %1 rows, %2 names").arg(filas).arg(columna.size());
    } catch (const ErrorLibro& error) {
        // A name is picked by the refusal's numeric value, so this table's order must follow the
        // order of the kinds that fallo() returns.
        static const char* const kFallos[] = {"cannot be opened", "not a workbook", "damaged", "no such sheet",
                                              "shared text missing", "file too large", "part too large",
                                              "beyond the sheet", "cell too long", "too many cells"};
        return QStringLiteral("refused, %1, at %2, limit %3")
            .arg(QString::fromLatin1(kFallos[int(error.fallo())]))
            .arg(error.detalle())
            .arg(error.limite());
    }
}

QString LeerCsv(const QString& ruta)
{
    // The messenger is declared before the database that holds it, so it is destroyed after it.
    MensajeroRecogido mensajero;
    BaseDatos base(mensajero);
    Sesion sesion;
    const TextosPorClave textos;
    ImportacionCsv importacion(base, sesion, textos, mensajero);
    // An empty result means the import refused the file, and the reason is whatever the messenger
    // was last shown.
    const std::optional<ArchivoImportado> archivo = importacion.LeerArchivoCsv(ruta);
    if (archivo)
        return QStringLiteral("read: %1 lines").arg(archivo->lineas.size());
    return QStringLiteral("refused: ") + mensajero.dicho;
}

// Runs in the child, so the peak printed belongs to reading this one file alone.
int Hijo(const QString& clase, const QString& ruta)
{
    // Any kind other than "libro" is read as CSV.
    const QString resultado = clase == u"libro" ? LeerLibro(ruta) : LeerCsv(ruta);
    // Prints the peak, a tab, then the result; main splits the line at that tab.
    std::printf("%.0f\t%s\n", PicoMb(), qPrintable(resultado));
    return 0;
}

// ---- the files ----

constexpr char kTipos[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "</Types>";
constexpr char kRelaciones[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
// Names the single sheet "Hoja1" and links it as rId1, the sheet part that kRelacionesLibro points
// to.
constexpr char kLibro[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
constexpr char kRelacionesLibro[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";

// A one-sheet .xlsx whose sheet part is written by the given function, piece by
// piece, so that a part of hundreds of megabytes is never held here whole.
bool EscribirXlsx(const QString& ruta, const std::function<void(QIODevice&)>& hoja)
{
    // mdCreate makes a new archive at the path.
    QuaZip zip(ruta);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // Writes one named entry and reports whether the archive took it without error; the error is
    // read after close, once the entry is finished.
    const auto parte = [&](const char* nombre, const std::function<void(QIODevice&)>& escribir) {
        QuaZipFile archivo(&zip);
        if (!archivo.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(nombre))))
            return false;
        escribir(archivo);
        archivo.close();
        return archivo.getZipError() == 0;
    };
    // Wraps a fixed text as a writer; write() stops at the text's terminating zero.
    const auto fijo = [](const char* texto) { return [texto](QIODevice& d) { d.write(texto); }; };
    // The && chain stops at the first part that fails, leaving the rest unwritten.
    const bool bien = parte("[Content_Types].xml", fijo(kTipos)) && parte("_rels/.rels", fijo(kRelaciones))
                      && parte("xl/workbook.xml", fijo(kLibro))
                      && parte("xl/_rels/workbook.xml.rels", fijo(kRelacionesLibro))
                      && parte("xl/worksheets/sheet1.xml", hoja);
    // The archive is closed even after a failed part, and the result is then false.
    zip.close();
    return bien && zip.getZipError() == 0;
}

constexpr char kCabeceraHoja[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";

// A sheet that declares two thousand million rows and holds two names.
void HojaRangoEnorme(QIODevice& d)
{
    d.write(kCabeceraHoja);
    d.write("<dimension ref=\"A1:A2000000000\"/><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Nombre</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Ana</t></is></c></row>"
            "</sheetData></worksheet>");
}

// A sheet whose second cell holds 800 MB of one letter: the package stays
// small, the part unpacks to far more than a sheet may.
void HojaCeldaEnorme(QIODevice& d)
{
    d.write(kCabeceraHoja);
    d.write("<dimension ref=\"A1:A2\"/><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Nombre</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>");
    // One megabyte is written 800 times, so at most one megabyte of the cell is held in memory at
    // once.
    const QByteArray mega(1024 * 1024, 'x');
    for (int i = 0; i < 800; ++i)
        d.write(mega);
    d.write("</t></is></c></row></sheetData></worksheet>");
}

// The same letter in a cell that stops just short of a part's limit: the
// largest sheet the reader goes through before it refuses the cell.
void HojaCeldaAlLimite(QIODevice& d)
{
    d.write(kCabeceraHoja);
    d.write("<dimension ref=\"A1:A2\"/><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Nombre</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>");
    const QByteArray mega(1024 * 1024, 'x');
    // Whole megabytes up to the limit, less one: for a limit of 256 MB that is 255 writes, leaving
    // almost a megabyte for the XML around the cell.
    for (qint64 i = 0; i < LibroExcel::kBytesParte / mega.size() - 1; ++i)
        d.write(mega);
    d.write("</t></is></c></row></sheetData></worksheet>");
}

// A registrations file of the given size, in lines of the import's own shape.
bool EscribirCsv(const QString& ruta, qint64 bytes, qint64 lineas)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    const QByteArray cabecera = "codigo;nombre;apellido;sexo;fecha;peso;escuela\r\n";
    archivo.write(cabecera);
    // Each line's length is the size left after the header, shared among the lines, with 48 as the
    // floor: 50 MB for 400000 lines gives (52428800 − 48) / 400000 = 131 bytes.
    const qint64 largo = qMax<qint64>(48, (bytes - cabecera.size()) / qMax<qint64>(1, lineas));
    // Writing stops at whichever comes first, the line count or the size.
    for (qint64 i = 1; i <= lineas && archivo.size() < bytes; ++i) {
        QByteArray linea = QByteArray::number(i) + ";Nombre;Apellido;M;01/02/2000;60,5;";
        linea += QByteArray(qMax<qint64>(1, largo - linea.size() - 2), 'e') + "\r\n";
        archivo.write(linea);
    }
    return archivo.error() == QFile::NoError;
}

// One row of the table: its label, the reader the child uses, the file's name in the temporary
// folder, and how it is written.
struct Caso {
    const char* nombre;
    const char* clase; // "libro" or "csv"
    const char* archivo;
    std::function<bool(const QString&)> escribir;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    // With exactly these three arguments the program is the child and only reads.
    if (argumentos.size() == 4 && argumentos.at(1) == u"--leer")
        return Hijo(argumentos.at(2), argumentos.at(3));

    // The folder and whatever is left in it are removed when main returns.
    QTemporaryDir carpeta;
    const QList<Caso> casos = {
        {"xlsx declaring rows to A2000000000", "libro", "rango.xlsx",
         [](const QString& r) { return EscribirXlsx(r, HojaRangoEnorme); }},
        {"xlsx with one 800 MB cell", "libro", "celda.xlsx",
         [](const QString& r) { return EscribirXlsx(r, HojaCeldaEnorme); }},
        {"xlsx whose sheet unpacks to just under the part limit", "libro", "al-limite.xlsx",
         [](const QString& r) { return EscribirXlsx(r, HojaCeldaAlLimite); }},
        {"CSV of 50 MB", "csv", "grande.csv",
         [](const QString& r) { return EscribirCsv(r, 50 * 1024 * 1024, 400000); }},
        {"CSV just under the import's size and line limits", "csv", "al-limite.csv",
         [](const QString& r) { return EscribirCsv(r, kBytesImportacion - 1024, kLineasImportacion - 1); }},
    };

    std::printf("%-55s %10s %10s  %s\n", "file", "size MB", "peak MB", "what the reader did");
    for (const Caso& caso : casos) {
        const QString ruta = QDir(carpeta.path()).filePath(QString::fromLatin1(caso.archivo));
        // A file that cannot be written gets a row saying so and is not read.
        if (!caso.escribir(ruta)) {
            std::printf("%-55s could not be written\n", caso.nombre);
            continue;
        }
        QProcess hijo;
        // The same program is started again as a child, so that no earlier file's peak is carried
        // into this one.
        hijo.start(app.applicationFilePath(),
                   {QStringLiteral("--leer"), QString::fromLatin1(caso.clase), ruta});
        // The wait has no time limit; a child that dies before printing leaves no peak, and its
        // row then shows "failed".
        hijo.waitForFinished(-1);
        const QString salida = QString::fromUtf8(hijo.readAllStandardOutput()).trimmed();
        const QString pico = salida.section(u'\t', 0, 0);
        const QString hecho = salida.section(u'\t', 1);
        std::printf("%-55s %10.1f %10s  %s\n", caso.nombre, double(QFileInfo(ruta).size()) / (1024.0 * 1024.0),
                    hijo.exitCode() == 0 && !pico.isEmpty() ? qPrintable(pico) : "failed", qPrintable(hecho));
        // Each file is deleted before the next is written, so the large files are never on disk
        // together.
        QFile::remove(ruta);
    }
    return 0;
}
