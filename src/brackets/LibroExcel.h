#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>

namespace zeplar {

// Why a workbook could not be read.
enum class FalloLibro {
    NoSeAbre,       // the file cannot be opened (gone, no permission)
    NoEsLibro,      // neither an .xlsx nor an .xls workbook
    Danado,         // truncated or damaged
    SinHoja,        // the sheet asked for is not in the workbook
    TextoCompartido // a cell names a shared text the workbook does not hold
};

class ErrorLibro : public std::runtime_error {
public:
    ErrorLibro(const QString& ruta, FalloLibro fallo, const QString& detalle = {});
    const QString& ruta() const { return ruta_; }
    FalloLibro fallo() const { return fallo_; }
    // What the reader found, in the file's or the library's words; may be empty.
    const QString& detalle() const { return detalle_; }

private:
    QString ruta_;
    FalloLibro fallo_;
    QString detalle_;
};

// An Excel workbook opened for reading its cells as text: an .xlsx (a zip
// package, read with QuaZip) or an .xls (a compound file, read with FreeXL),
// told apart by the file's first bytes whatever its name ends with. Numbers
// read as their plain text (12, 3.5), texts as they stand, dates of an .xls
// as year-month-day. Every fault throws ErrorLibro.
class LibroExcel {
public:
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
    QString ruta_;
    std::unique_ptr<Formato> formato_;
};

// The names a bracket import lists from a sheet's first column: the cells not
// empty once trimmed, in order, after the range's first row when that row holds
// the column's heading.
QStringList NombresDeColumna(const QStringList& celdas, bool primeraEsTitulo);

} // namespace zeplar
