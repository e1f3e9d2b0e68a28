/*
 * Produces what the judges' phone codes carry: the connection data for the phones, and the text of
 * one judge's code. The connection data comes from the station's setup file or from the program's
 * settings. A loopback server name is replaced by the station's own address, since on a phone that
 * name would point to the phone itself.
 */
#include "devices/EnlaceMoviles.h"

#include "app/ArchivoSetup.h"
#include "common/AjustesPrograma.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace zeplar {

QString ServidorParaMoviles(const QString& servidor, const QString& direccionLocal)
{
    if (direccionLocal.isEmpty())
        return servidor;
    // Only the first colon separates host from port. "localhost:3306" becomes the station's
    // address followed by ":3306", while any other host is kept.
    const qsizetype dosPuntos = servidor.indexOf(u':');
    const QString host = dosPuntos < 0 ? servidor : servidor.left(dosPuntos);
    if (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost"))
        return servidor;
    return direccionLocal + (dosPuntos < 0 ? QString() : servidor.mid(dosPuntos));
}

ConexionMoviles LeerConexionMoviles(qint16 estacion, const QString& direccionLocal)
{
    ConexionMoviles conexion;
    if (!QFileInfo::exists(RutaSetup(estacion))) {
        // Without a setup file Sistemabd stays empty.
        conexion.Servername = direccionLocal;
        conexion.HostName = direccionLocal;
        conexion.BasedeDatos1 = AjustesPrograma::Leer(QStringLiteral("Moviles/BaseDeDatos"));
        conexion.NombredeUsuario1 = AjustesPrograma::Leer(QStringLiteral("Moviles/Usuario"));
        conexion.ClavedeAcceso1 = AjustesPrograma::Leer(QStringLiteral("Moviles/Clave"));
        return conexion;
    }
    const ConfiguracionEstacion setup = LeerSetup(estacion);
    conexion.Servername = ServidorParaMoviles(setup.conexion.servidor, direccionLocal);
    conexion.BasedeDatos1 = setup.conexion.baseDeDatos;
    conexion.NombredeUsuario1 = setup.conexion.usuario;
    conexion.ClavedeAcceso1 = setup.conexion.clave;
    conexion.Sistemabd = setup.conexion.motor;
    // The host comes from the setup file here, not from the station's address.
    conexion.HostName = setup.host;
    return conexion;
}

QString CargaQrJuez(const ConexionMoviles& c, int area, int posicion)
{
    const bool sqlServer = MotorSqlServer(c.Sistemabd);
    const QStringList campos{QStringLiteral("ZP"),
                             c.HostName,
                             c.NombredeUsuario1,
                             c.ClavedeAcceso1,
                             c.BasedeDatos1,
                             PuertoMoviles(c.Sistemabd, c.Servername),
                             QString::number(area),
                             QString::number(posicion),
                             c.Servername,
                             sqlServer ? QStringLiteral("1") : QStringLiteral("0")};
    QString carga;
    // Every field, the last one included, is followed by "|", so the text always ends with one.
    for (const QString& campo : campos)
        carga += campo + u'|';
    return carga;
}

} // namespace zeplar
