#include "ui/ColumnasGrilla.h"

#include "ui/GeometriaVentanas.h"
#include "ui/Grilla.h"

namespace zeplar {

bool RestaurarColumnasGrilla(const GeometriaVentanas& geometria, Grilla& grilla, const QString& clave)
{
    bool hallada = false;
    bool conAncho = false;
    for (int columna = 0; columna < grilla.Cols(); ++columna) {
        const std::optional<qint32> ancho =
            geometria.LeerColumna(clave, ClaveColumna(grilla.objectName(), columna));
        if (!ancho)
            continue;
        grilla.setColWidth(columna, *ancho);
        conAncho = conAncho || grilla.ColWidth(columna) > 0;
        grilla.model()->setHeaderData(columna, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        hallada = true;
    }
    if (!conAncho)
        AjustarColumnasGrilla(grilla);
    return hallada;
}

void GuardarColumnasGrilla(GeometriaVentanas& geometria, const Grilla& grilla, const QString& clave)
{
    for (int columna = 0; columna < grilla.Cols(); ++columna)
        geometria.GuardarColumna(clave, ClaveColumna(grilla.objectName(), columna), grilla.ColWidth(columna));
}

void AjustarColumnasGrilla(Grilla& grilla)
{
    for (int columna = 0; columna < grilla.Cols(); ++columna) {
        grilla.setColumnHidden(columna, false);
        grilla.resizeColumnToContents(columna);
    }
}

void AjustarGrillaConFilas(Grilla& grilla)
{
    if (grilla.Rows() > 1)
        AjustarColumnasGrilla(grilla);
}

} // namespace zeplar
