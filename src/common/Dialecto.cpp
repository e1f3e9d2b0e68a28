#include "common/Dialecto.h"

#include "common/DialectoAccess.h"
#include "common/DialectoMySql.h"
#include "common/DialectoSqlServer.h"

#include <QtCore/QRegularExpression>

namespace zeplar {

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
    return EnsancharClaves(sentencia, TraerAutoincremento());
}

QString Dialecto::CrearBaseSiFalta(const QString&) const
{
    return {};
}

QString Dialecto::InsertarConClave(const QString&, const QString& insercion) const
{
    return insercion;
}

bool Dialecto::EsIdentificador(const QString& nombre)
{
    static const QRegularExpression patron(QStringLiteral("^[A-Za-z0-9_]+$"));
    return patron.match(nombre).hasMatch();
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

} // namespace zeplar
