/*
 * Turns Qt's double spin box into a plain numeric field with no arrow buttons and, by default, no
 * decimals. Typed text is read through ConvertirADoble. validate allows partial input while typing
 * and checks the range only once a digit is present.
 */
#include "ui/EdicionNumerica.h"

#include "common/Conversiones.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>

namespace zeplar {

EdicionNumerica::EdicionNumerica(QWidget* padre) : QDoubleSpinBox(padre)
{
    setDecimals(0);
    setRange(-2147483647.0, 2147483647.0);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void EdicionNumerica::Vaciar()
{
    // The value is set before the text is cleared, so the field looks empty while value() reads 0
    // clamped into range. With a range of 5..10, for example, it reads 5.
    setValue(qBound(minimum(), 0.0, maximum()));
    lineEdit()->clear();
}

QValidator::State EdicionNumerica::validate(QString& texto, int&) const
{
    const QString decimales = decimals() > 0 ? QStringLiteral("(?:[.,][0-9]{0,%1})?").arg(decimals()) : QString();
    const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]*") + decimales + QStringLiteral("$"));
    if (!forma.match(texto).hasMatch())
        return QValidator::Invalid;
    // An empty text or a lone sign is Intermediate rather than Invalid, so the operator can empty
    // the field or start a number with a sign.
    if (!texto.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return QValidator::Intermediate;
    const double valor = valueFromText(texto);
    return valor >= minimum() && valor <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

double EdicionNumerica::valueFromText(const QString& texto) const
{
    return ConvertirADoble(texto);
}

} // namespace zeplar
