/*
 * Reads the computer's network interfaces into Adaptador records, keeping only their IPv4
 * addresses, and picks this computer's address from them for both public address routines.
 */
#include "common/Red.h"

#include <QtNetwork/QNetworkInterface>

namespace zeplar {

QString DireccionDeAdaptadores(const QList<Adaptador>& adaptadores)
{
    QString direccion;
    for (const Adaptador& adaptador : adaptadores)
        if (adaptador.activo && !adaptador.bucleLocal && !adaptador.direccionesIPv4.isEmpty())
            direccion = adaptador.direccionesIPv4.first();
    return direccion;
}

QList<Adaptador> AdaptadoresDelEquipo()
{
    QList<Adaptador> adaptadores;
    for (const QNetworkInterface& interfaz : QNetworkInterface::allInterfaces()) {
        Adaptador adaptador;
        adaptador.activo = interfaz.flags().testFlag(QNetworkInterface::IsUp);
        adaptador.bucleLocal = interfaz.flags().testFlag(QNetworkInterface::IsLoopBack);
        // IPv6 entries are skipped, so an adapter with only IPv6 addresses keeps an empty list and
        // is never chosen.
        for (const QNetworkAddressEntry& entrada : interfaz.addressEntries())
            if (entrada.ip().protocol() == QAbstractSocket::IPv4Protocol)
                adaptador.direccionesIPv4.append(entrada.ip().toString());
        adaptadores.append(adaptador);
    }
    return adaptadores;
}

QString TraerDireccionIP()
{
    const QString direccion = DireccionDeAdaptadores(AdaptadoresDelEquipo());
    return direccion.isEmpty() ? QStringLiteral("0.0.0.0") : direccion;
}

QString TraerIPLocal()
{
    return DireccionDeAdaptadores(AdaptadoresDelEquipo());
}

} // namespace zeplar
