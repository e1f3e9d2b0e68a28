/*
 * Answers bracket and registration questions by building one COUNT, COUNT DISTINCT or MAX
 * statement and reading its single value through Contar. Bracket questions append kDeLaLlave and
 * bind type, number and group. Registration questions first take the type's column names from
 * ColumnasDe and answer 0 when there are none. The names are spliced into the text and the values
 * stay bound. PrepararLlaveNueva takes the next category code and clears movdll of that number
 * before handing it out.
 */
#include "brackets/ConsultasLlave.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/TablaLlaves.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"

namespace zeplar {

namespace {

// The participation column's value for a registration that takes part; it is always bound, never
// spliced into the text.
const QString kParticipa = QStringLiteral("SI");

qint32 Contar(BaseDatos& base, const QString& sql, const QVariantList& valores)
{
    QSqlQuery fila = base.Ejecutar(sql, valores);
    // Reads the first column of the first row; a statement that yields no row counts as 0.
    return fila.next() ? ConvertirALargo(fila.value(0)) : 0;
}

} // namespace

qint32 ContarCompetidoresLlave(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo)
{
    // Counted over the distinct names, a missing name included, as the boards draw them.
    return Contar(base, QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT dllnom") + kDeLaLlave
                            + QStringLiteral(") nombres"),
                  {tipo, llave, grupo});
}

bool ExisteLlave(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo)
{
    return Contar(base, QStringLiteral("SELECT COUNT(*)") + kDeLaLlave, {tipo, llave, grupo}) > 0;
}

bool HayCampeon(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo)
{
    return Contar(base, QStringLiteral("SELECT COUNT(*)") + kDeLaLlave + QStringLiteral(" AND dllins = 6"),
                  {tipo, llave, grupo})
        > 0;
}

bool CompetenciaIniciada(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo)
{
    // Each name has a row per stage reached, so rows outnumber names once anyone advanced: 8 names
    // in 8 rows is not started, and a winner's ninth row makes it started.
    return Contar(base, QStringLiteral("SELECT COUNT(*)") + kDeLaLlave, {tipo, llave, grupo})
        != ContarCompetidoresLlave(base, tipo, llave, grupo);
}

qint32 ContarInscriptos(BaseDatos& base, qint16 torneo, const QString& tipo, qint32 categoria, qint16 grupo)
{
    const ColumnasCompetencia* c = ColumnasDe(tipo);
    if (!c)
        return 0;
    // arg fills %1 with the participation column, %2 with the category and %3 with the group; the
    // bound values follow the same order.
    return Contar(base,
                  QStringLiteral("SELECT COUNT(*) FROM movtor WHERE torcod = ? AND %1 = ? AND %2 = ? AND %3 = ?")
                      .arg(c->participa, c->categoria, c->grupo),
                  {torneo, kParticipa, categoria, grupo});
}

qint32 UltimoGrupo(BaseDatos& base, const QString& tipo, qint32 categoria)
{
    const ColumnasCompetencia* c = ColumnasDe(tipo);
    if (!c)
        return 0;
    return Contar(base,
                  QStringLiteral("SELECT MAX(%3) FROM movtor WHERE %1 = ? AND %2 = ?").arg(c->participa, c->categoria, c->grupo),
                  {kParticipa, categoria});
}

qint32 ContarGrupos(BaseDatos& base, const QString& tipo, qint32 categoria)
{
    const ColumnasCompetencia* c = ColumnasDe(tipo);
    if (!c)
        return 0;
    return Contar(base,
                  QStringLiteral("SELECT COUNT(DISTINCT %3) FROM movtor WHERE %1 = ? AND %2 = ?")
                      .arg(c->participa, c->categoria, c->grupo),
                  {kParticipa, categoria});
}

qint32 ProximoCodigoCategoria(BaseDatos& base, const QString& tipo)
{
    const ColumnasCompetencia* c = ColumnasDe(tipo);
    if (!c)
        return 0;
    // The type's category table and its code column go to the dialect, which finds the next
    // number.
    return base.dialecto().ProximoAutonumero(base, c->tablaCategorias, c->Categoria("cod"));
}

qint32 PrepararLlaveNueva(BaseDatos& base, const QString& tipo)
{
    const qint32 llave = ProximoCodigoCategoria(base, tipo);
    // Rows left under the number in any group are removed, so a bracket built under the new code
    // starts with no rows.
    base.Ejecutar(QStringLiteral("DELETE FROM movdll WHERE dlltco = ? AND dllnum = ?"), {tipo, llave});
    return llave;
}

} // namespace zeplar
