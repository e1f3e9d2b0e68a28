#pragma once

#include "common/BaseDatos.h"

#include <QtCore/QString>

namespace zeplar {

class FuenteTextos;
class Mensajero;

// What a station's Setup.NNN holds: how it reaches its database and what it
// tells the reports and the judges' phones.
struct ConfiguracionEstacion {
    DatosConexion conexion; // SqlVersion, servidor, basededatos, usuario, ClavedeAcceso
    QString sistema;        // system name printed by the reports
    QString host;           // address the judges' phones connect to
    qint16 xampp = 0;       // 1: start the local database server at start-up
};

// The station's files in the program folder: "Setup." and "Config." followed by
// the station number in at least three digits (Setup.001, Setup.12345).
QString RutaSetup(qint16 estacion);
QString RutaConfig(qint16 estacion);

// A station without Setup.NNN gets one with the defaults (the embedded database
// "torneo", this computer as server and as the phones' host) and a Config.NNN
// without automatic start. True when the files were written. Throws ErrorArchivo.
bool CrearSetupSiFalta(qint16 estacion);

// Setup.NNN ready to be read: written with the defaults when missing, and
// written anew with them when it names no engine the settings window lists (a
// truncated or damaged file), which the operator is told, titled as given.
// Throws ErrorArchivo.
void PrepararSetup(qint16 estacion, Mensajero& mensajero, const FuenteTextos& textos, const QString& titulo);

// The settings as the file holds them ("0" for a missing key, as always; a
// non-numeric xampp reads as 0). Throws ErrorArchivo.
ConfiguracionEstacion LeerSetup(qint16 estacion);

// Stores the phones' host. Throws ErrorArchivo.
void GrabarHost(qint16 estacion, const QString& host);

// True for the engine whose database is a file of its own (the embedded
// "Access"), false for the servers.
bool MotorEnArchivo(const QString& motor);
// The database file that key basededatos names: ".mdb" added when the name does
// not end so (in any letter case), a bare name taken in the program folder.
QString ArchivoBaseDatos(QString nombre);

} // namespace zeplar
