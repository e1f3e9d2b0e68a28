#include "common/Textos.h"

namespace zeplar {

QString ReemplazarMarcas(QString texto, const QStringList& valores)
{
    // From the highest mark down, so "?1" never eats the start of "?12".
    for (qsizetype i = valores.size(); i >= 1; --i)
        texto.replace(QStringLiteral("?") + QString::number(i), valores.at(i - 1));
    texto.replace(QStringLiteral("?#"), QStringLiteral("\r\n"));
    return texto;
}

} // namespace zeplar
