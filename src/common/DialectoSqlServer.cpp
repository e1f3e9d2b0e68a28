/*
 * Implements the database dialect for SQL Server 2000 and 2008, with the version fixed at
 * construction. `version_` decides the engine name, the login used for the connection, and how
 * many rows one INSERT may carry. Catalogue lookups bind table, index and column names as
 * parameters. Builders that must put a name in the statement text first pass it through
 * `ExigirIdentificador`. Native driver error codes are sorted into `ClaseFallo` by `Clasificar`.
 */
#include "common/DialectoSqlServer.h"

#include "common/AjustesPrograma.h"
#include "common/BaseDatos.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace zeplar {

namespace {

// Doubles every closing brace, then wraps the value in braces, so an ODBC value can hold ";" or
// "}"; for example "a}b" becomes "{a}}b}".
QString Llaves(QString valor)
{
    valor.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + valor + QLatin1Char('}');
}

} // namespace

QString DialectoSqlServer::Motor() const
{
    // `Conectar` passes this name to `ConectarSqlServer`, so the two versions reach the engine
    // under different names.
    return version_ == Version::V2000 ? QStringLiteral("Sql Server 2000") : QStringLiteral("Sql Server 2008");
}

void DialectoSqlServer::Conectar(BaseDatos& base, const DatosConexion& datos) const
{
    base.ConectarSqlServer(datos.servidor, datos.baseDeDatos, datos.usuario, datos.clave, Motor());
}

QString DialectoSqlServer::NombreConexion(const DatosConexion& datos) const
{
    const bool version2000 = version_ == Version::V2000;
    // On 2000 the user and password come from the program settings and `datos` is ignored for
    // them; the server and the database always come from `datos`.
    const QString usuario = version2000 ? AjustesPrograma::Leer(QStringLiteral("SqlServer/Usuario2000")) : datos.usuario;
    const QString clave = version2000 ? AjustesPrograma::Leer(QStringLiteral("SqlServer/Clave2000")) : datos.clave;
    // The ODBC driver name always comes from the setting, whichever version is in use.
    return TextoConexion(AjustesPrograma::Leer(QStringLiteral("SqlServer/Controlador")), datos.servidor,
                         datos.baseDeDatos, usuario, clave);
}

bool DialectoSqlServer::ExisteTabla(BaseDatos& base, const QString& tabla) const
{
    // The catalogue's view of both versions: a failure is told, never taken
    // for an absent table.
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?"), {tabla});
    // A query that returns no row answers false, the same as a count of zero.
    return consulta.next() && consulta.value(0).toInt() > 0;
}

