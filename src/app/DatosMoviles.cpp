/*
 * Gathers what the phones need to connect from the station's Setup file. The network name is kept
 * as a user setting of station 0, which every station reads and writes.
 */
#include "app/DatosMoviles.h"

#include "app/ArchivoSetup.h"
#include "common/DireccionServidor.h"
#include "common/ParametrosUsuario.h"

namespace zeplar {

namespace {

constexpr qint16 kEstacionWifi = 0;
const QString kWifi = QStringLiteral("Wifi");

} // namespace

bool MotorSqlServer(const QString& sistema)
{
    // The comparison is exact and case-sensitive, so any other spelling counts as a non-SQL Server
    // engine.
    return sistema == QLatin1String("Sql Server 2000") || sistema == QLatin1String("Sql Server 2008");
}

QString PuertoMoviles(const QString& sistema, const QString& servidor)
{
    if (MotorSqlServer(sistema))
        return QStringLiteral("1433");
    // For other engines the port comes from the server text, with kPuertoMySql when the server
    // names none.
    return QString::number(SepararPuerto(servidor, kPuertoMySql).puerto);
}

DatosMoviles LeerDatosMoviles(qint16 estacion)
{
    const ConfiguracionEstacion setup = LeerSetup(estacion);
    DatosMoviles datos;
    datos.sistema = setup.conexion.motor;
    datos.host = setup.host;
    datos.usuario = setup.conexion.usuario;
    datos.clave = setup.conexion.clave;
    datos.baseDeDatos = setup.conexion.baseDeDatos;
    datos.puerto = PuertoMoviles(datos.sistema, setup.conexion.servidor);
    datos.archivoPhp = QStringLiteral("torneo.php");
    datos.servidor = setup.conexion.servidor;
    return datos;
}

QString LeerWifi(BaseDatos& base)
{
    // Station 0 holds the shared value, and a missing setting answers "TORNEO 1".
    return LeerParametroUsuario(base, kEstacionWifi, kWifi, QStringLiteral("TORNEO 1")).toString();
}

void GrabarWifi(BaseDatos& base, const QString& nombre)
{
    GrabarParametroUsuario(base, kEstacionWifi, kWifi, nombre);
}

} // namespace zeplar
