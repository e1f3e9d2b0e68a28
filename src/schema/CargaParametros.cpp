/*
 * Fills sesion.parametros for the current station from the database. It reads the station's
 * maeparusu row, or fixed defaults when there is none, then the institution's current championship
 * from maeemp and maeact. Last come the "Activar mensajes" setting and the two unit settings, each
 * unit resolved to its maeuni text. Each helper writes its own group of fields, so the order only
 * decides which query runs first. InicializarFormatos stands apart and sets only the number masks.
 */
#include "schema/CargaParametros.h"

#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"

#include <QtCore/QDir>

namespace zeplar {

namespace {

// TorneoActual always holds this many characters: a stored code is padded with blanks or cut, so
// "12" reads as "12   " and "1234567" as "12345".
constexpr int kLargoTorneo = 5;

// A numeric station setting; one that does not read as a number keeps the default.
qint16 LeerEntero(BaseDatos& base, qint16 estacion, const QString& clave)
{
    const QVariant valor = LeerParametroUsuario(base, estacion, clave, 0);
    // Zero is both the default handed to the lookup and the result for a stored value such as
    // "abc" that does not read as a number.
    return EsNumerico(valor) ? ConvertirAEntero(valor) : 0;
}

void LeerFila(ParametrosEstacion& p, const QSqlQuery& fila)
{
    p.CarpetaDatos = ConvertirATexto(fila.value(QStringLiteral("parubi")));
    // An empty folder in the row falls back to the program folder, as for a station that has no
    // row at all.
    if (p.CarpetaDatos.isEmpty())
        p.CarpetaDatos = CarpetaPrograma();
    p.ImagenFondo = ConvertirATexto(fila.value(QStringLiteral("parimg")));
    p.TorneoActual = ConvertirATexto(fila.value(QStringLiteral("partor"))).leftJustified(kLargoTorneo, u' ', true);
    p.EdadDesde = ConvertirAEntero(fila.value(QStringLiteral("pared1")));
    p.EdadHasta = ConvertirAEntero(fila.value(QStringLiteral("pared2")));
    p.PesoDesde = ConvertirAEntero(fila.value(QStringLiteral("parpe1")));
    p.PesoHasta = ConvertirAEntero(fila.value(QStringLiteral("parpe2")));
    p.AlturaDesde = ConvertirASimple(fila.value(QStringLiteral("paral1")));
    p.AlturaHasta = ConvertirASimple(fila.value(QStringLiteral("paral2")));
    p.CarpetaImagenes = ConvertirATexto(fila.value(QStringLiteral("parcdi")));
    p.AvisoCompetidoresActivo = ConvertirAEntero(fila.value(QStringLiteral("paradc")));
    p.ModoPruebaActivo = ConvertirAEntero(fila.value(QStringLiteral("parmdp")));
    p.PantallaExtendidaActiva = ConvertirAEntero(fila.value(QStringLiteral("parpex")));
}

// What a station without a parameter row works with.
void PonerFaltantes(ParametrosEstacion& p)
{
    p.CarpetaDatos = CarpetaPrograma();
    p.ImagenFondo.clear();
    p.TorneoActual = QString(kLargoTorneo, u' ');
    p.EdadDesde = 0;
    p.EdadHasta = 999;
    p.PesoDesde = 0;
    p.PesoHasta = 180;
    p.AlturaDesde = 0.0f;
    p.AlturaHasta = 2.2f;
    // Images default to the root folder of the file system.
    p.CarpetaImagenes = QDir::rootPath();
    p.AvisoCompetidoresActivo = 0;
    p.ModoPruebaActivo = 1;
    p.PantallaExtendidaActiva = 0;
}

void LeerTorneo(BaseDatos& base, ParametrosEstacion& p, qint16 empresa)
{
    // Cleared before the query, so an institution without a maeemp row leaves code 0, no name and
    // today's date rather than the values of an earlier load.
    p.CodigoTorneo = 0;
    p.NombreTorneo.clear();
    p.FechaTorneo = QDate::currentDate();
    // The left join keeps the championship code even when maeact has no row for it; its name and
    // date then come back null.
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("select a.emptor, b.actnom, b.actfec from maeemp as a "
                                                      "left join maeact as b on a.emptor = b.actcod where a.empcod = ?"),
                                       {empresa});
    if (!consulta.next())
        return;
    p.CodigoTorneo = ConvertirAEntero(consulta.value(0));
    p.NombreTorneo = ConvertirATexto(consulta.value(1));
    // A championship without a date reads as 01/01/1900.
    p.FechaTorneo = QDate::fromString(FormatearFechaCorta(consulta.value(2)), QStringLiteral("dd/MM/yyyy"));
}

QString UnidadDeAjuste(BaseDatos& base, qint16 estacion, const QString& ajuste)
{
    // Looks up the unireg text of the maeuni row whose unicod is the setting's number; a setting
    // that is not numeric looks up code 0.
    return TraerCampo(base, QStringLiteral("maeuni"), QStringLiteral("unicod"), QStringLiteral("unireg"),
                      LeerEntero(base, estacion, ajuste));
}

} // namespace

void CargarParametrosUsuario(BaseDatos& base, Sesion& sesion)
{
    // The current user number is the station's key, both for its parameter row and for its
    // settings.
    const qint16 estacion = sesion.UsuarioActual;
    ParametrosEstacion& p = sesion.parametros;
    {
        QSqlQuery fila = base.Ejecutar(QStringLiteral("select * from maeparusu where parcod = ?"), {estacion});
        if (fila.next())
            LeerFila(p, fila);
        else
            PonerFaltantes(p);
    }
    LeerTorneo(base, p, sesion.EmpresaActual);
    p.MensajesActivos = LeerEntero(base, estacion, QStringLiteral("Activar mensajes"));
    p.UnidadPeso = UnidadDeAjuste(base, estacion, QStringLiteral("Unidad de peso"));
    p.UnidadAltura = UnidadDeAjuste(base, estacion, QStringLiteral("Unidad de altura"));
}

void InicializarFormatos(ParametrosEstacion& parametros)
{
    parametros.FormatosNumero = {
        {QStringLiteral("#,##0.00"), 2},   {QStringLiteral("#,###,##0.0000"), 4}, {QStringLiteral("#,###,##0.00"), 2},
        {QStringLiteral("###,###,##0.00"), 2}, {QStringLiteral("######0"), 0},    {QStringLiteral("###0.000"), 3},
        {QStringLiteral("###0.0000"), 4},  {QStringLiteral("##0.00"), 2},         {QStringLiteral("##0.00"), 2},
        {QStringLiteral("##0.0000"), 4},
    };
}

} // namespace zeplar
