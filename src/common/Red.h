#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

// One network adapter as the address routines see it.
struct Adaptador {
    bool activo = false;
    bool bucleLocal = false;
    QStringList direccionesIPv4;
};

// The first IPv4 address of the last adapter that is up, not loopback and has one;
// empty when there is none.
QString DireccionDeAdaptadores(const QList<Adaptador>& adaptadores);

QList<Adaptador> AdaptadoresDelEquipo();

// This computer's address: "0.0.0.0" when it has none.
QString TraerDireccionIP();
// This computer's address: empty when it has none.
QString TraerIPLocal();

} // namespace zeplar
