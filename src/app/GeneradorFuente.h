#pragma once

#include "app/EstructuraTabla.h"

namespace zeplar {

// Source text written from a table's structure, ready to be pasted into the
// program's sources; every line ends in CR LF.

// A creator procedure that drops the table when it exists and creates it again.
QString TextoCrear(const QString& tabla, const QList<ColumnaEstructura>& columnas);
// One assignment per column from the recordset rs to the column's control.
QString TextoLeer(const QList<ColumnaEstructura>& columnas);
// One assignment per column from its control to the recordset rs; a last
// column that numbers itself is left out.
QString TextoGrabar(const QList<ColumnaEstructura>& columnas);

// The control that shows a column and its property: "jrn" and ".value" for a
// float, "txt" and ".startdate" for a smalldatetime, "txt" and ".Text" for the
// rest, around the name without its three-letter table prefix (the whole name
// when it has no more than three letters).
QString ControlDeColumna(const ColumnaEstructura& columna);

} // namespace zeplar
