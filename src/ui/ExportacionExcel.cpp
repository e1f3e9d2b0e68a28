/*
 * Exports a grid to an .xlsx workbook and hands it to the desktop. ArmarHoja flattens the grid's
 * title rows, plus either the selected block or all data, into a list of cells. EscribirLibro
 * writes that list through the libxlsxwriter functions held by BibliotecaXlsx. ExportadorExcel
 * writes into a uniquely named file in its working folder and asks its AbridorDocumentos to open
 * it. If that fails, it moves the file where the operator chooses. Messages go through Mensajero
 * with texts from FuenteTextos. A written file that is neither opened nor saved is removed.
 */
#include "ui/ExportacionExcel.h"

#include "common/Conversiones.h"
#include "common/Mensajero.h"
#include "common/Textos.h"
#include "ui/BibliotecaXlsx.h"
#include "ui/Grilla.h"

#include <QtCore/QMimeDatabase>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

namespace zeplar {

namespace {

// Numeric text becomes a double; an ErrorDesbordamiento from the conversion falls through to the
// text path. Title cells keep their trailing whitespace, while data cells lose it. Both then gain
// one blank: "Ana  " becomes "Ana   " as a title and "Ana " as data.
QVariant ValorCelda(const QString& texto, bool titulo)
{
    if (!texto.trimmed().isEmpty() && EsNumerico(texto)) {
        try {
            return ConvertirADoble(texto);
        } catch (const ErrorDesbordamiento&) {
        }
    }
    if (titulo)
        return QString(texto + u' ');
    qsizetype fin = texto.size();
    while (fin > 0 && texto.at(fin - 1).isSpace())
        --fin;
    return QString(texto.left(fin) + u' ');
}

QString TextoMostrado(const QVariant& valor)
{
    return valor.metaType().id() == QMetaType::Double ? QString::number(valor.toDouble(), 'g', 15) : valor.toString();
}

// A name for the file: the title without characters file systems refuse.
QString NombreArchivo(const QString& titulo)
{
    QString nombre = titulo.trimmed();
    // Backslash, slash, colon, asterisk, question mark, double quote, angle brackets, pipe and
    // control characters each become "_". For example, "Lista 1/2" gives "Lista 1_2".
    nombre.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])")), QStringLiteral("_"));
    // An empty or all-blank title falls back to "Zeplar". Longer names are cut to 60 characters.
    return nombre.isEmpty() ? QStringLiteral("Zeplar") : nombre.left(60);
}

} // namespace

HojaExcel ArmarHoja(const Grilla& grilla, const QString& titulo)
{
    HojaExcel hoja;
    hoja.nombre = titulo;
    // The sheet's title rows are exactly the grid's fixed rows, and they are always written first.
    hoja.filasTitulo = grilla.FixedRows();

    int primeraFila = grilla.FixedRows();
    int ultimaFila = grilla.Rows() - 1;
    // Fixed columns are left out by default. Each cell still keeps its grid column number, so with
    // one fixed column the sheet's first column stays empty.
    int primeraColumna = grilla.FixedCols();
    int ultimaColumna = grilla.Cols() - 1;
    // A single-cell selection exports everything. A larger block is normalised with min and max,
    // so Row 5 with RowSel 2 gives rows 2..5.
    if (grilla.Col() != grilla.ColSel() || grilla.Row() != grilla.RowSel()) {
        primeraFila = qMin(grilla.Row(), grilla.RowSel());
        ultimaFila = qMax(grilla.Row(), grilla.RowSel());
        primeraColumna = qMin(grilla.Col(), grilla.ColSel());
        ultimaColumna = qMax(grilla.Col(), grilla.ColSel());
    }

    // Title rows are written for the chosen columns even when the selected rows lie below them.
    for (int fila = 0; fila < grilla.FixedRows(); ++fila) {
        for (int columna = primeraColumna; columna <= ultimaColumna; ++columna)
            hoja.celdas.append({fila, columna, ValorCelda(grilla.TextMatrix(fila, columna), true)});
    }
    for (int fila = primeraFila; fila <= ultimaFila; ++fila) {
        // Data rows move up to follow the title rows. With one fixed row and a selection starting
        // at row 5, grid row 5 lands on sheet row 1.
        for (int columna = primeraColumna; columna <= ultimaColumna; ++columna)
            hoja.celdas.append({fila - primeraFila + grilla.FixedRows(), columna,
                                ValorCelda(grilla.TextMatrix(fila, columna), false)});
    }
    return hoja;
}

