#pragma once

#include "app/DatosMoviles.h"

#include <QtCore/QString>

namespace zeplar {

// The judges' phones reach the championship database themselves: each scans
// the code of its judge's position, whose text (the payload) carries the
// connection data, the area and the position. The program's whole side of
// the link is this text; the phone then registers as a judge terminal and
// sends its inputs as rows of fallos.

// The connection data the phones get, as the phone codes window holds it.
struct ConexionMoviles {
    QString Servername;       // the database server as the phones must name it
    QString BasedeDatos1;     // database name
    QString NombredeUsuario1; // database user
    QString ClavedeAcceso1;   // database password, carried in plain text
    QString HostName;         // this station's address as the phones reach it
    QString Sistemabd;        // the engine, as key SqlVersion names it
};

// The server as the phones must name it: exactly "127.0.0.1" or "localhost"
// (letter case counts), also as the host of a "host:port" server, becomes this
// station's address; any other server stays as written, and so does every
// server when the station has no address.
QString ServidorParaMoviles(const QString& servidor, const QString& direccionLocal);

// The station's connection data for the phones: from Setup.NNN when it exists
// (read, never created; a missing key reads "0"), else this station's address
// as server and host, and the user, password and database name of Zeplar.ini
// (by default "root", empty, "torneo"). Throws ErrorArchivo when the file
// cannot be read.
ConexionMoviles LeerConexionMoviles(qint16 estacion, const QString& direccionLocal);

// The text of the code of one judge's position: ten fields, each followed by
// "|": "ZP", host, user, password, database, port (PuertoMoviles of the
// engine and server), the area in decimal, the position (1 to 5), server, and
// "1" for a SQL Server engine or "0". Fields
// are written as they are: a "|" in the password splits it.
QString CargaQrJuez(const ConexionMoviles& conexion, int area, int posicion);

} // namespace zeplar
