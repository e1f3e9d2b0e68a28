#include "app/DatosMoviles.h"

#include "app/ArchivoSetup.h"
#include "common/ParametrosUsuario.h"

namespace zeplar {

namespace {

constexpr qint16 kEstacionWifi = 0;
const QString kWifi = QStringLiteral("Wifi");

} // namespace

DatosMoviles LeerDatosMoviles(qint16 estacion)
{
    const ConfiguracionEstacion setup = LeerSetup(estacion);
    DatosMoviles datos;
    datos.sistema = setup.conexion.motor;
    datos.host = setup.host;
    datos.usuario = setup.conexion.usuario;
    datos.clave = setup.conexion.clave;
    datos.baseDeDatos = setup.conexion.baseDeDatos;
    datos.puerto = QStringLiteral("1433");
    datos.archivoPhp = QStringLiteral("torneo.php");
    datos.servidor = setup.conexion.servidor;
    return datos;
}

QString LeerWifi(BaseDatos& base)
{
    return LeerParametroUsuario(base, kEstacionWifi, kWifi, QStringLiteral("TORNEO 1")).toString();
}

void GrabarWifi(BaseDatos& base, const QString& nombre)
{
    GrabarParametroUsuario(base, kEstacionWifi, kWifi, nombre);
}

} // namespace zeplar
