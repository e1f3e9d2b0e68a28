#pragma once

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QVariant>

namespace zeplar {

class FuenteTextos;
class Grilla;
class Mensajero;

// A cell of the sheet, counted from 0: a double or a text.
struct CeldaHoja {
    int fila = 0;
    int columna = 0;
    QVariant valor;
};

struct HojaExcel {
    QString nombre;       // empty: the default name
    int filasTitulo = 0;  // the first rows hold the grid's title rows
    QList<CeldaHoja> celdas;
};

// What of the grid goes to the sheet: the selected block when more than one cell
// is selected (in whichever direction it was drawn), otherwise every data row and
// column; the title rows first, each cell in the sheet column of its grid column.
// Texts that read as numbers go as numbers; other texts keep no trailing blanks
// and gain one blank, so an empty cell arrives as a single blank.
HojaExcel ArmarHoja(const Grilla& grilla, const QString& titulo);

// Writes the sheet as an .xlsx workbook, title rows in bold over a rule and
// columns fitted to their contents; false when the file cannot be written.
bool EscribirLibro(const HojaExcel& hoja, const QString& archivo);

// Opens a written document with the program the desktop uses for it, and asks
// where to keep one that nothing opens.
class AbridorDocumentos {
public:
    virtual ~AbridorDocumentos() = default;
    // False when no program takes the document.
    virtual bool Abrir(const QString& archivo) = 0;
    // The file the operator chooses to save it as (the suggested one first);
    // empty when the operator cancels.
    virtual QString ElegirDestino(const QString& sugerido, const QString& titulo) = 0;
};

class AbridorEscritorio : public AbridorDocumentos {
public:
    bool Abrir(const QString& archivo) override;
    QString ElegirDestino(const QString& sugerido, const QString& titulo) override;
};

// Copies a list window's grid into a new workbook (written in the given working
// folder) and opens it; where no program opens workbooks, the workbook is saved
// where the operator chooses and nothing stays in the working folder.
class ExportadorExcel {
public:
    ExportadorExcel(Mensajero& mensajero, const FuenteTextos& textos, AbridorDocumentos& abridor,
                    const QString& tituloMensajes, const QString& carpeta = QDir::tempPath())
        : mensajero_(mensajero), textos_(textos), abridor_(abridor), tituloMensajes_(tituloMensajes),
          carpeta_(carpeta) {}

    // A grid without data rows gives the "no data" message. When the workbook
    // cannot be written the operator is told that there is no Excel. A workbook
    // no program opens goes where the operator chooses, and the message says
    // where. The file written (opened or saved), empty when none was.
    QString ExportarGrillaExcel(const Grilla& grilla, const QString& titulo);

private:
    // Moves the workbook where the operator chooses; the file, or empty.
    QString GuardarDondeElija(const QString& escrito, const QString& titulo);

    Mensajero& mensajero_;
    const FuenteTextos& textos_;
    AbridorDocumentos& abridor_;
    QString tituloMensajes_;
    QString carpeta_;
};

} // namespace zeplar
