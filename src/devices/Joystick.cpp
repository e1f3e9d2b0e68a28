/*
 * Small helpers for joystick state: the binary text of a mask, the status text of a read and the
 * path of a model's photo.
 */
#include "devices/Joystick.h"

namespace zeplar {

QString EnteroABinario(quint32 valor, int largo)
{
    QString digitos;
    // Digits come from repeated halving: 5 with length 8 gives "101", then "00000101". A value of
    // 0 gives only padding.
    for (; valor != 0; valor /= 2)
        digitos.prepend(valor % 2 ? QLatin1Char('1') : QLatin1Char('0'));
    return digitos.rightJustified(largo, QLatin1Char('0'));
}

QString TextoEstadoJoystick(qint32 codigo)
{
    switch (codigo) {
    case kJoystickConectado:
        return QStringLiteral("Connetcted");
    case kJoystickDesconectado:
        return QStringLiteral("Unplugged");
    default:
        return QStringLiteral("Unknown");
    }
}

QString AgregarBarra(const QString& ruta)
{
    if (ruta.endsWith(QLatin1Char('/')) || ruta.endsWith(QLatin1Char('\\')))
        return ruta;
    return ruta + QLatin1Char('/');
}

bool BotonPulsado(quint32 botones, int indice)
{
    // Indices outside 0 to 31 answer false, which also avoids a shift by 32 or more.
    return indice >= 0 && indice < 32 && (botones >> indice & 1u) != 0;
}

qint16 CodigoModelo(quint16 producto)
{
    return qint16(producto);
}

QString NombreFotoGamepad(qint16 modelo)
{
    // For -15850 this gives "015850" and then "Gamepad-015850.jpg". The conversion to int lets
    // -32768 take its absolute value.
    const QString digitos = QString::number(qAbs(int(modelo))).rightJustified(6, QLatin1Char('0'));
    return QStringLiteral("Gamepad") + (modelo < 0 ? QStringLiteral("-") : QString()) + digitos
           + QStringLiteral(".jpg");
}

QString RutaFotoGamepad(const QString& carpetaImagenes, qint16 modelo)
{
    return AgregarBarra(carpetaImagenes) + NombreFotoGamepad(modelo);
}

} // namespace zeplar
