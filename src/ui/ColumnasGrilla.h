#pragma once

#include <QtCore/QString>

namespace zeplar {

class GeometriaVentanas;
class Grilla;

// Applies the grid's saved column widths (keys "name.ColWidth(i)" under the
// window's key); the columns without a row keep their width, and the title of
// each restored column is centred. Fits the columns to their contents when no
// width above 0 came back. True when at least one row was found.
bool RestaurarColumnasGrilla(const GeometriaVentanas& geometria, Grilla& grilla, const QString& clave);
// Stores the width of every column, hidden ones (0) included.
void GuardarColumnasGrilla(GeometriaVentanas& geometria, const Grilla& grilla, const QString& clave);
// Every shown column to its own contents; hidden columns stay hidden.
void AjustarColumnasGrilla(Grilla& grilla);
// The same, only when the grid has a data row.
void AjustarGrillaConFilas(Grilla& grilla);

} // namespace zeplar
