/*
 * Reads the user table for the user list and turns its rows into report data. Extremos gives the
 * bounds that ValidarRango checks the typed range against, Listar reads a range that passed, and
 * DatosReporteUsuarios pairs those rows with the session's institution fields.
 */
#include "app/ListaUsuarios.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"

namespace zeplar {

namespace {

// Spaces around the typed number are dropped before the conversion, so " 12 " and "12" read alike.
qint32 Numero(const QString& texto)
{
    return ConvertirOCero(ConvertirALargo, texto.trimmed(), -1);
}

QString TresDigitos(const QString& texto)
{
    // Zero-padded to at least three digits: 7 prints as "007", while 1234 stays "1234".
    return QStringLiteral("%1").arg(Numero(texto), 3, 10, QLatin1Char('0'));
}

} // namespace

std::pair<qint32, qint32> ListaUsuarios::Extremos()
{
    // An aggregate over an empty table still returns one row of nulls, and toInt reads null as 0,
    // so no users gives 0 and 0 either way.
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select min(usureg), max(usureg) from maeusu"));
    if (!fila.next())
        return {0, 0};
    return {fila.value(0).toInt(), fila.value(1).toInt()};
}

ListaUsuarios::Rango ListaUsuarios::ValidarRango(const QString& desde, const QString& hasta, qint32 primero,
                                                qint32 ultimo)
{
    // With bounds 1 and 20, "" to "3" fails on Desde because it reads as 0, and "5" to "3" fails
    // on Hasta.
    const qint32 d = Numero(desde);
    if (d < primero || d > ultimo)
        return Rango::DesdeErroneo;
    const qint32 h = Numero(hasta);
    if (h < d || h > ultimo)
        return Rango::HastaErroneo;
    return Rango::Valido;
}

QList<Usuario> ListaUsuarios::Listar(const FiltroUsuarios& filtro)
{
    QString sql = QStringLiteral("select usureg, usunom, usupri from maeusu where ");
    QVariantList valores;
    // Without sinNombre only names that sort after the empty text are kept, which drops blank
    // names; a null name fails the comparison too.
    if (!filtro.sinNombre) {
        sql += QStringLiteral("usunom > ? and ");
        valores << QString(QLatin1String(""));
    }
    sql += QStringLiteral("usureg >= ? and usureg <= ? order by ");
    sql += filtro.porNombre ? QStringLiteral("usunom, usureg") : QStringLiteral("usureg");
    valores << Numero(filtro.desde) << Numero(filtro.hasta);

    QSqlQuery filas = base_.Ejecutar(sql, valores);
    QList<Usuario> usuarios;
    while (filas.next())
        usuarios.append({filas.value(0).toInt(), filas.value(1).toString().trimmed(), 0, qint16(filas.value(2).toInt())});
    return usuarios;
}

DatosReporte DatosReporteUsuarios(const QList<Usuario>& usuarios, const FiltroUsuarios& filtro, const Sesion& sesion,
                                  const QString& titulo)
{
    DatosReporte datos;
    datos.campos.insert(QStringLiteral("Empresa"), sesion.NombreEmpresa);
    datos.campos.insert(QStringLiteral("Titulo"), titulo);
    datos.campos.insert(QStringLiteral("Sistema"), sesion.NombreSistema);
    datos.campos.insert(QStringLiteral("Desde"), TresDigitos(filtro.desde));
    datos.campos.insert(QStringLiteral("Hasta"), TresDigitos(filtro.hasta));
    datos.logo = sesion.LogoEmpresa;
    for (const Usuario& usuario : usuarios)
        datos.filas.append({{QStringLiteral("usureg"), usuario.registro},
                            {QStringLiteral("usunom"), usuario.nombre},
                            {QStringLiteral("usupri"), usuario.nivel}});
    return datos;
}

} // namespace zeplar
