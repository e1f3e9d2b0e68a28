/*
 * Restores, saves and fits a Grilla's column widths, keyed by ClaveColumna of the grid's name and
 * the column under the window's key in GeometriaVentanas. Restoring sets each saved width and
 * centres that column's title. When no restored width is above 0, it unhides the zero-width
 * columns and fits every column.
 */
#include "ui/ColumnasGrilla.h"

#include "ui/GeometriaVentanas.h"
#include "ui/Grilla.h"

#include <QtCore/QList>

namespace zeplar {

bool RestaurarColumnasGrilla(const GeometriaVentanas& geometria, Grilla& grilla, const QString& clave)
{
    bool hallada = false;
    bool conAncho = false;
    QList<int> sinAncho;
    for (int columna = 0; columna < grilla.Cols(); ++columna) {
        const std::optional<qint32> ancho =
            geometria.LeerColumna(clave, ClaveColumna(grilla.objectName(), columna));
        // A column with no saved row keeps its current width.
        if (!ancho)
            continue;
        grilla.setColWidth(columna, *ancho);
        // The width is read back from the grid, so the test uses what the grid applied.
        if (grilla.ColWidth(columna) > 0)
            conAncho = true;
        else
            sinAncho.append(columna);
        grilla.model()->setHeaderData(columna, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        hallada = true;
    }
    // With widths 0 and 0 saved, both columns are unhidden and fitted; one positive width keeps
    // the zero ones hidden. With no rows at all, every column is fitted too.
    if (!conAncho) {
        // Widths that are all 0 hide nothing: every column is fitted instead.
        for (int columna : std::as_const(sinAncho))
            grilla.setColumnHidden(columna, false);
        AjustarColumnasGrilla(grilla);
    }
    return hallada;
}

void GuardarColumnasGrilla(GeometriaVentanas& geometria, const Grilla& grilla, const QString& clave)
{
    for (int columna = 0; columna < grilla.Cols(); ++columna)
        geometria.GuardarColumna(clave, ClaveColumna(grilla.objectName(), columna), grilla.ColWidth(columna));
}

void AjustarColumnasGrilla(Grilla& grilla)
{
    for (int columna = 0; columna < grilla.Cols(); ++columna)
        if (!grilla.isColumnHidden(columna))
            grilla.resizeColumnToContents(columna);
}

void AjustarGrillaConFilas(Grilla& grilla)
{
    // The grid needs more than one row before it fits.
    if (grilla.Rows() > 1)
        AjustarColumnasGrilla(grilla);
}

} // namespace zeplar
