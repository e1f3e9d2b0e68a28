/*
 * One rule serves numbers typed or read: ConvertirALargo, with an overflow turned into 0; typed
 * text is trimmed first.
 */
#include "catalogues/Numeros.h"

#include "common/Conversiones.h"

namespace zeplar {

qint32 NumeroLeido(const QVariant& valor)
{
    try {
        return ConvertirALargo(valor);
    } catch (const ErrorDesbordamiento&) {
        return 0;
    }
}

qint32 NumeroTecleado(const QString& texto)
{
    return NumeroLeido(texto.trimmed());
}

QString TextoEntero(const QVariant& valor)
{
    return QString::number(NumeroLeido(valor));
}

} // namespace zeplar