bool EscribirLibro(const HojaExcel& hoja, const QString& archivo)
{
    // The library is loaded at run time. Without it nothing is written, and the caller reports
    // this like any other write failure.
    const BibliotecaXlsx* x = CargarBibliotecaXlsx();
    if (!x)
        return false;
    const QByteArray ruta = archivo.toUtf8();
    lxw_workbook* libro = x->workbook_new(ruta.constData());
    if (!libro)
        return false;
    const QByteArray nombre = hoja.nombre.toUtf8();
    // An empty name, or one the library's validator rejects, is passed as a null pointer, which
    // leaves the sheet with the library's default name.
    const bool nombreValido =
        !hoja.nombre.isEmpty() && x->workbook_validate_sheet_name(libro, nombre.constData()) == LXW_NO_ERROR;
    lxw_worksheet* pagina = x->workbook_add_worksheet(libro, nombreValido ? nombre.constData() : nullptr);

    lxw_format* formatoTitulo = x->workbook_add_format(libro);
    x->format_set_bold(formatoTitulo);
    x->format_set_bottom(formatoTitulo, LXW_BORDER_THIN);

    // Keeps the widest displayed length per grid column, in characters, over title and data cells
    // alike.
    QHash<int, int> anchos;
    for (const CeldaHoja& celda : hoja.celdas) {
        const auto fila = lxw_row_t(celda.fila);
        const auto columna = lxw_col_t(celda.columna);
        // Cells in the first filasTitulo rows get the bold format with a thin bottom border. Other
        // cells get the default (null) format.
        lxw_format* formato = celda.fila < hoja.filasTitulo ? formatoTitulo : nullptr;
        if (celda.valor.metaType().id() == QMetaType::Double) {
            x->worksheet_write_number(pagina, fila, columna, celda.valor.toDouble(), formato);
        } else {
            const QByteArray texto = celda.valor.toString().toUtf8();
            x->worksheet_write_string(pagina, fila, columna, texto.constData(), formato);
        }
        anchos[celda.columna] = qMax(anchos.value(celda.columna), int(TextoMostrado(celda.valor).size()));
    }
    for (auto ancho = anchos.cbegin(); ancho != anchos.cend(); ++ancho) {
        const auto columna = lxw_col_t(ancho.key());
        // Width is the longest text plus 2, kept within 2..255. A longest entry of 10 characters
        // gives 12.
        x->worksheet_set_column(pagina, columna, columna, qBound(2, ancho.value() + 2, 255), nullptr);
    }
    // libxlsxwriter assembles the file when the workbook is closed, so the close result is what
    // tells whether the file was written.
    return x->workbook_close(libro) == LXW_NO_ERROR;
}

bool AbridorEscritorio::Abrir(const QString& archivo)
{
    // The desktop's opener starts even where no program takes the file, and
    // says so only later: ask first which program takes its type.
    const QString consulta = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without xdg-mime the check is skipped, and openUrl decides alone.
    if (!consulta.isEmpty()) {
        QProcess programa;
        programa.start(consulta, {QStringLiteral("query"), QStringLiteral("default"),
                                  QMimeDatabase().mimeTypeForFile(archivo).name()});
        // A query that does not finish within waitForFinished's default 30 seconds, or that prints
        // no program, counts as nothing to open the file.
        if (!programa.waitForFinished() || programa.readAllStandardOutput().trimmed().isEmpty())
            return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(archivo));
}

QString AbridorEscritorio::ElegirDestino(const QString& sugerido, const QString& titulo)
{
    // The filter offers only .xlsx, and the dialog is parented to whichever window is active.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, sugerido, QStringLiteral("Excel (*.xlsx)"));
}

QString ExportadorExcel::ExportarGrillaExcel(const Grilla& grilla, const QString& titulo)
{
    const QString generico = QStringLiteral("Generic");
    // Fewer than two rows, or no rows beyond the fixed ones, leaves nothing but titles to export.
    if (grilla.Rows() < 2 || grilla.Rows() <= grilla.FixedRows()) {
        mensajero_.Mostrar(textos_.TraerTexto(generico, QStringLiteral("NoHayDatos")), tituloMensajes_, Botones::Aceptar,
                           Icono::Exclamacion);
        return {};
    }

    const QString sinExcel = textos_.TraerTexto(generico, QStringLiteral("SinExcel"));
    const QString tituloExcel = QStringLiteral("Imprimir a Excel");
    // QTemporaryFile replaces XXXXXX with a unique part, so repeated exports under the same title
    // never collide. Auto-removal is off because the file must outlive this object to be opened or
    // moved.
    QTemporaryFile archivo(QDir(carpeta_).filePath(NombreArchivo(titulo) + QStringLiteral("-XXXXXX.xlsx")));
    archivo.setAutoRemove(false);
    if (!archivo.open()) {
        mensajero_.Mostrar(sinExcel, tituloExcel, Botones::Aceptar, Icono::Exclamacion);
        return {};
    }
    // The file is closed at once because only its unique name is needed; the library writes the
    // workbook at that path itself.
    archivo.close();
    if (!EscribirLibro(ArmarHoja(grilla, titulo), archivo.fileName())) {
        archivo.remove();
        mensajero_.Mostrar(sinExcel, tituloExcel, Botones::Aceptar, Icono::Exclamacion);
        return {};
    }
    // An opened workbook stays in the working folder, and its path is returned.
    if (abridor_.Abrir(archivo.fileName()))
        return archivo.fileName();
    return GuardarDondeElija(archivo.fileName(), titulo);
}

QString ExportadorExcel::GuardarDondeElija(const QString& escrito, const QString& titulo)
{
    const QString generico = QStringLiteral("Generic");
    const QString destino = abridor_.ElegirDestino(
        QDir::home().filePath(NombreArchivo(titulo) + QStringLiteral(".xlsx")),
        textos_.TraerTexto(generico, QStringLiteral("GuardarLibro")));
    if (destino.isEmpty()) {
        QFile::remove(escrito);
        return {};
    }
    // The dialog asked before replacing a file of that name.
    QFile::remove(destino);
    QFile libro(escrito);
    // QFile::rename falls back to copying when a plain rename fails, so the destination may be on
    // another drive. On failure the message shows the destination and QFile's error text, and the
    // workbook is removed.
    if (!libro.rename(destino)) {
        mensajero_.Mostrar(ReemplazarMarcas(textos_.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("ArchivoNoGrabado")),
                                            {destino, libro.errorString()}),
                           tituloMensajes_, Botones::Aceptar, Icono::Exclamacion);
        QFile::remove(escrito);
        return {};
    }
    mensajero_.Mostrar(ReemplazarMarcas(textos_.TraerTexto(generico, QStringLiteral("LibroGuardado")), {destino}),
                       tituloMensajes_, Botones::Aceptar, Icono::Informacion);
    return destino;
}

} // namespace zeplar
