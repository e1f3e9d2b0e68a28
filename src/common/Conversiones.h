#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <optional>
#include <stdexcept>
#include <type_traits>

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
// The date of a value that passes EsFecha (a time alone is on 30/12/1899);
// nothing for any other.
std::optional<QDate> ConvertirAFecha(const QVariant& valor);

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
// The same text with its blanks kept.
QString TextoDeValor(const QVariant& valor);
// By type name, compared with case: "Integer", "Long", "Single", "Double",
// "Currency", "Date", "String"; any other name gives the value unchanged.
QVariant ConvertirATipo(const QVariant& valor, const QString& tipo);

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
// What the conversion gives (ConvertirAEntero, ConvertirALargo, ...), or
// siNoCabe, 0 unless given, when the value does not fit the type.
template <typename Numero>
Numero ConvertirOCero(Numero (*convertir)(const QVariant&), const QVariant& valor,
                      std::type_identity_t<Numero> siNoCabe = 0)
{
    try {
        return convertir(valor);
    } catch (const ErrorDesbordamiento&) {
        return siNoCabe;
    }
}
// A stored whole number as the scoreboards read their numbers (a journal row's
// colour and points, a rule of an area): halves to even; 0 when empty, not a
// number, or beyond 16 bits.
inline qint16 EnteroOCero(const QVariant& valor)
{
    return ConvertirOCero(ConvertirAEntero, valor);
}

// Part 1: what follows the last separator (case ignored); any other part: what
// precedes it, with the separator's first character.
QString CortarEnUltimo(const QString& texto, const QString& separador, int parte);

} // namespace zeplar
