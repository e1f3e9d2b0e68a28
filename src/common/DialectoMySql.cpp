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

Dialecto::Exclusiva DialectoMySql::TransaccionExclusiva() const
{
    // Locks are the server's: the database's name keeps those of two
    // championships on one server apart. The wait is bounded.
    return {QStringLiteral("SELECT GET_LOCK(CONCAT(DATABASE(), '.', ?), 30)"), {}, {},
            QStringLiteral("SELECT RELEASE_LOCK(CONCAT(DATABASE(), '.', ?))")};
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
    case 1290: // the server runs with --read-only
    case 1792: // a read-only transaction
    case 1836: // read-only mode
        return ClaseFallo::SoloLectura;
    case 1021: // disk full
    case 1114: // the table is full
        return ClaseFallo::SinEspacio;
    default:
        return ClaseFallo::Otro;
    }
}

} // namespace zeplar
