/*
 * Builds the SQL text that most engines share, and each engine's subclass overrides whatever its
 * engine says differently. Para picks that subclass from the engine name in the settings. The
 * static helpers check names, quote them and size batches, and the subclasses use them for their
 * own statements. Renaming checks both names before it quotes them through the subclass's
 * CitarIdentificador, and creation widens keys using the subclass's own auto-number keyword.
 */
#include "common/Dialecto.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/DialectoAccess.h"
#include "common/DialectoMySql.h"
#include "common/DialectoSqlServer.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace zeplar {

// The names are tried in order, ignoring letter case: "mysql" gives DialectoMySql, while "Sql
// Server 2008", an empty name or any unknown name gives a SQL Server 2008 dialect.
std::unique_ptr<Dialecto> Dialecto::Para(const QString& motor)
{
    if (motor.compare(QLatin1String("Access"), Qt::CaseInsensitive) == 0)
        return std::make_unique<DialectoAccess>();
    if (motor.compare(QLatin1String("MySql"), Qt::CaseInsensitive) == 0)
        return std::make_unique<DialectoMySql>();
    if (motor.compare(QLatin1String("Sql Server 2000"), Qt::CaseInsensitive) == 0)
        return std::make_unique<DialectoSqlServer>(DialectoSqlServer::Version::V2000);
    return std::make_unique<DialectoSqlServer>(DialectoSqlServer::Version::V2008);
}

QString Dialecto::AdaptarCreacion(const QString& sentencia) const
{
    // The subclass supplies the keyword, so only a smallint declared with that engine's own
    // auto-number word is widened.
    return EnsancharClaves(sentencia, TraerAutoincremento());
}

QString Dialecto::CrearIndice(const QString& indice, const QString& tabla, const QString& columnas) const
{
    return QStringLiteral("create index %1 on %2 (%3)").arg(indice, tabla, columnas);
}

QString Dialecto::NombreConexion(const DatosConexion& datos) const
{
    return datos.baseDeDatos;
}

QString Dialecto::RenombrarTabla(const QString& tabla, const QString& nuevoNombre) const
{
    // Both checks run before any quoting, so a rejected name throws before any text is built.
    ExigirIdentificador(tabla);
    ExigirIdentificador(nuevoNombre);
    return QStringLiteral("ALTER TABLE %1 RENAME TO %2")
        .arg(CitarIdentificador(tabla), CitarIdentificador(nuevoNombre));
}

QString Dialecto::MarcarPunto(const QString& nombre) const
{
    return QStringLiteral("SAVEPOINT ") + nombre;
}

QStringList Dialecto::VolverAlPunto(const QString& nombre) const
{
    // Rolling back to a savepoint keeps it open, so the release follows to leave it, as the header
    // promises.
    return {QStringLiteral("ROLLBACK TO SAVEPOINT ") + nombre, LiberarPunto(nombre)};
}

QString Dialecto::LiberarPunto(const QString& nombre) const
{
    return QStringLiteral("RELEASE SAVEPOINT ") + nombre;
}

bool Dialecto::ValorNulo(const QVariant& valor)
{
    if (valor.isNull())
        return true;
    // A valid QVariant can still hold a null text, bytes, date, time or moment, and these cases
    // report those as nulls too.
    switch (valor.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(valor.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(valor.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(valor.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime*>(valor.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime*>(valor.constData())->isNull();
    default: return false;
    }
}

bool Dialecto::InsertarEnBloque(BaseDatos&, const QString&, const QStringList&, const QList<QVariantList>&) const
{
    return false;
}

QString Dialecto::CrearBaseSiFalta(const QString&) const
{
    return {};
}

qint32 Dialecto::ProximoAutonumero(BaseDatos& base, const QString& tabla, const QString& columnaClave) const
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(columnaClave, tabla));
    // With a row, the result is the highest key plus 1 (a highest key of 41 gives 42). With no
    // row, the result is 1.
    return fila.next() ? ConvertirALargo(fila.value(0)) + 1 : 1;
}

qsizetype Dialecto::FilasPorSentencia(qsizetype columnas) const
{
    // What every engine binds in one statement.
    return FilasEnValores(999, columnas);
}

qsizetype Dialecto::FilasEnValores(qsizetype valores, qsizetype columnas)
{
    // For example, 999 values over 10 columns give 99 rows. Zero columns count as one, and 2000
    // columns give 0, which is raised to 1.
    return std::max<qsizetype>(1, valores / std::max<qsizetype>(1, columnas));
}

QString Dialecto::InsertarConClave(const QString&, const QString& insercion) const
{
    return insercion;
}

QStringList Dialecto::BorrarBase(const QString&) const
{
    return {};
}

bool Dialecto::EsIdentificador(const QString& nombre)
{
    // The pattern is compiled once and shared. An empty name never matches, while a name starting
    // with a digit, such as "1abc", does.
    static const QRegularExpression patron(QStringLiteral("^[A-Za-z0-9_]+$"));
    return patron.match(nombre).hasMatch();
}

void Dialecto::ExigirIdentificador(const QString& nombre)
{
    if (!EsIdentificador(nombre))
        throw std::invalid_argument("not an identifier: " + nombre.toStdString());
}

QString Dialecto::Citar(const QString& nombre, QChar abre, QChar cierra)
{
    QString citado = nombre;
    // For example, quoting a"b between double quotes gives "a""b", so the name cannot close its
    // quotes early.
    citado.replace(cierra, QString(2, cierra));
    return abre + citado + cierra;
}

QString Dialecto::EnsancharClaves(const QString& sentencia, const QString& palabraClave)
{
    QString resultado = sentencia;
    const QRegularExpression clave(
        QStringLiteral("\\bsmallint(\\s+not\\s+null\\s+%1\\b)").arg(QRegularExpression::escape(palabraClave)),
        QRegularExpression::CaseInsensitiveOption);
    resultado.replace(clave, QStringLiteral("int\\1"));
    return resultado;
}

QString Dialecto::BorrarPorClaves(const QString& tabla, const QString& clave, int cuantas) const
{
    // For example, cuantas 3 gives "IN (?,?,?)", one placeholder per key bound by the caller.
    return QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
        .arg(tabla, clave, QStringList(cuantas, QStringLiteral("?")).join(QLatin1Char(',')));
}

} // namespace zeplar
