/*
 * Reads and writes an area's competition level in the areniv column of its maeare row, with
 * EsNivel as the shared 1-to-3 check for both directions.
 */
#include "forms/NivelesFormas.h"

#include "common/Consultas.h"
#include "common/Conversiones.h"

#include <QtCore/QString>

namespace zeplar {

namespace {

bool EsNivel(qint16 nivel)
{
    return nivel >= 1 && nivel <= 3;
}

} // namespace

qint16 NivelDelArea(BaseDatos& base, qint16 area)
{
    const qint16 nivel = ConvertirOCero(
        ConvertirAEntero, BuscarValor(base, QStringLiteral("areniv"), QStringLiteral("maeare"),
                                      QStringLiteral("arenum = ?"), 1, {area}));
    // Any value outside 1 to 3, such as 0 or 7, reads as 1.
    return EsNivel(nivel) ? nivel : qint16(1);
}

bool GrabarNivelDelArea(BaseDatos& base, qint16 area, qint16 nivel)
{
    // An out-of-range level returns before any statement runs.
    if (!EsNivel(nivel))
        return false;
    ActualizarCampo(base, QStringLiteral("areniv"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), nivel,
                    {area});
    return true;
}

} // namespace zeplar
