#pragma once

#include <QtCore/QString>

namespace zeplar {

// The port a MySQL or MariaDB server listens on unless its name says another.
inline constexpr int kPuertoMySql = 3306;

// A server as the station's settings name it: "host" or "host:port".
struct DireccionServidor {
    QString anfitrion;
    int puerto;
};

// The host and the port of "host:port" (a port from 1 to 65535); any other
// text is a host alone, on the port given.
DireccionServidor SepararPuerto(const QString& servidor, int porDefecto);

} // namespace zeplar