bool DialectoSqlServer::ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const
{
    // sysindexes: on 2000 a table, on 2008 a view that keeps its columns.
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID(?) AND name = ?"), {tabla, indice});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

bool DialectoSqlServer::ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const
{
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ? AND COLUMN_NAME = ?"),
        {tabla, columna});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

QString DialectoSqlServer::NombreCompleto(const QString& apellido, const QString& nombres) const
{
    // Both arguments go in as they are, so they must be SQL expressions; "a.ape" and "a.nom" give
    // "(a.ape + ' ' + a.nom)".
    return QStringLiteral("(%1 + ' ' + %2)").arg(apellido, nombres);
}

QString DialectoSqlServer::CitarIdentificador(const QString& nombre) const
{
    return Citar(nombre, u'[', u']');
}

qsizetype DialectoSqlServer::FilasPorSentencia(qsizetype columnas) const
{
    // On 2000 every statement inserts a single row. On 2008 the row count is what 2,000 bound
    // values allow for that many columns, capped at 1,000.
    if (version_ == Version::V2000)
        return 1;
    // Some room under the 2,100 values of one request.
    return std::min<qsizetype>(1000, FilasEnValores(2000, columnas));
}

QString DialectoSqlServer::RenombrarTabla(const QString& tabla, const QString& nuevoNombre) const
{
    ExigirIdentificador(tabla);
    ExigirIdentificador(nuevoNombre);
    // Both names were checked above, because they go into the text between apostrophes rather than
    // being bound.
    return QStringLiteral("EXEC sp_rename N'%1', N'%2'").arg(tabla, nuevoNombre);
}

QString DialectoSqlServer::InsertarConClave(const QString& tabla, const QString& insercion) const
{
    const QString citada = CitarIdentificador(tabla);
    // The quoted table fills both `%1` places, so the same table is switched on and then off
    // around the caller's INSERT.
    return QStringLiteral("SET IDENTITY_INSERT %1 ON; %2; SET IDENTITY_INSERT %1 OFF").arg(citada, insercion);
}

QString DialectoSqlServer::CrearBaseSiFalta(const QString& nombre) const
{
    // The name goes between apostrophes too: only an identifier may.
    ExigirIdentificador(nombre);
    // The same name is used twice: as a string literal to look it up in sysdatabases, and in
    // brackets as the database to create.
    return QStringLiteral("IF NOT EXISTS (SELECT name FROM master.dbo.sysdatabases WHERE name = N'%1') "
                          "CREATE DATABASE %2")
        .arg(nombre, CitarIdentificador(nombre));
}

QStringList DialectoSqlServer::BorrarBase(const QString& nombre) const
{
    ExigirIdentificador(nombre);
    const QString citado = CitarIdentificador(nombre);
    // The order matters: the connection leaves for master first, so it is not itself a user of the
    // database. Forcing `SINGLE_USER` then rolls back the transactions of other connections before
    // the drop.
    return {QStringLiteral("USE master"),
            QStringLiteral("ALTER DATABASE %1 SET SINGLE_USER WITH ROLLBACK IMMEDIATE").arg(citado),
            QStringLiteral("DROP DATABASE ") + citado};
}

// The caller binds the `?` resource. `sp_getapplock` returns a negative status when the lock is
// not granted, including after the 30,000 ms timeout, so the batch answers 0 then and 1 otherwise.
Dialecto::Exclusiva DialectoSqlServer::TransaccionExclusiva() const
{
    // The procedure answers with a status, not an error: the batch turns it
    // into the row the caller checks. The wait is bounded.
    return {{}, {},
            QStringLiteral("DECLARE @r int; EXEC @r = sp_getapplock @Resource = ?, @LockMode = 'Exclusive', "
                           "@LockOwner = 'Transaction', @LockTimeout = 30000; "
                           "SELECT CASE WHEN @r >= 0 THEN 1 ELSE 0 END"),
            {}};
}

ClaseFallo DialectoSqlServer::Clasificar(const QSqlError& error) const
{
    // Codes are matched as substrings of the driver's native code text, and the first check that
    // matches wins. `General` is one of the classes `FalloPasajero` treats as passing, so a
    // missing database is retried like an unreachable one. Any code not listed here is `Otro`.
    const QString codigo = error.nativeErrorCode();
    if (codigo.contains(QLatin1String("18456")) || codigo.contains(QLatin1String("28000")))
        return ClaseFallo::AccesoDenegado;
    if (codigo.contains(QLatin1String("4060"))) // the database named does not exist
        return ClaseFallo::General;
    if (codigo.contains(QLatin1String("3906"))) // the database is read-only
        return ClaseFallo::SoloLectura;
    if (codigo.contains(QLatin1String("1105")) || codigo.contains(QLatin1String("9002"))) // no room for data or log
        return ClaseFallo::SinEspacio;
    return ClaseFallo::Otro;
}

QString DialectoSqlServer::TextoConexion(const QString& controlador, const QString& servidor, const QString& base,
                                         const QString& usuario, const QString& clave)
{
    // Every value, the driver name included, is braced, so a server "srv" gives "SERVER={srv};".
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;")
        .arg(Llaves(controlador), Llaves(servidor), Llaves(base), Llaves(usuario), Llaves(clave));
}

} // namespace zeplar
