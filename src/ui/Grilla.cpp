/*
 * Wraps QTableWidget in a row numbering where the optional title row is row 0. filasFijas_ (0 or
 * 1) is added to internal row indices on the way out and removed by Interna on the way in. Title
 * texts live in the horizontal header items. Public calls check bounds and quietly ignore cells
 * outside the grid. Sizes cross the boundary in twips through PixelesATwips and TwipsAPixeles.
 * Cell styling goes through CeldaDatos, which creates missing items.
 */
#include "ui/Grilla.h"

#include "common/Conversiones.h"
#include "ui/EncabezadoGrilla.h"

#include <QtWidgets/QHeaderView>

namespace zeplar {

Grilla::Grilla(QWidget* padre) : QTableWidget(padre)
{
    // Cells are read-only, and the selection is one rectangular block, which is the single range
    // OtroExtremo reads.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    verticalHeader()->hide();
    setHorizontalHeader(new EncabezadoGrilla(this));
    horizontalHeader()->setHighlightSections(false);
}

void Grilla::setFixedRows(int filas)
{
    // The value is clamped: 5 stores 1 and -2 stores 0. The header shows only when there is a
    // title row.
    filasFijas_ = qBound(0, filas, 1);
    horizontalHeader()->setVisible(filasFijas_ == 1);
}

void Grilla::setRows(int filas)
{
    // Example: with one fixed row, setRows(4) leaves 3 data rows, and both setRows(1) and
    // setRows(0) leave none.
    setRowCount(qMax(0, filas - filasFijas_));
}

void Grilla::setCols(int columnas)
{
    const int antes = columnCount();
    setColumnCount(qMax(0, columnas));
    for (int columna = antes; columna < columnCount(); ++columna)
        setHorizontalHeaderItem(columna, new QTableWidgetItem);
}

QString Grilla::TextMatrix(int fila, int columna) const
{
    if (columna < 0 || columna >= columnCount() || fila < 0 || fila >= Rows())
        return {};
    // Title-row cells are header items. Data cells are looked up at the internal row.
    const QTableWidgetItem* celda = fila < filasFijas_ ? horizontalHeaderItem(columna) : item(Interna(fila), columna);
    return celda ? celda->text() : QString();
}

void Grilla::setTextMatrix(int fila, int columna, const QString& texto)
{
    if (columna < 0 || columna >= columnCount() || fila < 0 || fila >= Rows())
        return;
    QTableWidgetItem* celda = fila < filasFijas_ ? horizontalHeaderItem(columna) : item(Interna(fila), columna);
    if (celda) {
        celda->setText(texto);
    } else if (fila < filasFijas_) {
        setHorizontalHeaderItem(columna, new QTableWidgetItem(texto));
    } else {
        setItem(Interna(fila), columna, new QTableWidgetItem(texto));
    }
}

void Grilla::AgregarFila(const QStringList& textos)
{
    // Before growing, Rows() is the new row's number, e.g. 1 for the first data row under a title
    // row. Texts past the last column fall to setTextMatrix's bounds check.
    const int fila = Rows();
    setRows(fila + 1);
    for (int columna = 0; columna < textos.size(); ++columna)
        setTextMatrix(fila, columna, textos.at(columna));
}

void Grilla::RemoveItem(int fila)
{
    if (EsFilaDatos(fila))
        removeRow(Interna(fila));
}

void Grilla::CargarFilas(const QList<QVariantList>& filas)
{
    setUpdatesEnabled(false);
    // Clearing to 0 first drops every old item, so no stale text stays in cells the new values
    // leave out. Updates stay off so the table repaints once.
    setRowCount(0);
    setRowCount(filas.size());
    for (int i = 0; i < filas.size(); ++i) {
        const QVariantList& valores = filas.at(i);
        // Values past the column count are ignored. List index i lands on data row i + FixedRows.
        for (int columna = 0; columna < valores.size() && columna < columnCount(); ++columna)
            setItem(i, columna, new QTableWidgetItem(ConvertirATexto(valores.at(columna))));
    }
    setUpdatesEnabled(true);
}

int Grilla::Row() const
{
    // With no current cell the result is FixedRows - 1: 0 (the title row) with a title row, and -1
    // without one.
    return currentRow() < 0 ? filasFijas_ - 1 : currentRow() + filasFijas_;
}

void Grilla::setRow(int fila)
{
    // Keeps the current column, or uses 0 when there is none.
    if (EsFilaDatos(fila))
        setCurrentCell(Interna(fila), qMax(0, currentColumn()));
}

void Grilla::setCol(int columna)
{
    // Needs at least one data row. With no current row, the first row is used.
    if (columna >= 0 && columna < columnCount() && rowCount() > 0)
        setCurrentCell(qMax(0, currentRow()), columna);
}

int Grilla::OtroExtremo(bool filas) const
{
    const int actual = filas ? currentRow() : currentColumn();
    const QList<QTableWidgetSelectionRange> rangos = selectedRanges();
    // With no selection, several blocks or no current cell, the current index itself is returned.
    if (rangos.size() != 1 || actual < 0)
        return actual;
    const QTableWidgetSelectionRange& rango = rangos.first();
    const int desde = filas ? rango.topRow() : rango.leftColumn();
    const int hasta = filas ? rango.bottomRow() : rango.rightColumn();
    // Example: with rows 2 to 5 selected, current 2 gives 5 and current 5 gives 2. A current row
    // inside the block returns itself.
    if (actual == desde)
        return hasta;
    return actual == hasta ? desde : actual;
}

int Grilla::RowSel() const
{
    const int fila = OtroExtremo(true);
    return fila < 0 ? filasFijas_ - 1 : fila + filasFijas_;
}

int Grilla::ColSel() const { return OtroExtremo(false); }

void Grilla::Seleccionar(int fila, int columna, int filaSel, int columnaSel)
{
    if (!EsFilaDatos(fila) || !EsFilaDatos(filaSel) || columna < 0 || columnaSel < 0 || columna >= columnCount()
        || columnaSel >= columnCount())
        return;
    clearSelection();
    // NoUpdate moves the current cell without touching the cleared selection, so the block set
    // next is the only one selected.
    setCurrentCell(Interna(fila), columna, QItemSelectionModel::NoUpdate);
    // qMin and qMax order the corners, so the anchor may lie below or to the right of the other
    // corner.
    setRangeSelected(QTableWidgetSelectionRange(Interna(qMin(fila, filaSel)), qMin(columna, columnaSel),
                                                Interna(qMax(fila, filaSel)), qMax(columna, columnaSel)),
                     true);
}

int Grilla::ColWidth(int columna) const
{
    // A hidden column reports 0, matching setColWidth's use of 0 to hide.
    if (columna < 0 || columna >= columnCount() || isColumnHidden(columna))
        return 0;
    return PixelesATwips(columnWidth(columna));
}

void Grilla::setColWidth(int columna, int twips)
{
    if (columna < 0 || columna >= columnCount())
        return;
    // Negative twips count as 0. A width that rounds to 0 pixels hides the column without calling
    // setColumnWidth.
    const int pixeles = TwipsAPixeles(qMax(0, twips));
    setColumnHidden(columna, pixeles == 0);
    if (pixeles > 0)
        setColumnWidth(columna, pixeles);
}

int Grilla::RowHeight(int fila) const
{
    // For the title row: the header's height when it is shown, else the default row height.
    if (fila < filasFijas_)
        return PixelesATwips(horizontalHeader()->isVisible() ? horizontalHeader()->height()
                                                             : verticalHeader()->defaultSectionSize());
    return PixelesATwips(fila < Rows() ? rowHeight(Interna(fila)) : verticalHeader()->defaultSectionSize());
}

QTableWidgetItem* Grilla::CeldaDatos(int fila, int columna)
{
    if (!EsFilaDatos(fila) || columna < 0 || columna >= columnCount())
        return nullptr;
    QTableWidgetItem* celda = item(Interna(fila), columna);
    // Missing items are created so that colours and alignment can be set on cells that never held
    // text.
    if (!celda) {
        celda = new QTableWidgetItem;
        setItem(Interna(fila), columna, celda);
    }
    return celda;
}

void Grilla::setCellBackColor(int fila, int columna, ColorBgr color)
{
    if (QTableWidgetItem* celda = CeldaDatos(fila, columna))
        celda->setBackground(ColorDesdeBgr(color, palette()));
}

void Grilla::setCellForeColor(int fila, int columna, ColorBgr color)
{
    if (QTableWidgetItem* celda = CeldaDatos(fila, columna))
        celda->setForeground(ColorDesdeBgr(color, palette()));
}

void Grilla::setCellAlignment(int fila, int columna, Qt::Alignment alineacion)
{
    if (QTableWidgetItem* celda = CeldaDatos(fila, columna))
        celda->setTextAlignment(alineacion);
}

QColor Grilla::CellBackColor(int fila, int columna) const
{
    const QTableWidgetItem* celda = EsFilaDatos(fila) ? item(Interna(fila), columna) : nullptr;
    // A cell with no background brush reports the palette's Base colour.
    return celda && celda->background().style() != Qt::NoBrush ? celda->background().color()
                                                                 : palette().color(QPalette::Base);
}

void QuitarFilaGrilla(Grilla& grilla, int fila)
{
    const int fijas = grilla.FixedRows();
    const int filas = grilla.Rows();
    // With exactly one data row, shrinking removes it whatever fila is. With no data rows, nothing
    // happens.
    if (filas == fijas + 1)
        grilla.setRows(filas - 1);
    else if (filas > fijas + 1)
        grilla.RemoveItem(fila);
}

void ColorearFilaGrilla(Grilla& grilla, int fila, ColorBgr color)
{
    if (!grilla.EsFilaDatos(fila))
        return;
    // Title columns before FixedCols are left unpainted.
    for (int columna = grilla.FixedCols(); columna < grilla.Cols(); ++columna)
        grilla.setCellBackColor(fila, columna, color);
    if (grilla.Cols() > 0)
        grilla.setCurrentCell(fila - grilla.FixedRows(), grilla.Cols() - 1);
}

} // namespace zeplar
