/*
 * Maps a station's stored system name to the heading its reports print.
 */
#include "common/NombreSistema.h"

#include "common/Textos.h"

namespace zeplar {

QString SistemaPorDefecto()
{
    return QStringLiteral("Puntuación");
}

QString NombreSistemaImpreso(const QString& nombreSistema, const FuenteTextos& textos)
{
    // Exact comparison: a name differing only in case or blanks is printed as stored.
    return nombreSistema == SistemaPorDefecto() ? textos.TraerTexto(kSeccionGenerica, QStringLiteral("SistemaPorDefecto"))
                                                : nombreSistema;
}

} // namespace zeplar
