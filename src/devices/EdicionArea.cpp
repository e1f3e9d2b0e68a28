/*
 * Reads and writes the station's row of maeparusu, the area's row of maeare and the judges' phone
 * registrations for the area settings windows. EdicionArea holds the database, the texts and the
 * station number, and its subclasses give the default officials' words and the judge count through
 * Palabras and Jueces. LeerAutoridades and ColumnasAutoridades map one list to the same columns
 * both ways: index 0 to arepre and arenpr, 1 to arearb and arenar, and index i from 2 on to judge
 * i minus 1. A list read from a row can therefore be written back through ActualizarArea.
 */
#include "devices/EdicionArea.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"
#include "devices/RegistrosJueces.h"
#include "schema/TablaAreas.h"

namespace zeplar {

namespace {

std::optional<QSqlRecord> PrimeraFila(QSqlQuery consulta)
{
    // Only the first row is read; none when the query returns no row.
    if (!consulta.next())
        return std::nullopt;
    return consulta.record();
}

// An unset, 0 or negative area is area 1.
qint16 AreaValida(qint32 area)
{
    // Values past the qint16 range are capped rather than wrapped: 40000 gives 32767 and -3 gives
    // 1.
    return area < 1 ? 1 : qint16(qMin<qint32>(area, 32767));
}

} // namespace

std::optional<Autoridades> AutoridadesPorDefecto(int area, int jueces, const QString& presidente,
                                                 const QString& arbitro, const QString& juez)
{
    if (area < 1)
        return std::nullopt;
    // For area 3 with two judges the prefix is "3", so the ids are 39, 38, 31 and 32. In area 1
    // the prefix is empty and they are 9, 8, 1 and 2.
    const QString prefijo = area == 1 ? QString() : QString::number(area);
    const QString numero = QString::number(area);
    Autoridades autoridades{{prefijo + u'9', presidente + u' ' + numero}, {prefijo + u'8', arbitro + u' ' + numero}};
    for (int k = 1; k <= jueces; ++k) {
        const QString id = prefijo + QString::number(k);
        autoridades.append({id, juez + u' ' + id});
    }
    return autoridades;
}

qint16 AreaDeEstacion(BaseDatos& base, qint16 estacion)
{
    return AreaValida(EnteroGuardado(BuscarValor(base, QStringLiteral("parare"), QStringLiteral("maeparusu"),
                                                 QStringLiteral("parcod = ?"), 1, {estacion})));
}

qint32 EnteroGuardado(const QVariant& valor)
{
    // Only an overflow is turned into 0 here, so a stored value too large for qint32 counts as
    // unset; any other exception of the conversion reaches the caller.
    try {
        return ConvertirALargo(valor);
    } catch (const ErrorDesbordamiento&) {
        return 0;
    }
}

qint32 JuecesPermitidos(qint32 guardado, qint32 menor, qint32 mayor)
{
    // With 3 and 5 offered, a stored 0 or 3 gives 3 and a stored 4 or 7 gives 5.
    return guardado <= menor ? menor : mayor;
}

FilaEstacion EdicionArea::LeerEstacion()
{
    FilaEstacion estacion;
    const std::optional<QSqlRecord> fila =
        PrimeraFila(base_.Ejecutar(QStringLiteral("select * from maeparusu Where parcod = ?"), {estacion_}));
    if (!fila)
        return estacion;
    estacion.existe = true;
    estacion.fila = *fila;
    const qint32 guardada = EnteroGuardado(fila->value(QStringLiteral("parare")));
    // The rewrite comes after the read, so estacion.fila still holds the stored parare while
    // estacion.area already holds 1.
    if (guardada < 1)
        CambiarArea(1);
    estacion.area = AreaValida(guardada);
    return estacion;
}

std::optional<QSqlRecord> EdicionArea::LeerArea(qint16 area)
{
    return LeerOCrearArea(base_, textos_, area, estacion_);
}

void EdicionArea::CambiarArea(qint16 area)
{
    ActualizarEstacion(QStringLiteral("parare"), area);
}

void EdicionArea::GrabarSeguridad(qint16 area, bool seguridad)
{
    ActualizarCampo(base_, QStringLiteral("aresej"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"),
                    seguridad ? 1 : 0, {area});
}

void EdicionArea::BorrarJuez(const QString& id)
{
    RegistrosJueces(base_).BorrarJuez(id);
}

Autoridades EdicionArea::ResetearAutoridades(qint16 area, const Autoridades& actuales)
{
    const PalabrasAutoridades palabras = Palabras();
    const Autoridades autoridades =
        AutoridadesPorDefecto(area, Jueces(), palabras.presidente, palabras.arbitro, palabras.juez).value_or(actuales);
    Transaccion transaccion(base_);
    RegistrosJueces registros(base_);
    // Only entries from index kPrimerJuez lose their registrations; president and referee are
    // untouched, and the returned list is not written to maeare here.
    for (qsizetype i = kPrimerJuez; i < autoridades.size(); ++i)
        registros.BorrarJuez(autoridades.at(i).id);
    // Confirmar is reached only when every deletion has gone through.
    transaccion.Confirmar();
    return autoridades;
}

Autoridades EdicionArea::LeerAutoridades(const QSqlRecord& fila, int jueces)
{
    const auto autoridad = [&fila](const QString& id, const QString& nombre) {
        return Autoridad{ConvertirATexto(fila.value(id)), ConvertirATexto(fila.value(nombre))};
    };
    Autoridades autoridades{autoridad(QStringLiteral("arepre"), QStringLiteral("arenpr")),
                            autoridad(QStringLiteral("arearb"), QStringLiteral("arenar"))};
    for (int k = 1; k <= jueces; ++k)
        autoridades.append(autoridad(QStringLiteral("areju%1").arg(k), QStringLiteral("arenj%1").arg(k)));
    return autoridades;
}

QList<QPair<QString, QVariant>> EdicionArea::ColumnasAutoridades(const Autoridades& autoridades)
{
    QList<QPair<QString, QVariant>> columnas;
    for (qsizetype i = 0; i < autoridades.size(); ++i) {
        const Autoridad& autoridad = autoridades.at(i);
        if (i == 0)
            columnas << qMakePair(QStringLiteral("arepre"), QVariant(autoridad.id))
                     << qMakePair(QStringLiteral("arenpr"), QVariant(autoridad.nombre));
        else if (i == 1)
            columnas << qMakePair(QStringLiteral("arearb"), QVariant(autoridad.id))
                     << qMakePair(QStringLiteral("arenar"), QVariant(autoridad.nombre));
        else
            columnas << qMakePair(QStringLiteral("areju%1").arg(i - 1), QVariant(autoridad.id))
                     << qMakePair(QStringLiteral("arenj%1").arg(i - 1), QVariant(autoridad.nombre));
    }
    return columnas;
}

void EdicionArea::ActualizarArea(qint16 area, const QList<QPair<QString, QVariant>>& columnas)
{
    QStringList asignaciones;
    QVariantList valores;
    for (const auto& [columna, valor] : columnas) {
        asignaciones << columna + QStringLiteral(" = ?");
        valores << valor;
    }
    // The area is bound last because its placeholder, in the WHERE clause, follows every SET
    // placeholder.
    valores << area;
    base_.Ejecutar(QStringLiteral("UPDATE maeare SET ") + asignaciones.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE arenum = ?"),
                   valores);
}

void EdicionArea::ActualizarEstacion(const QString& columna, const QVariant& valor)
{
    ActualizarCampo(base_, columna, QStringLiteral("maeparusu"), QStringLiteral("parcod = ?"), valor, {estacion_});
}

void EdicionArea::ReescribirRegistros(const Autoridades& autoridades, qint16 area)
{
    RegistrosJueces registros(base_);
    for (qsizetype i = kPrimerJuez; i < autoridades.size(); ++i)
        registros.Reescribir(autoridades.at(i).id, int(i - kPrimerJuez + 1), area, autoridades.at(i).nombre);
}

} // namespace zeplar
