#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace zeplar {

// The column widths of the bout query windows, in twips, kept in Forms.ini of
// the program folder: a section per window, a line "Grilla.colwidth(i)=width"
// per column. A width that is missing, 0 or no number reads as 1000 twips; a
// file that cannot be read or written reads as every column 1000 twips and
// keeps nothing.

QString RutaFormsIni();
QList<int> LeerAnchosConsulta(const QString& ventana, int columnas);
void GrabarAnchosConsulta(const QString& ventana, const QList<int>& anchos);

} // namespace zeplar
