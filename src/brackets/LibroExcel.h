#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>

namespace zeplar {

// Why a workbook could not be read.
enum class FalloLibro {
    NoSeAbre,        // the file cannot be opened (gone, no permission)
    NoEsLibro,       // neither an .xlsx nor an .xls workbook
    Danado,          // damaged or truncated
    Incompleto,      // shorter than its structure needs: ErrorLibro::limite() the file's size, detalle() what it needs
    SinHoja,         // the sheet asked for is not in the workbook
    TextoCompartido, // a cell names a shared text the workbook does not hold
    ArchivoGrande,   // the file is larger than LibroExcel::kBytesArchivo
    ParteGrande,     // a part of an .xlsx unpacks to more than LibroExcel::kBytesParte
    FueraDeHoja,     // a sheet declares or uses a cell beyond the last one a sheet has
    CeldaGrande,     // a cell or shared text holds more than LibroExcel::kLargoCelda characters
    MuchasCeldas     // the sheets of an .xls declare more than LibroExcel::kCeldasXls cells
};

class ErrorLibro : public std::runtime_error {
public:
    ErrorLibro(const QString& ruta, FalloLibro fallo, const QString& detalle = {}, qint64 limite = 0);
    const QString& ruta() const { return ruta_; }
    FalloLibro fallo() const { return fallo_; }
    // What the reader found, in the file's or the library's words; for a limit,
    // the place that passed it (a part, or a cell as "Hoja1!A2"). Never empty
    // for a damaged or incomplete workbook; may be empty for the others.
    const QString& detalle() const { return detalle_; }
    // The limit passed; 0 for the other faults.
    qint64 limite() const { return limite_; }

private:
    QString ruta_;
    FalloLibro fallo_;
    QString detalle_;
    qint64 limite_;
};

// An Excel workbook opened for reading its cells as text: an .xlsx (a zip
// package, read with QuaZip) or an .xls (a compound file, read with FreeXL),
// told apart by the file's first bytes whatever its name ends with. Numbers
// read as their plain text (12, 3.5), texts as they stand, dates of an .xls
// as year-month-day. Every fault throws ErrorLibro.
//
// What a workbook may hold is bounded before anything is allocated for it: the
// file, each part of a package once unpacked, the cells a sheet declares or
// uses (Excel's own sheet), the characters of one cell (Excel's own cell) and,
// for an .xls, the cells its sheets declare (FreeXL allocates one for each
// before it reads any; CompuestoXls reads the declarations first).
// Of a sheet only its used range and the cells of its first column are kept,
// and a sheet is read once however often it is asked for.
class LibroExcel {
public:
    static constexpr qint64 kBytesArchivo = 32 * 1024 * 1024;
    static constexpr qint64 kBytesParte = 32 * 1024 * 1024;
    static constexpr qint32 kFilasHoja = 1048576;
    static constexpr qint32 kColumnasHoja = 16384;
    static constexpr qint32 kLargoCelda = 32767;
    static constexpr qint64 kCeldasXls = 4 * 1024 * 1024;
    // The last cell a sheet has: "XFD1048576".
    static QString UltimaCelda();

    explicit LibroExcel(const QString& ruta);
    ~LibroExcel();
    LibroExcel(const LibroExcel&) = delete;
    LibroExcel& operator=(const LibroExcel&) = delete;

    // The rows of the used range of the sheet the workbook opens on; an .xls
    // does not tell that sheet, so its first sheet is counted.
    qint32 FilasUsadasHojaActiva();
    // The first column of the used range of the sheet of that name (letter
    // case ignored), one text per row of the range, empty for an empty cell.
    QStringList PrimeraColumna(const QString& hoja);

    class Formato;

private:
    struct Leida;
    const Leida& Leer(qsizetype hoja);

    QString ruta_;
    std::unique_ptr<Formato> formato_;
    std::unique_ptr<Leida> leida_;
};

// The names a bracket import lists from a sheet's first column: the cells not
// empty once trimmed, in order, after the range's first row when that row holds
// the column's heading.
QStringList NombresDeColumna(const QStringList& celdas, bool primeraEsTitulo);

} // namespace zeplar
