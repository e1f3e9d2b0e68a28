#pragma once

#include <QtCore/QString>

class QWidget;

namespace zeplar {

class VentanaPrincipal;

// Moves the focus of the window on to its next control, as a Tab would, once the
// current event has been handled.
void EnviarTeclas(QWidget* ventana);
// Makes Enter in the field move the focus on (the Enter itself goes no further).
void MoverFocoConIntro(QWidget* campo);

// Function keys F1 to F12 and their key codes 112 to 123.
QString TraerNombreTeclaFuncion(int codigo);
// Sets the name and found when the code is a function key; else the name stays.
void ConvertirTeclaFuncion(int codigo, QString& nombre, bool& encontrada);
// Letter case ignored; 0 for any other name.
qint16 TraerCodigoTeclaFuncion(const QString& nombre);

// The file dialog's filter from the windows' form "description |patterns|...":
// "description (patterns)" for each, the patterns named once even where the
// description already shows them in brackets.
QString FiltroDialogo(const QString& filtro);
// The file chosen, or the current file when the operator cancels.
QString ElegirArchivo(QWidget* padre, const QString& carpeta, const QString& titulo, const QString& filtro,
                      const QString& archivoActual);
// The folder chosen, empty when the operator cancels.
QString ElegirCarpeta(const QString& titulo);

// The program's windows by name (letter case ignored), hidden ones included.
bool VerificarFormularioAbierto(const QString& nombre);
bool VerificarFormularioCargado(const QWidget* ventana);
// Closes every window of that name.
void DescargarFormularioPorNombre(const QString& nombre);

// A list window's layout at any size: the toolbar across the top, the filter
// area under it, the grid filling the rest; the first two keep their heights.
void ApilarListaConFiltro(const QWidget& ventana, QWidget* barra, QWidget* filtro, QWidget* grilla);

// Positions in twips on a window's inner area, whole numbers.
qint32 CalcularIzquierdaCentrada(double anchoInterior, double anchoControl);
qint32 CalcularIzquierdaDerecha(double anchoInterior, double anchoControl, qint16 margen);
qint32 CalcularArribaInferior(double altoInterior, double altoControl, qint16 margen);
qint32 CalcularDebajoDe(double arribaControl, double altoControl, qint16 separacion);

// The station's background picture stretched over the main window; nothing when
// the file is missing or is no picture.
void PintarFondoMenu(VentanaPrincipal& principal, const QString& imagenFondo);

} // namespace zeplar
