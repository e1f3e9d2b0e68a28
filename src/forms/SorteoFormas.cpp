/*
 * Draws a form for an area from the formas table by grade and range, and remembers the area's last
 * grade and range as user parameters whose keys include the area number. Entradas lists the
 * candidates, and Sortear picks one with the database dialect's random order while leaving out
 * excluded codes. FormaActual and GuardarForma read and write the drawn form in the area's arefde
 * column. Renombrar edits a form's name.
 */
#include "forms/SorteoFormas.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

QString ClaveGraduacion(qint16 area)
{
    return QStringLiteral("Ultima graduacion area ") + QString::number(area);
}

QString ClaveRango(qint16 area)
{
    return QStringLiteral("Ultima categoria area ") + QString::number(area);
}

Forma FormaDeFila(const QSqlQuery& fila)
{
    // Column 0 is forcod and column 1 is fornom, trimmed.
    return {qint16(fila.value(0).toInt()), fila.value(1).toString().trimmed()};
}

} // namespace

qint16 SorteoFormas::GraduacionRecordada() const
{
    return ConvertirOCero(ConvertirAEntero,
                          LeerParametroUsuario(base_, area_, ClaveGraduacion(area_), kGraduacionPorDefecto));
}

void SorteoFormas::RecordarGraduacion(qint16 graduacion)
{
    GrabarParametroUsuario(base_, area_, ClaveGraduacion(area_), graduacion);
}

RangoFormas SorteoFormas::RangoRecordado() const
{
    const qint16 rango = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base_, area_, ClaveRango(area_), 0));
    // A stored value outside 0 to 2 reads as Todas.
    return rango >= 0 && rango <= 2 ? RangoFormas(rango) : RangoFormas::Todas;
}

void SorteoFormas::RecordarRango(RangoFormas rango)
{
    GrabarParametroUsuario(base_, area_, ClaveRango(area_), qint16(rango));
}

std::optional<Forma> SorteoFormas::FormaAnterior(qint16 graduacion) const
{
    QSqlQuery fila = base_.Ejecutar(
        QStringLiteral("select forcod, fornom from formas where forgra = ? order by forcod desc"), {graduacion - 1});
    if (!fila.next())
        return std::nullopt;
    return FormaDeFila(fila);
}

QList<Forma> SorteoFormas::Entradas(qint16 graduacion, RangoFormas rango) const
{
    QList<Forma> formas;
    QString condicion = QStringLiteral("forgra = ?");
    // Todas lists every form up to the grade; the other ranges list the grade's own forms.
    if (rango == RangoFormas::Todas)
        condicion = QStringLiteral("forgra <= ?");
    if (rango == RangoFormas::Anterior)
        formas.append(FormaAnterior(graduacion).value_or(Forma{}));
    QSqlQuery filas = base_.Ejecutar(
        QStringLiteral("select forcod, fornom from formas where ") + condicion + QStringLiteral(" order by forcod"),
        {graduacion});
    while (filas.next())
        formas.append(FormaDeFila(filas));
    return formas;
}

std::optional<Forma> SorteoFormas::Sortear(qint16 graduacion, RangoFormas rango, const QList<qint16>& excluidas) const
{
    // Todas spans grades 1 to the grade; otherwise desde equals graduacion and only that grade is
    // drawn from.
    const qint16 desde = rango == RangoFormas::Todas ? 1 : graduacion;
    QString sql = QStringLiteral("select forcod, fornom from formas where ");
    QVariantList valores;
    if (rango == RangoFormas::Anterior) {
        // The previous grade's form joins the grade's own.
        sql += QStringLiteral("(forcod = ? or (forgra >= ? and forgra <= ?))");
        // Code 0 is bound when the previous grade has no form.
        valores << (FormaAnterior(graduacion) ? FormaAnterior(graduacion)->codigo : qint16(0));
    } else {
        sql += QStringLiteral("(forgra >= ? and forgra <= ?)");
    }
    // Values are appended in placeholder order: the previous form's code (Anterior only), then the
    // grade bounds, then each excluded code.
    valores << desde << graduacion;
    for (qint16 codigo : excluidas) {
        // Each excluded code adds its own bound "<>" clause, so a repeated code only repeats the
        // condition.
        sql += QStringLiteral(" and forcod <> ?");
        valores << codigo;
    }
    sql += QStringLiteral(" order by ") + base_.dialecto().OrdenAleatorio();
    QSqlQuery fila = base_.Ejecutar(sql, valores);
    // None when no form exists in the range or every candidate is excluded.
    if (!fila.next())
        return std::nullopt;
    return FormaDeFila(fila);
}

bool SorteoFormas::Renombrar(qint16 codigo, const QString& nombre)
{
    const QString limpio = nombre.trimmed();
    // A blank name, or one longer than kLargoNombre after trimming, is refused and nothing is
    // written.
    if (limpio.isEmpty() || limpio.size() > kLargoNombre)
        return false;
    base_.Ejecutar(QStringLiteral("update formas set fornom = ? where forcod = ?"), {limpio, codigo});
    return true;
}

qint16 SorteoFormas::FormaActual() const
{
    return ConvertirOCero(ConvertirAEntero,
                          BuscarValor(base_, QStringLiteral("arefde"), QStringLiteral("maeare"),
                                      QStringLiteral("arenum = ?"), 1, {area_}));
}

void SorteoFormas::GuardarForma(qint16 codigo)
{
    ActualizarCampo(base_, QStringLiteral("arefde"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), codigo,
                    {area_});
}

} // namespace zeplar
