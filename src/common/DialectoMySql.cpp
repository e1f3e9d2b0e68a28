#include "common/DialectoMySql.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

void DialectoMySql::Conectar(BaseDatos& base, const DatosConexion& datos) const
{
    base.ConectarMySql(datos.servidor, datos.baseDeDatos, datos.usuario, datos.clave);
}

bool DialectoMySql::ExisteTabla(BaseDatos& base, const QString& tabla) const
{
    // Only the program's own database counts, not a namesake elsewhere on the server.
    try {
        QSqlQuery consulta = base.Ejecutar(
            QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                           "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) = LOWER(?)"),
            {base.datos().baseDeDatos, tabla});
        return consulta.next() && consulta.value(0).toInt() > 0;
    } catch (const ErrorBase&) {
        return false;
    }
}

bool DialectoMySql::ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS "
                                                      "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) = LOWER(?) "
                                                      "AND LOWER(INDEX_NAME) = LOWER(?)"),
                                       {base.datos().baseDeDatos, tabla, indice});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

qint32 DialectoMySql::ProximoAutonumero(BaseDatos& base, const QString& tabla, const QString&) const
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES "
                                                  "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"),
                                   {base.datos().baseDeDatos, tabla});
    return fila.next() ? ConvertirALargo(fila.value(0)) : 1;
}

QString DialectoMySql::NombreCompleto(const QString& apellido, const QString& nombres) const
{
    return QStringLiteral("CONCAT(%1, ' ', %2)").arg(apellido, nombres);
}

QString DialectoMySql::CitarIdentificador(const QString& nombre) const
{
    return Citar(nombre, u'`', u'`');
}

QString DialectoMySql::CrearBaseSiFalta(const QString& nombre) const
{
    ExigirIdentificador(nombre);
    return QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
        .arg(CitarIdentificador(nombre));
}

QStringList DialectoMySql::BorrarBase(const QString& nombre) const
{
    ExigirIdentificador(nombre);
    return {QStringLiteral("DROP DATABASE ") + CitarIdentificador(nombre)};
}

ClaseFallo DialectoMySql::Clasificar(const QSqlError& error) const
{
    switch (error.nativeErrorCode().toInt()) {
    case 1044: // access denied to the database
    case 1045: // access denied for the user
    case 1142: // command denied
    case 1698: // access denied (socket authentication)
        return ClaseFallo::AccesoDenegado;
    case 2002: // cannot connect through the socket
    case 2003: // cannot connect to the server
    case 2005: // unknown host
    case 2006: // server has gone away
    case 2013: // lost connection
    case 2055: // lost connection at handshake
        return ClaseFallo::General;
    default:
        return ClaseFallo::Otro;
    }
}

} // namespace zeplar
