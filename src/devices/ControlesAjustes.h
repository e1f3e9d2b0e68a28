#pragma once

#include <QtCore/Qt>
#include <QtCore/QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zeplar {

// The controls of the area settings windows: one row high, named (the name is
// the label of its texts) and placed at their design place, in twips.
constexpr int kAltoFilaAjustes = 330;

QLabel* EtiquetaAjustes(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                        Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter);
// Enter in the list moves to the next field.
QComboBox* ListaAjustes(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho = 720);
// Its caption on the left; Enter moves to the next field.
QCheckBox* CasillaAjustes(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba,
                          int ancho);
QGroupBox* GrupoAjustes(QWidget* padre, const char* nombre, const char* titulo, int izquierda, int arriba, int ancho,
                        int alto);
// Never the default button: Enter does not press it.
QPushButton* BotonAjustes(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                          int alto);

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
