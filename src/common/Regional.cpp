/*
 * Derives the list separator from the default locale's decimal point.
 */
#include "common/Regional.h"

#include <QtCore/QLocale>

namespace zeplar {

QString TraerSeparadorLista()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace zeplar
