/*
 * Turns a competitor's shown text back into the stored name, and finds the logo file of the school
 * whose abbreviation that text shows, reading the school table for the file and the station's
 * parameter row for the folder.
 */
#include "brackets/NombresCompetidor.h"

#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"

namespace zeplar {

QString QuitarEscuela(const QString& mostrado)
{
    const qsizetype abre = mostrado.indexOf(QLatin1Char('('));
    if (abre < 0 || !mostrado.contains(QLatin1Char(')')))
        return mostrado;
    // For "RIVAS ELENA (ABC)" the "(" is at 12, so the first 11 characters are kept; a "(" at
    // position 0 gives an empty name instead of a negative length.
    return mostrado.left(qMax<qsizetype>(0, abre - 1));
}

QString CarpetaLogos(BaseDatos& base, qint16 estacion)
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT parcdi FROM maeparusu WHERE parcod = ?"), {estacion});
    if (!fila.next())
        return RutaPrograma(QStringLiteral("Logos")) + QLatin1Char('/');
    const QString carpeta = ConvertirATexto(fila.value(0));
    return carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\')) ? carpeta
                                                                                      : carpeta + QLatin1Char('/');
}

QString LogoEscuela(BaseDatos& base, qint16 estacion, const QString& mostrado)
{
    const qsizetype abre = mostrado.indexOf(QLatin1Char('('));
    const qsizetype cierra = mostrado.indexOf(QLatin1Char(')'));
    if (abre < 0 || cierra < abre)
        return {};
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT escpic FROM maeesc WHERE escabr = ?"),
                                   {mostrado.mid(abre + 1, cierra - abre - 1)});
    if (!fila.next())
        return {};
    const QString archivo = ConvertirATexto(fila.value(0));
    // Releases this result before CarpetaLogos runs its own statement on the same connection.
    fila.finish();
    return CarpetaLogos(base, estacion) + archivo;
}

} // namespace zeplar
