#pragma once

#include "ui/Unidades.h"

#include <QtCore/QVariant>
#include <QtWidgets/QTableWidget>

namespace zeplar {

// The list grid of the windows. Rows are numbered as the windows number them:
// with a fixed title row (FixedRows 1, the default) row 0 is the title row, shown
// as the header, and data rows start at 1; without it data rows start at 0.
// Widths and heights are in twips.
class Grilla : public QTableWidget {
    Q_OBJECT
public:
    explicit Grilla(QWidget* padre = nullptr);

    int FixedRows() const { return filasFijas_; }
    // 0 or 1.
    void setFixedRows(int filas);
    // Columns from 0 to FixedCols - 1 hold titles; routines that walk a row's data
    // start after them.
    int FixedCols() const { return columnasFijas_; }
    void setFixedCols(int columnas) { columnasFijas_ = qMax(0, columnas); }

    // The title row included.
    int Rows() const { return filasFijas_ + rowCount(); }
    void setRows(int filas);
    int Cols() const { return columnCount(); }
    // New columns start with empty titles.
    void setCols(int columnas);
    bool EsFilaDatos(int fila) const { return fila >= filasFijas_ && fila < Rows(); }

    // Empty for a cell outside the grid; writing there does nothing.
    QString TextMatrix(int fila, int columna) const;
    void setTextMatrix(int fila, int columna, const QString& texto);
    // Appends a data row holding the texts in column order.
    void AgregarFila(const QStringList& textos);
    // Removes a data row; title rows and rows outside the grid stay.
    void RemoveItem(int fila);
    // Replaces the data rows by the values, written as text (dates dd/MM/yyyy).
    void CargarFilas(const QList<QVariantList>& filas);

    // The current cell; a row below FixedRows means there is no current data row.
    int Row() const;
    int Col() const { return currentColumn(); }
    void setRow(int fila);
    void setCol(int columna);
    // The other corner of the selected block (the current cell when one cell is selected).
    int RowSel() const;
    int ColSel() const;
    // Makes (fila, columna) current and selects the block up to (filaSel, columnaSel),
    // in either direction.
    void Seleccionar(int fila, int columna, int filaSel, int columnaSel);

    // A width of 0 hides the column.
    int ColWidth(int columna) const;
    void setColWidth(int columna, int twips);
    int RowHeight(int fila) const;

    void setCellBackColor(int fila, int columna, ColorBgr color);
    QColor CellBackColor(int fila, int columna) const;
    void setCellForeColor(int fila, int columna, ColorBgr color);
    void setCellAlignment(int fila, int columna, Qt::Alignment alineacion);

private:
    int Interna(int fila) const { return fila - filasFijas_; }
    // The item of a data cell, made when missing; none outside the data rows.
    QTableWidgetItem* CeldaDatos(int fila, int columna);
    int OtroExtremo(bool filas) const;

    int filasFijas_ = 1;
    int columnasFijas_ = 0;
};

// Removes a data row, keeping the fixed rows: the last data row goes whatever
// row is asked for.
void QuitarFilaGrilla(Grilla& grilla, int fila);
// Paints the data cells of a row and leaves the current cell on its last column.
void ColorearFilaGrilla(Grilla& grilla, int fila, ColorBgr color);

} // namespace zeplar
