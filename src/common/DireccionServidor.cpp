/*
 * Splits a server name written as "host" or "host:port" into its host and port.
 */
#include "common/DireccionServidor.h"

namespace zeplar {

DireccionServidor SepararPuerto(const QString& servidor, int porDefecto)
{
    const qsizetype dosPuntos = servidor.lastIndexOf(QLatin1Char(':'));
    // The split happens only with exactly one colon that is not the first character; "db:3307"
    // gives "db" and 3307, while "::1" stays whole on the default port.
    if (dosPuntos > 0 && servidor.count(QLatin1Char(':')) == 1) {
        bool numero = false;
        const int puerto = servidor.mid(dosPuntos + 1).toInt(&numero);
        if (numero && puerto > 0 && puerto < 65536)
            return {servidor.left(dosPuntos), puerto};
    }
    return {servidor, porDefecto};
}

} // namespace zeplar
