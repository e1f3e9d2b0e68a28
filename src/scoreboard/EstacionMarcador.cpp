/*
 * Reads and writes the station's parameter row in maeparusu, keyed by the station number, and its
 * area's columns in maeare, keyed by the area number, each value bound through the BaseDatos
 * helpers. LeerParametros starts from defaults and overwrites them only when the station's row is
 * found. OtraAreaGuardada builds on it: it reads the stored area and writes the board's area back
 * with GuardarArea.
 */
#include "scoreboard/EstacionMarcador.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

QString Texto(const QSqlQuery& fila, const char* campo)
{
    return ConvertirATexto(fila.value(QLatin1String(campo)));
}

qint16 Entero(const QSqlQuery& fila, const char* campo)
{
    return EnteroOCero(fila.value(QLatin1String(campo)));
}

} // namespace

ParametrosMarcador EstacionMarcador::LeerParametros()
{
    ParametrosMarcador p;
    // Default when the station has no row: the clock counts down.
    p.cuenta = QStringLiteral("R");
    base_.EjecutarPreparada(
        QStringLiteral("select parare, parcta, parsdf, parsde, partdm, parubi from maeparusu where parcod = ?"),
        {estacion_}, [&p](QSqlQuery& fila) {
            // No row for the station: existe stays false and the defaults stand.
            if (!fila.next())
                return;
            p.existe = true;
            p.area = Entero(fila, "parare");
            // A stored area of 0 or less becomes area 1.
            if (p.area <= 0)
                p.area = 1;
            // Only the first letter is kept, and an empty parcta leaves cuenta empty rather than
            // "R".
            p.cuenta = Texto(fila, "parcta").left(1);
            p.sndFin = Texto(fila, "parsdf");
            p.sndEspera = Texto(fila, "parsde").trimmed();
            p.tdd = Entero(fila, "partdm");
            p.ruta = Texto(fila, "parubi");
        });
    return p;
}

qint16 EstacionMarcador::LeerMinutosInactividad()
{
    return EnteroOCero(BuscarValor(base_, QStringLiteral("parldi"), QStringLiteral("maeparusu"),
                                   QStringLiteral("parcod = ?"), 1, {estacion_}));
}

void EstacionMarcador::GuardarArea(qint16 area)
{
    ActualizarCampo(base_, QStringLiteral("parare"), QStringLiteral("maeparusu"), QStringLiteral("parcod = ?"), area,
                    {estacion_});
}

std::optional<qint16> EstacionMarcador::OtraAreaGuardada(qint16 area)
{
    // A station with no row reads as area 1. Example: stored 3 and board 1 writes 1 and returns 3;
    // stored 1 returns nullopt without writing.
    const qint16 guardada = LeerParametros().area;
    if (guardada == area)
        return std::nullopt;
    GuardarArea(area);
    return guardada;
}

void EstacionMarcador::GuardarDispositivo(qint16 dispositivo)
{
    ActualizarCampo(base_, QStringLiteral("partdm"), QStringLiteral("maeparusu"), QStringLiteral("parcod = ?"),
                    dispositivo, {estacion_});
}

void EstacionMarcador::GuardarRondas(qint16 area, qint16 rondas)
{
    ActualizarCampo(base_, QStringLiteral("arernd"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), rondas,
                    {area});
}

void EstacionMarcador::MarcarArea(qint16 area, qint16 ocupada)
{
    ActualizarCampo(base_, QStringLiteral("aresit"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), ocupada,
                    {area});
}

} // namespace zeplar
