#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

// A whole number typed in a filter or an editor field: rounded, halves to even;
// 0 when the field is empty, holds no number or one too large.
qint32 NumeroTecleado(const QString& texto);
// A whole number read from a column: the same rule.
qint32 NumeroLeido(const QVariant& valor);
// A number as a field shows it: decimal digits, a leading "-" when negative.
QString TextoEntero(const QVariant& valor);

} // namespace zeplar
