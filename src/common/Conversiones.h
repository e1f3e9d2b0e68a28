#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <stdexcept>

namespace zeplar {

// A number that does not fit the integer asked for.
class ErrorDesbordamiento : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Values of any type (QVariant): an invalid QVariant is "empty", a null one is the
// database's missing value. None of these fails on null or non-numeric input.

// True for numbers, booleans, empty values and texts that read as a number
// (blanks around, a sign, "," or "." as the decimal separator, an exponent).
bool EsNumerico(const QVariant& valor);
// True for dates and texts that read as a date or a time.
bool EsFecha(const QVariant& valor);

// Non-numeric values give 0, true gives -1. A text too large for a double throws
// ErrorDesbordamiento.
double ConvertirADoble(const QVariant& valor);
// Fractions round half to even; out of range throws ErrorDesbordamiento.
qint16 ConvertirAEntero(const QVariant& valor);
qint32 ConvertirALargo(const QVariant& valor);
float ConvertirASimple(const QVariant& valor);
// Trimmed; null and empty give the empty text, numbers are written with ".",
// dates as dd/MM/yyyy (with HH:mm:ss when the time is not midnight).
QString ConvertirATexto(const QVariant& valor);
// By type name, compared with case: "Integer", "Long", "Single", "Double",
// "Currency", "Date", "String"; any other name gives the value unchanged.
QVariant ConvertirATipo(const QVariant& valor, const QString& tipo);

// A date text as 'yyyymmdd' between apostrophes; anything else gives ''.
QString EntrecomillarSql(const QString& texto);
// Left-padded to the width with zeros or blanks, cut from the left when longer;
// a negative width throws std::invalid_argument.
QString RellenarCeros(const QString& texto, int ancho);
QString RellenarEspacios(const QVariant& valor, int ancho);
QString CapitalizarPalabras(const QString& texto);
QString ConvertirNombrePropio(const QString& texto);

// The program's short date, dd/MM/yyyy; 01/01/1900 for what is no date.
// FormatearFechaCorta also reads a number as days counted from 30/12/1899;
// FormatearFechaVar takes only what passes EsFecha.
QString FormatearFechaCorta(const QVariant& valor);
QString FormatearFechaVar(const QVariant& valor);

// Rounds to the decimals with halves away from zero, on the value's fifteen
// significant digits as written (2.125 to 2 decimals gives 2.13); decimals of 0
// or less give a whole number.
double RedondearDecimales(double valor, int decimales);
// Part 1: what follows the last separator (case ignored); any other part: what
// precedes it, with the separator's first character.
QString CortarEnUltimo(const QString& texto, const QString& separador, int parte);
bool ExisteArchivo(const QString& ruta);

} // namespace zeplar
