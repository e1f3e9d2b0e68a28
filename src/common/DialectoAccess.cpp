#include "common/DialectoAccess.h"

#include "common/BaseDatos.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

namespace zeplar {

void DialectoAccess::Conectar(BaseDatos& base, const DatosConexion& datos) const
{
    base.ConectarAccess(datos.baseDeDatos, QString());
}

QString DialectoAccess::AdaptarSqlAccess(const QString& sentencia)
{
    const QString clave = QStringLiteral(" autoincrement primary key");
    QString texto = sentencia.toLower();
    for (const char* tipo : {" int not null", " bigint not null", " smallint not null"})
        texto.replace(QLatin1String(tipo) + clave, clave);
    texto.replace(QLatin1String("bigint"), QLatin1String("long"));
    texto.replace(QLatin1String("password"), QLatin1String("password1"));
    return texto;
}

QString DialectoAccess::AdaptarCreacion(const QString& sentencia) const
{
    QString texto = AdaptarSqlAccess(sentencia);
    // SQLite spells the auto-number key its own way; its keys are 64-bit.
    texto.replace(QLatin1String(" autoincrement primary key"), QLatin1String(" integer primary key autoincrement"));
    // Texts compare without regard to case, as they always have on this engine.
    static const QRegularExpression tipoTexto(QStringLiteral("(\\w\\s+)(varchar\\(\\d+\\)|text)(?=[\\s,)])"));
    texto.replace(tipoTexto, QStringLiteral("\\1\\2 collate nocase"));
    return texto;
}

bool DialectoAccess::ExisteTabla(BaseDatos& base, const QString& tabla) const
{
    try {
        QSqlQuery consulta = base.Ejecutar(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND lower(name) = lower(?)"),
            {tabla});
        return consulta.next() && consulta.value(0).toInt() > 0;
    } catch (const ErrorBase&) {
        return false;
    }
}

QString DialectoAccess::NombreCompleto(const QString& apellido, const QString& nombres) const
{
    return QStringLiteral("(%1 || ' ' || %2)").arg(apellido, nombres);
}

QString DialectoAccess::CitarIdentificador(const QString& nombre) const
{
    return Citar(nombre, u'"', u'"');
}

bool DialectoAccess::EsTablaDelMotor(const QString& tabla) const
{
    // sqlite_sequence and the other names SQLite reserves for itself.
    return tabla.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

ClaseFallo DialectoAccess::Clasificar(const QSqlError& error) const
{
    const QString codigo = error.nativeErrorCode();
    if (codigo == QLatin1String("14")) // cannot open the file
        return ClaseFallo::General;
    if (codigo == QLatin1String("23")) // not authorised
        return ClaseFallo::AccesoDenegado;
    if (codigo == QLatin1String("8")) // a read-only file, folder or disk
        return ClaseFallo::SoloLectura;
    if (codigo == QLatin1String("13")) // the disk or the database is full
        return ClaseFallo::SinEspacio;
    return ClaseFallo::Otro;
}

} // namespace zeplar
