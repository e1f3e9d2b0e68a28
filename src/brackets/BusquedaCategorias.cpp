/*
 * Lists the brackets of one competition type for a search window and keeps that window's filters
 * per station. Buscar first reads every category that fits the filter into memory. Then, for each
 * category, it asks the bracket queries for its groups, registrations and champion, giving one
 * FilaLlave per group, and FilaTotal sums those rows. The constructor looks up the type's column
 * set once, and every member does nothing when none was found.
 */
#include "brackets/BusquedaCategorias.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/ConsultasLlave.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"

namespace zeplar {

namespace {

// A category as the first query reads it, held in memory so the per-group statements run only
// after that query is finished.
struct Categoria {
    qint32 codigo = 0;
    QString nombre;
    QString generada;
    qint32 propios = 0; // competitors a bracket entered by hand keeps
};

// The movtemp key of one filter: window "Busqueda" and control "CmbSex" give "Busqueda - CmbSex".
QString Clave(const QString& ventana, const char* control)
{
    return ventana + QStringLiteral(" - ") + QLatin1String(control);
}

// A whole number typed in a field; anything else reads as 0.
qint32 Entero(const QString& texto)
{
    return ConvertirOCero(ConvertirALargo, texto);
}

} // namespace

QStringList FilaLlave::Textos() const
{
    return {QString::number(llave),         QString::number(grupo), categoria, QString::number(competidores),
            generada, finalizada ? QStringLiteral("SI") : QStringLiteral("NO")};
}

QStringList FilaTotal(const QList<FilaLlave>& filas)
{
    // Summed in 64 bits, so many large 32-bit counts cannot overflow the total.
    qint64 competidores = 0;
    for (const FilaLlave& fila : filas)
        competidores += fila.competidores;
    return {QStringLiteral(" "), QString(), QStringLiteral("TOTAL %1").arg(filas.size()), QString::number(competidores),
            QString(), QString()};
}

AjustesBusqueda LeerAjustesBusqueda(BaseDatos& base, qint16 estacion, const QString& ventana, qint32 indiceUltimoGrado)
{
    // A setting falls back to the given default when the station has none stored; each value is
    // read back as text first.
    const auto leer = [&](const char* control, const QVariant& porDefecto) {
        return LeerParametroUsuario(base, estacion, Clave(ventana, control), porDefecto);
    };
    AjustesBusqueda ajustes;
    // A stored value that is not a whole number reads as 0 here.
    ajustes.gradoDesde = Entero(leer("CmbDgr", 0).toString());
    ajustes.gradoHasta = Entero(leer("CmbHgr", indiceUltimoGrado).toString());
    // The age bounds stay as typed text, with the struct's "0" and "99" as defaults.
    ajustes.edadDesde = leer("Deda", ajustes.edadDesde).toString();
    ajustes.edadHasta = leer("Heda", ajustes.edadHasta).toString();
    ajustes.sexo = Entero(leer("CmbSex", 0).toString());
    ajustes.sinVacias = Entero(leer("ChkDes", 0).toString());
    return ajustes;
}

void GrabarAjustesBusqueda(BaseDatos& base, qint16 estacion, const QString& ventana, const AjustesBusqueda& ajustes)
{
    GrabarParametroUsuario(base, estacion, Clave(ventana, "CmbDgr"), ajustes.gradoDesde);
    GrabarParametroUsuario(base, estacion, Clave(ventana, "CmbHgr"), ajustes.gradoHasta);
    GrabarParametroUsuario(base, estacion, Clave(ventana, "Deda"), ajustes.edadDesde);
    GrabarParametroUsuario(base, estacion, Clave(ventana, "Heda"), ajustes.edadHasta);
    GrabarParametroUsuario(base, estacion, Clave(ventana, "CmbSex"), ajustes.sexo);
    GrabarParametroUsuario(base, estacion, Clave(ventana, "ChkDes"), ajustes.sinVacias);
}

BusquedaCategorias::BusquedaCategorias(BaseDatos& base, const QString& tipo, qint16 torneo)
    : base_(base), columnas_(ColumnasDe(tipo)), torneo_(torneo)
{
}

QList<FilaLlave> BusquedaCategorias::Buscar(const FiltroCategorias& filtro, const Avance& avance)
{
    // Without a known type there are no columns to name, so nothing is searched.
    if (!columnas_)
        return {};
    const ColumnasCompetencia& c = *columnas_;
    // Only the column names are written into the text, from the type's fixed set; every filter
    // value is bound as a parameter.
    QString sql = QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 >= ? AND %7 <= ? AND %8 >= ? AND %9 <= ?")
                      .arg(c.Categoria("cod"), c.Categoria("nom"), c.Categoria("pro"), c.Categoria("sum"),
                           c.tablaCategorias, c.Categoria("gr1"), c.Categoria("gr2"), c.Categoria("ed1"),
                           c.Categoria("ed2"));
    QVariantList valores{filtro.gradoDesde, filtro.gradoHasta, Entero(filtro.edadDesde), Entero(filtro.edadHasta)};
    // The sex clause and its value are added together, so placeholders and values stay in step.
    if (!filtro.sexo.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(c.Categoria("sex"));
        valores.append(filtro.sexo);
    }
    // Codes of 0 or less are left out, and rows come in code order.
    sql += QStringLiteral(" AND %1 > 0 ORDER BY %1").arg(c.Categoria("cod"));

    QList<Categoria> categorias;
    QSqlQuery consulta = base_.Ejecutar(sql, valores);
    while (consulta.next())
        categorias.append({ConvertirALargo(consulta.value(0)), consulta.value(1).toString(),
                           consulta.value(2).toString(), ConvertirALargo(consulta.value(3))});
    // Releases the result set before the per-category statements below run on the same database.
    consulta.finish();

    QList<FilaLlave> filas;
    for (qsizetype i = 0; i < categorias.size(); ++i) {
        const Categoria& categoria = categorias.at(i);
        // This count picks the source for every group of the category: nonzero means registrations
        // are counted per group, zero means each group shows the category's own count.
        const qint32 grupos = ContarGrupos(base_, c.tipo, categoria.codigo);
        // A category with no last group still gives one row, for group 1; a last group of 3 gives
        // groups 1, 2 and 3.
        const qint32 ultimo = qMax<qint32>(1, UltimoGrupo(base_, c.tipo, categoria.codigo));
        for (qint32 grupo = 1; grupo <= ultimo; ++grupo) {
            const qint32 competidores = grupos != 0
                                            ? ContarInscriptos(base_, torneo_, c.tipo, categoria.codigo, qint16(grupo))
                                            : categoria.propios;
            if (filtro.sinVacias && competidores == 0)
                continue;
            filas.append({categoria.codigo, qint16(grupo), categoria.nombre, competidores, categoria.generada,
                          HayCampeon(base_, c.tipo, categoria.codigo, qint16(grupo))});
        }
        // Progress is told per category even when all its groups were skipped: with 5 categories
        // the calls go 1 of 5 up to 5 of 5.
        if (avance)
            avance(i + 1, categorias.size());
    }
    return filas;
}

void BusquedaCategorias::GuardarEleccion(qint16 estacion, const QString& llave, const QString& grupo)
{
    if (!columnas_)
        return;
    // Both are stored as the texts given, under the type's own keys.
    GrabarParametroUsuario(base_, estacion, columnas_->claveUltimaLlave, llave);
    GrabarParametroUsuario(base_, estacion, columnas_->claveUltimoGrupo, grupo);
}

void BusquedaCategorias::BorrarLlave(qint32 llave, qint16 grupo)
{
    if (!columnas_)
        return;
    // Every row of that type, bracket and group goes; other groups of the bracket stay.
    base_.Ejecutar(QStringLiteral("DELETE FROM movdll WHERE dlltco = ? AND dllnum = ? AND dllgrp = ?"),
                   {columnas_->tipo, llave, grupo});
}

void BusquedaCategorias::BorrarCategoria(qint32 llave)
{
    if (!columnas_)
        return;
    // Only the category row goes; movdll and registrations are not touched.
    base_.Ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(columnas_->tablaCategorias, columnas_->Categoria("cod")),
                   {llave});
}

} // namespace zeplar
