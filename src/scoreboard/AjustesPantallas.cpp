/*
 * Reads and writes the per-station settings and area columns that the scoreboard displays use.
 * Each function except CampoArea catches ErrorBase, then either returns a default or does nothing,
 * so a database failure does not stop a display.
 */
#include "scoreboard/AjustesPantallas.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"

namespace zeplar {

QVariant ParametroEstacion(BaseDatos& base, qint16 estacion, const QString& columna, const QVariant& porDefecto)
{
    try {
        const QVariant valor =
            BuscarValor(base, columna, QStringLiteral("maeparusu"), QStringLiteral("parcod = ?"), porDefecto, {estacion});
        // A stored null is replaced by the default as well, not only a missing row.
        return valor.isNull() ? porDefecto : valor;
    } catch (const ErrorBase&) {
        return porDefecto;
    }
}

QString CampoArea(BaseDatos& base, qint16 area, const QString& columna)
{
    // Looks up the column in the maeare row whose arenum is the area.
    return TraerCampo(base, QStringLiteral("maeare"), columna, QStringLiteral("arenum"), area);
}

void MarcarPantallaAbierta(BaseDatos& base, qint16 estacion, const QString& ventana, bool abierta)
{
    try {
        GrabarParametroUsuario(base, estacion, QStringLiteral("Formulario abierto ") + ventana, abierta ? 1 : 0);
    } catch (const ErrorBase&) {
        // Nothing reads the mark back: a display never stops for it.
    }
}

QString RutaImagenCompetidor(BaseDatos& base, qint16 color)
{
    try {
        // Colour 1 reads the red key and any other value reads the blue one; both keys are read
        // from station 0.
        return LeerParametroUsuario(base, 0, color == 1 ? QStringLiteral("Imagen rojo") : QStringLiteral("Imagen azul"),
                                    QString())
            .toString()
            .trimmed();
    } catch (const ErrorBase&) {
        return {};
    }
}

} // namespace zeplar
