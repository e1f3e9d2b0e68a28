#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// What a judge's phone needs to reach this station's database, as the
// connection data window shows it beside the network name.
struct DatosMoviles {
    QString sistema;     // SqlVersion of Setup.NNN
    QString host;
    QString usuario;
    QString clave;
    QString baseDeDatos;
    QString puerto;      // as the phones' codes give it (PuertoMoviles)
    QString archivoPhp;  // always "torneo.php"
    QString servidor;
};

// True for the SQL Server engines, named exactly as the settings name them.
bool MotorSqlServer(const QString& sistema);
// The port the judges' phones are given, in their codes and wherever they are
// configured by hand: "1433" for the SQL Server engines; for any other, the
// port the station's server names ("host:port"), else 3306.
QString PuertoMoviles(const QString& sistema, const QString& servidor);

// From the station's Setup.NNN as stored on disk ("0" for a missing key; a
// missing file is created empty). Throws ErrorArchivo.
DatosMoviles LeerDatosMoviles(qint16 estacion);

// The network name, shared by every station: setting "Wifi", "TORNEO 1" when
// none. Both throw ErrorBase.
QString LeerWifi(BaseDatos& base);
void GrabarWifi(BaseDatos& base, const QString& nombre);

} // namespace zeplar
