#include "common/DialectoSqlServer.h"

#include "common/BaseDatos.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

QString Llaves(QString valor)
{
    valor.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + valor + QLatin1Char('}');
}

} // namespace

QString DialectoSqlServer::Motor() const
{
    return version_ == Version::V2000 ? QStringLiteral("Sql Server 2000") : QStringLiteral("Sql Server 2008");
}

void DialectoSqlServer::Conectar(BaseDatos& base, const DatosConexion& datos) const
{
    base.ConectarSqlServer(datos.servidor, datos.baseDeDatos, datos.usuario, datos.clave, Motor());
}

bool DialectoSqlServer::ExisteTabla(BaseDatos& base, const QString& tabla) const
{
    if (!EsIdentificador(tabla))
        return false;
    if (version_ == Version::V2008) {
        try {
            QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
            return consulta.next();
        } catch (const ErrorBase&) {
            return false;
        }
    }
    // The driver may hand a name back with a trailing NUL.
    for (QString nombre : base.conexion().tables(QSql::Tables)) {
        if (nombre.endsWith(QChar(0)))
            nombre.chop(1);
        if (nombre.compare(tabla, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString DialectoSqlServer::NombreCompleto(const QString& apellido, const QString& nombres) const
{
    return QStringLiteral("(%1 + ' ' + %2)").arg(apellido, nombres);
}

QString DialectoSqlServer::CitarIdentificador(const QString& nombre) const
{
    return QLatin1Char('[') + nombre + QLatin1Char(']');
}

QString DialectoSqlServer::InsertarConClave(const QString& tabla, const QString& insercion) const
{
    const QString citada = CitarIdentificador(tabla);
    return QStringLiteral("SET IDENTITY_INSERT %1 ON; %2; SET IDENTITY_INSERT %1 OFF").arg(citada, insercion);
}

QString DialectoSqlServer::CrearBaseSiFalta(const QString& nombre) const
{
    return QStringLiteral("IF NOT EXISTS (SELECT name FROM master.dbo.sysdatabases WHERE name = N'%1') "
                          "CREATE DATABASE %2")
        .arg(nombre, CitarIdentificador(nombre));
}

ClaseFallo DialectoSqlServer::Clasificar(const QSqlError& error) const
{
    const QString codigo = error.nativeErrorCode();
    if (codigo.contains(QLatin1String("18456")) || codigo.contains(QLatin1String("28000")))
        return ClaseFallo::AccesoDenegado;
    if (codigo.contains(QLatin1String("4060"))) // the database named does not exist
        return ClaseFallo::General;
    return ClaseFallo::Otro;
}

QString DialectoSqlServer::TextoConexion(const QString& controlador, const QString& servidor, const QString& base,
                                         const QString& usuario, const QString& clave)
{
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;")
        .arg(Llaves(controlador), Llaves(servidor), Llaves(base), Llaves(usuario), Llaves(clave));
}

} // namespace zeplar
