#include "common/Regional.h"

#include <QtCore/QLocale>

namespace zeplar {

QString TraerSeparadorLista()
{
    // A file setting of the machine, not of the interface language.
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace zeplar
