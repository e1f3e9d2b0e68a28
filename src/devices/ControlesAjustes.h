#pragma once

#include <QtCore/QtGlobal>

class QComboBox;
class QWidget;

namespace zeplar {

// The lists of the area settings windows: numbers kept as item data.

// The numbers from one to the other, each written with at least that many
// digits ("05" with two); nothing selected afterwards.
void LlenarNumeros(QComboBox* lista, int desde, int hasta, int digitos = 1);
// Selects the entry of the number; without one the list shows no entry (never
// what it showed before).
void MostrarValor(QComboBox* lista, qint32 valor);
// The number of the selected entry, or the stored value when the list has no
// selection (a stored value the list does not offer is kept as it came).
qint32 ValorElegido(const QComboBox* lista, qint32 guardado);

// White background, as the settings windows are drawn.
void FondoBlanco(QWidget* control);

} // namespace zeplar
