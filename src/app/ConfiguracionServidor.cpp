/*
 * Backs the server-settings window. It loads a CamposServidor from the station's Setup file, or
 * defaults for a local MySql when the file is missing, fills fields by engine or preset, and
 * writes them back. Cargar also keeps the loaded server, user, password and database, which
 * Aceptar compares against to tell whether the connection changed, so Aceptar relies on an earlier
 * Cargar on the same object. Aceptar validates the fields, writes Setup and Config, and records
 * the profile in Conexion.ini keyed by server. Perfiles and AplicarOpcion read those profiles back
 * as comma-separated lists.
 */
#include "app/ConfiguracionServidor.h"

#include "app/ArchivoSetup.h"
#include "common/AjustesPrograma.h"
#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"
#include "common/NombreSistema.h"
#include "common/Red.h"

#include <QtCore/QFile>
#include <QtCore/QSysInfo>

namespace zeplar {

namespace {

const QString kSeccionSetup = QStringLiteral("Configuracion");
const QString kSeccionPerfiles = QStringLiteral("Conexion");
const QString kCliente = QStringLiteral("Quorvane");
const QString kBaseDeDatos = QStringLiteral("torneo");
const QString kSqlServer2008 = QStringLiteral("Sql Server 2008");
const QString kSqlServer2000 = QStringLiteral("Sql Server 2000");
const QString kMySql = QStringLiteral("MySql");
const QString kAccess = QStringLiteral("Access");
// A profile holds the engine, server, user, password, database, system, client and host, in the
// order Aceptar joins them.
constexpr int kCamposPerfil = 8;
constexpr int kCamposPerfilSinHost = 7; // the host, field 8, is never applied

QString RutaConexiones()
{
    return RutaPrograma(QStringLiteral("Conexion.ini"));
}

QString Equipo()
{
    return QSysInfo::machineHostName();
}

QString InstanciaExpress()
{
    return Equipo() + QStringLiteral("\\SQLEXPRESS");
}

QString Ajuste(const char* clave)
{
    return AjustesPrograma::Leer(QLatin1String(clave));
}

// The engine's own spelling of a text, letter case ignored; empty when none.
QString MotorDeLista(const QString& texto)
{
    // For example, "mysql" returns "MySql", and an unknown name returns empty.
    for (const QString& motor : ConfiguracionServidor::Motores())
        if (motor.compare(texto, Qt::CaseInsensitive) == 0)
            return motor;
    return {};
}

void PonerConexion(CamposServidor& c, const QString& servidor, const QString& usuario, const QString& clave,
                   const QString& base, const QString& host)
{
    c.servidor = servidor;
    c.usuario = usuario;
    c.clave = clave;
    c.baseDeDatos = base;
    c.host = host;
}

bool Distintos(const QString& a, const QString& b)
{
    // Surrounding spaces are ignored, so " root" equals "root".
    return a.trimmed() != b.trimmed();
}

} // namespace

const QStringList& ConfiguracionServidor::Motores()
{
    static const QStringList motores{QStringLiteral("Sql Versión"), kSqlServer2008, kSqlServer2000, kMySql, kAccess};
    return motores;
}

QStringList ConfiguracionServidor::Opciones(const QString& encabezado)
{
    // The order matches the cases of AplicarOpcion: 0 the heading, then 1 local MySql, 2 remote
    // MySql, 3 local SQL Server, 4 remote SQL Server, and 5 SQL Server 2000.
    return {encabezado,
            QStringLiteral("Mysql Local"),
            QStringLiteral("Mysql Remoto"),
            QStringLiteral("Sql Server Local"),
            QStringLiteral("Sql Server Remoto"),
            kSqlServer2000};
}

CamposServidor ConfiguracionServidor::Cargar()
{
    CamposServidor c;
    const QString ruta = RutaSetup(estacion_);
    // With a file present, each key is read as stored. An engine not in Motores leaves motor
    // empty, and xampp is true only for exactly "1" after trimming.
    if (QFile::exists(ruta)) {
        const auto leer = [&](const char* clave) { return LeerIni(ruta, kSeccionSetup, QLatin1String(clave)); };
        c.servidor = leer("servidor");
        c.baseDeDatos = leer("basededatos");
        c.sistema = leer("sistema");
        c.cliente = leer("cliente");
        c.usuario = leer("usuario");
        c.clave = leer("ClavedeAcceso");
        c.motor = MotorDeLista(leer("SqlVersion"));
        c.host = leer("host");
        c.xampp = leer("xampp").trimmed() == QLatin1String("1");
    } else {
        // With no file: MySql at this computer's address, user root, an empty password, database
        // torneo, and the local server start on.
        const QString ip = TraerIPLocal();
        PonerConexion(c, ip, QStringLiteral("root"), QString(), kBaseDeDatos, ip);
        c.sistema = SistemaPorDefecto();
        c.cliente = kCliente;
        c.motor = kMySql;
        c.xampp = true;
    }
    // The baseline that Aceptar compares against to decide whether the connection changed.
    servidor_ = c.servidor;
    usuario_ = c.usuario;
    clave_ = c.clave;
    baseDeDatos_ = c.baseDeDatos;
    return c;
}

void ConfiguracionServidor::ElegirMotor(CamposServidor& c, const QString& motor)
{
    const QString ip = TraerIPLocal();
    // Each engine gets its own server, user, password and database, and the host is always this
    // computer's address. Any other engine returns without touching the fields; the client is
    // stored in capitals here, unlike in Cargar.
    if (motor == kSqlServer2008)
        PonerConexion(c, InstanciaExpress(), Ajuste("SqlServer/UsuarioLocal"), Ajuste("SqlServer/ClaveLocal"),
                      kBaseDeDatos, ip);
    else if (motor == kSqlServer2000)
        PonerConexion(c, Equipo(), Ajuste("SqlServer/Usuario2000"), Ajuste("SqlServer/Clave2000"), kBaseDeDatos, ip);
    else if (motor == kAccess)
        PonerConexion(c, Equipo(), Ajuste("SqlServer/Usuario2000"), QString(), kBaseDeDatos, ip);
    else if (motor == kMySql)
        PonerConexion(c, ip, QStringLiteral("root"), QString(), kBaseDeDatos, ip);
    else
        return;
    c.motor = motor;
    c.sistema = SistemaPorDefecto();
    c.cliente = kCliente.toUpper();
}

void ConfiguracionServidor::LlenarCampo(CamposServidor& c, CampoServidor campo)
{
    // Host, system and client do not depend on the engine. The other fields get the current
    // engine's default only for the two SQL Servers and MySql, and stay as they are otherwise
    // (Access included).
    const bool sql2008 = c.motor == kSqlServer2008;
    const bool sql2000 = c.motor == kSqlServer2000;
    const bool mysql = c.motor == kMySql;
    switch (campo) {
    case CampoServidor::Host: c.host = TraerIPLocal(); break;
    case CampoServidor::Sistema: c.sistema = SistemaPorDefecto(); break;
    case CampoServidor::Cliente: c.cliente = kCliente; break;
    case CampoServidor::Servidor:
        if (sql2008)
            c.servidor = InstanciaExpress();
        else if (sql2000)
            c.servidor = Equipo();
        else if (mysql)
            c.servidor = QStringLiteral("localhost");
        break;
    case CampoServidor::Usuario:
        if (sql2008)
            c.usuario = Ajuste("SqlServer/UsuarioLocal");
        else if (sql2000)
            c.usuario = Ajuste("SqlServer/Usuario2000");
        else if (mysql)
            c.usuario = QStringLiteral("root");
        break;
    case CampoServidor::Clave:
        if (sql2008)
            c.clave = Ajuste("SqlServer/ClaveLocal");
        else if (sql2000)
            c.clave = Ajuste("SqlServer/Clave2000");
        else if (mysql)
            c.clave.clear();
        break;
    case CampoServidor::BaseDeDatos:
        if (sql2008 || sql2000 || mysql)
            c.baseDeDatos = kBaseDeDatos;
        break;
    }
}

void ConfiguracionServidor::ConexionGamepads(CamposServidor& c)
{
    // The server is overridden to localhost after ElegirMotor, and the host is this computer's
    // address.
    ElegirMotor(c, kMySql);
    c.servidor = QStringLiteral("localhost");
    c.host = TraerIPLocal();
}

void ConfiguracionServidor::ConexionMoviles(CamposServidor& c)
{
    // The server and the host are both set to this computer's address.
    ElegirMotor(c, kMySql);
    c.servidor = TraerIPLocal();
    c.host = c.servidor;
}

QStringList ConfiguracionServidor::Perfiles()
{
    const QString ruta = RutaConexiones();
    // A missing Conexion.ini is created empty, readable and writable by the owner, so the read
    // below finds a file; failing to create it throws.
    if (QFile archivo(ruta); !archivo.exists() && !archivo.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw ErrorArchivo(ruta, archivo.errorString());
    QStringList perfiles;
    // Every line that has "=" and no "[" counts as a profile, named by the text before its first
    // "=". For example, "PC1=MySql,PC1,root,..." gives "PC1", and "[Conexion]" is skipped; a
    // trailing carriage return is dropped first.
    for (const QString& linea : LeerArchivoTexto(ruta).split(QLatin1Char('\n'))) {
        const QString limpia = linea.endsWith(QLatin1Char('\r')) ? linea.chopped(1) : linea;
        if (limpia.contains(QLatin1Char('[')) || !limpia.contains(QLatin1Char('=')))
            continue;
        perfiles << limpia.section(QLatin1Char('='), 0, 0);
    }
    return perfiles;
}

bool ConfiguracionServidor::AplicarOpcion(CamposServidor& c, int dato, const QString& perfil)
{
    const QString ip = TraerIPLocal();
    QString motor;
    switch (dato) {
    // 0 is the heading entry and changes nothing.
    case 0: return false;
    case 1:
        PonerConexion(c, ip, QStringLiteral("root"), QString(), kBaseDeDatos, ip);
        motor = kMySql;
        break;
    case 2: {
        // The remote MySql server named in Zeplar.ini also serves as the host.
        const QString servidor = Ajuste("Presets/MySqlRemotoServidor");
        PonerConexion(c, servidor, Ajuste("Presets/MySqlRemotoUsuario"), Ajuste("Presets/MySqlRemotoClave"),
                      Ajuste("Presets/MySqlRemotoBase"), servidor);
        motor = kMySql;
        break;
    }
    case 3:
        PonerConexion(c, InstanciaExpress(), Ajuste("SqlServer/UsuarioLocal"), Ajuste("SqlServer/ClaveLocal"),
                      kBaseDeDatos, ip);
        motor = kSqlServer2008;
        break;
    case 4:
        PonerConexion(c, Ajuste("Presets/SqlServerRemotoServidor"), Ajuste("Presets/SqlServerRemotoUsuario"),
                      Ajuste("Presets/SqlServerRemotoClave"), Ajuste("Presets/SqlServerRemotoBase"),
                      Ajuste("Presets/SqlServerRemotoHost"));
        motor = kSqlServer2008;
        break;
    case 5:
        PonerConexion(c, Equipo(), Ajuste("SqlServer/Usuario2000"), Ajuste("SqlServer/Clave2000"), kBaseDeDatos, ip);
        motor = kSqlServer2000;
        break;
    default: {
        // Entries from kPrimerPerfil on are saved profiles, looked up by name under the Conexion
        // section.
        if (dato < kPrimerPerfil)
            return false;
        const QStringList campos = LeerIni(RutaConexiones(), kSeccionPerfiles, perfil).split(QLatin1Char(','));
        // Only 8 or 7 fields are accepted. Fields 1 to 6 are copied and the host (field 8) never
        // is, while any other count leaves everything unchanged.
        if (campos.size() != kCamposPerfil && campos.size() != kCamposPerfilSinHost)
            return false;
        c.servidor = campos.at(1);
        c.usuario = campos.at(2);
        c.clave = campos.at(3);
        c.baseDeDatos = campos.at(4);
        c.sistema = campos.at(5);
        c.cliente = campos.at(6);
        // An engine the list does not hold leaves the one shown.
        if (const QString elegido = MotorDeLista(campos.at(0)); !elegido.isEmpty())
            c.motor = elegido;
        // Profiles return here and keep their own system and client rather than the defaults
        // below.
        return true;
    }
    }
    // Presets take the default system, the client in capitals, and their engine.
    c.sistema = SistemaPorDefecto();
    c.cliente = kCliente.toUpper();
    c.motor = motor;
    return true;
}

bool ConfiguracionServidor::ConSeparador(const QString& campo)
{
    // A comma would split a profile field in Conexion.ini, and "[" would make its line skipped by
    // Perfiles.
    return campo.contains(QLatin1Char(',')) || campo.contains(QLatin1Char('['));
}

ConfiguracionServidor::Resultado ConfiguracionServidor::Aceptar(const CamposServidor& c, const QString& motorEnUso,
                                                                bool contarComoCambio) const
{
    // The checks run in this order and stop at the first failure, before anything is written. An
    // empty user is allowed only when the engine in use (not the one chosen) is Access.
    if (c.servidor.isEmpty())
        return Resultado::FaltaServidor;
    if (c.baseDeDatos.isEmpty())
        return Resultado::FaltaBaseDeDatos;
    if (c.usuario.isEmpty() && motorEnUso != kAccess)
        return Resultado::FaltaUsuario;
    const QStringList perfil{c.motor, c.servidor, c.usuario, c.clave, c.baseDeDatos, c.sistema, c.cliente, c.host};
    // For example, a password "a,b" returns SeparadorEnCampo and nothing is written.
    for (const QString& campo : perfil)
        if (ConSeparador(campo))
            return Resultado::SeparadorEnCampo;

    const QString setup = RutaSetup(estacion_);
    const auto grabar = [&](const char* clave, const QString& valor) {
        GrabarIni(setup, kSeccionSetup, QLatin1String(clave), valor);
    };
    grabar("servidor", c.servidor);
    grabar("basededatos", c.baseDeDatos);
    grabar("sistema", c.sistema);
    grabar("cliente", c.cliente);
    grabar("usuario", c.usuario);
    grabar("ClavedeAcceso", c.clave);
    grabar("SqlVersion", c.motor);
    grabar("host", c.host);
    // Config is rewritten with automatic start off on every accept.
    GrabarIni(RutaConfig(estacion_), kSeccionSetup, QStringLiteral("iniciar automaticamente"), QStringLiteral("0"));
    grabar("xampp", c.xampp ? QStringLiteral("1") : QStringLiteral("0"));

    // The profile is keyed by the server name, so accepting the same server again overwrites its
    // line.
    GrabarIni(RutaConexiones(), kSeccionPerfiles, c.servidor, perfil.join(QLatin1Char(',')));

    // A change is judged only on server, user, password and database against what Cargar read,
    // spaces trimmed. An engine or host change counts only through contarComoCambio.
    const bool cambio = Distintos(c.servidor, servidor_) || Distintos(c.usuario, usuario_)
                        || Distintos(c.clave, clave_) || Distintos(c.baseDeDatos, baseDeDatos_);
    return cambio || contarComoCambio ? Resultado::Cambio : Resultado::SinCambio;
}

} // namespace zeplar
