/*
 * One padding routine behind both the zero and the blank padders.
 */
#include "common/Relleno.h"

#include "common/Conversiones.h"

#include <stdexcept>

namespace zeplar {

namespace {

QString Rellenar(const QString& texto, int ancho, QChar relleno)
{
    if (ancho < 0)
        throw std::invalid_argument("negative padding width");
    const QString completo = QString(ancho, relleno) + texto;
    // Pad fully, then keep the rightmost characters: "42" at width 5 gives "0000042", then
    // "00042"; "123456" at width 3 keeps "456".
    return completo.right(ancho);
}

} // namespace

QString RellenarCeros(const QString& texto, int ancho)
{
    return Rellenar(texto, ancho, u'0');
}

QString RellenarEspacios(const QVariant& valor, int ancho)
{
    return Rellenar(TextoDeValor(valor), ancho, u' ');
}

} // namespace zeplar
