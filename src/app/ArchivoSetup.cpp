/*
 * Reads and writes a station's Setup and Config files in the program folder, all under the
 * Configuracion section, through the ini helpers. CrearSetupSiFalta writes default values only
 * when the Setup file is missing. PrepararSetup calls it first. When an existing file names an
 * engine that is not in ConfiguracionServidor::Motores, PrepararSetup deletes the file, writes it
 * afresh and tells the operator. LeerSetup turns the keys into a ConfiguracionEstacion.
 */
#include "app/ArchivoSetup.h"

#include "app/ConfiguracionServidor.h"
#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"
#include "common/Mensajero.h"
#include "common/NombreSistema.h"
#include "common/Red.h"
#include "common/Textos.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>

namespace zeplar {

namespace {

const QString kSeccionConfiguracion = QStringLiteral("Configuracion");

QString Archivo(const QString& nombre, qint16 estacion)
{
    // The station is padded with zeros to three digits: station 7 gives Setup.007, 123 gives
    // Setup.123, and 12345 keeps all five digits.
    return RutaPrograma(nombre + QLatin1Char('.') + QStringLiteral("%1").arg(estacion, 3, 10, QLatin1Char('0')));
}

} // namespace

QString RutaSetup(qint16 estacion)
{
    return Archivo(QStringLiteral("Setup"), estacion);
}

QString RutaConfig(qint16 estacion)
{
    return Archivo(QStringLiteral("Config"), estacion);
}

bool CrearSetupSiFalta(qint16 estacion)
{
    const QString ruta = RutaSetup(estacion);
    if (QFileInfo::exists(ruta))
        return false;
    // The computer's host name serves as the server and its local address as the host; the user
    // and the password are left empty.
    const std::pair<const char*, QString> valores[] = {
        {"servidor", QSysInfo::machineHostName()},
        {"basededatos", QStringLiteral("torneo")},
        {"sistema", SistemaPorDefecto()},
        {"cliente", QStringLiteral("Quorvane")},
        {"usuario", QString()},
        {"ClavedeAcceso", QString()},
        {"SqlVersion", QStringLiteral("Access")},
        {"host", TraerIPLocal()},
        {"xampp", QStringLiteral("0")},
    };
    for (const auto& [clave, valor] : valores)
        GrabarIni(ruta, kSeccionConfiguracion, QLatin1String(clave), valor);
    // Config is written together with Setup, with automatic start off.
    GrabarIni(RutaConfig(estacion), kSeccionConfiguracion, QStringLiteral("iniciar automaticamente"),
              QStringLiteral("0"));
    return true;
}

void PrepararSetup(qint16 estacion, Mensajero& mensajero, const FuenteTextos& textos, const QString& titulo)
{
    // A file just written holds the default engine, so there is nothing to check.
    if (CrearSetupSiFalta(estacion))
        return;
    const QString ruta = RutaSetup(estacion);
    const QString motor = LeerIni(ruta, kSeccionConfiguracion, QStringLiteral("SqlVersion"));
    // The engine name matches in any letter case.
    if (ConfiguracionServidor::Motores().contains(motor, Qt::CaseInsensitive))
        return;
    // Without a readable engine nothing else in the file can be trusted.
    if (!QFile::remove(ruta))
        throw ErrorArchivo(ruta, QFile(ruta).errorString());
    // After the removal the file is missing, so this call writes the defaults.
    CrearSetupSiFalta(estacion);
    mensajero.Mostrar(ReemplazarMarcas(textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("SetupReescrito")), {ruta}),
                      titulo, Botones::Aceptar, Icono::Exclamacion);
}

ConfiguracionEstacion LeerSetup(qint16 estacion)
{
    const QString ruta = RutaSetup(estacion);
    const auto leer = [&](const char* clave) { return LeerIni(ruta, kSeccionConfiguracion, QLatin1String(clave)); };
    ConfiguracionEstacion configuracion;
    configuracion.conexion = {leer("SqlVersion"), leer("servidor"), leer("basededatos"), leer("usuario"),
                              leer("ClavedeAcceso")};
    configuracion.sistema = leer("sistema");
    configuracion.host = leer("host");
    // A xampp value that is not numeric becomes 0 through ConvertirOCero.
    configuracion.xampp = ConvertirOCero(ConvertirAEntero, leer("xampp"));
    return configuracion;
}

void GrabarHost(qint16 estacion, const QString& host)
{
    GrabarIni(RutaSetup(estacion), kSeccionConfiguracion, QStringLiteral("host"), host);
}

bool MotorEnArchivo(const QString& motor)
{
    // The dialect chosen for the engine name tells whether its database lives in a file.
    return Dialecto::Para(motor)->BaseEnArchivo();
}

QString ArchivoBaseDatos(QString nombre)
{
    // Upper-casing makes the check case-insensitive: "torneo.MDB" is kept as it is, while "torneo"
    // becomes "torneo.mdb". A relative name is then taken in the program folder, and an absolute
    // path is kept.
    if (!nombre.toUpper().endsWith(QLatin1String(".MDB")))
        nombre += QStringLiteral(".mdb");
    return QDir::isRelativePath(nombre) ? RutaPrograma(nombre) : nombre;
}

} // namespace zeplar
