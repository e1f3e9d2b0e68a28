/*
 * Describes the three catalogues, sparring categories, forms categories and modalities, as static
 * tables of names, columns and sizes; ListaCatalogo reads, deletes, copies and recreates rows from
 * whichever description it holds. Loading categories reads every row before naming the unnamed
 * ones, and the sparring names so generated are written back. Loading modalities turns each pair
 * of minute and second columns into mm:ss text.
 */
#include "catalogues/Catalogos.h"

#include "brackets/DescripcionesCategoria.h"
#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// Generated sparring names are cut to this many characters before they are stored in cdcnom.
constexpr int kLargoNombreLucha = 100; // cdcnom

QString DosDigitosConSigno(qint32 numero)
{
    // The value is widened to 64 bits so qAbs of the lowest qint32 stays positive; 7 gives "07",
    // -5 gives "-05" and 123 stays "123".
    const QString digitos = QStringLiteral("%1").arg(qAbs(qint64(numero)), 2, 10, QLatin1Char('0'));
    return numero < 0 ? QLatin1Char('-') + digitos : digitos;
}

} // namespace

const DescripcionCatalogo& CatalogoCategoriasLucha()
{
    // Built once on the first call; the trailing numbers are height, width, progress left and grid
    // left, in twips.
    static const DescripcionCatalogo d{
        ClaseCatalogo::CategoriasLucha, "frmcdclst", "frmcdcabm", "maecdc", "cdccod", "cdcnom",
        {"Codigo", "Nombre de la Categoria"},
        "cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpro, cdcgrp, cdcsum, cdcnom", false,
        "frmcdcrpt", "lstmaecdc", "LISTADO DE CATEGORIAS DE LUCHA", CrearTablaMaecdc, 3030, 10320, 8220, 0};
    return d;
}

const DescripcionCatalogo& CatalogoCategoriasFormas()
{
    static const DescripcionCatalogo d{
        ClaseCatalogo::CategoriasFormas, "frmcdflst", "frmcdfabm", "maecdf", "cdfcod", "cdfnom",
        {"Codigo", "Nombre de la Categoria"},
        "cdfsex, cdfgr1, cdfgr2, cdfed1, cdfed2, cdfpro, cdfgrp, cdfsum, cdfnom", false,
        "frmcdfrpt", "lstmaecdf", "LISTADO DE CATEGORIAS DE FORMAS", CrearTablaMaecdf, 3030, 10320, 5310, 0};
    return d;
}

const DescripcionCatalogo& CatalogoModalidades()
{
    // Height 0 stands for the main window's client area less 1250; the paste list holds every
    // column but modcod.
    static const DescripcionCatalogo d{
        ClaseCatalogo::Modalidades, "frmmodlst", "frmmodabm", "maemod", "modcod", "",
        {"Codigo", "Denominacion", "Rondas", "Duracion", "Descanso", "desempate", "puntodeoro", "Rondas Final",
         "Tiempo Final"},
        "modden, modrnd, modminr, modsegr, modmind, modsegd, modmine, modsege, modoro, modkrf, modminf, modsegf, "
        "modmdf, modsdf",
        true, "", "", "", CrearTablaMaemod, 0, 0, 5220, 60};
    return d;
}

QString MinutosSegundos(qint32 minutos, qint32 segundos)
{
    return DosDigitosConSigno(minutos) + QLatin1Char(':') + DosDigitosConSigno(segundos);
}

QList<QStringList> ListaCatalogo::Cargar(const QString& unidadPeso)
{
    return d_.clase == ClaseCatalogo::Modalidades ? CargarModalidades() : CargarCategorias(unidadPeso);
}

QList<QStringList> ListaCatalogo::CargarCategorias(const QString& unidadPeso)
{
    const QString clave = QLatin1String(d_.clave);
    QSqlQuery consulta = base_.Ejecutar(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 > 0 ORDER BY %1")
                                            .arg(clave, QLatin1String(d_.campoNombre), QLatin1String(d_.tabla)));
    QList<std::pair<qint32, QVariant>> leidas;
    while (consulta.next())
        leidas.append({NumeroLeido(consulta.value(0)), consulta.value(1)});
    // Every row is read and the result set released before the describing calls and the updates,
    // which run their own statements through base_.
    consulta.finish();

    const bool lucha = d_.clase == ClaseCatalogo::CategoriasLucha;
    QList<QStringList> filas;
    QList<std::pair<qint32, QString>> generados;
    for (const auto& [codigo, nombre] : std::as_const(leidas)) {
        // Sparring names are taken as the raw value and forms names through ConvertirATexto;
        // emptiness is judged through ConvertirATexto for both.
        QString texto = lucha ? nombre.toString() : ConvertirATexto(nombre);
        if (ConvertirATexto(nombre).isEmpty()) {
            if (lucha) {
                texto = DescribirCategoriaCombate(base_, codigo, unidadPeso).left(kLargoNombreLucha);
                generados.append({codigo, texto});
            } else {
                texto = DescribirCategoriaFormas(base_, codigo);
            }
        }
        filas.append({QString::number(codigo), texto});
    }
    // The generated names are written in one transaction, confirmed only after every update has
    // run; the statement names maecdc because only sparring categories fill generados.
    if (!generados.isEmpty()) {
        Transaccion transaccion(base_);
        for (const auto& [codigo, texto] : std::as_const(generados))
            base_.Ejecutar(QStringLiteral("UPDATE maecdc SET cdcnom = ? WHERE cdccod = ?"), {texto, codigo});
        transaccion.Confirmar();
    }
    return filas;
}

QList<QStringList> ListaCatalogo::CargarModalidades()
{
    QSqlQuery consulta = base_.Ejecutar(QStringLiteral("SELECT * FROM maemod WHERE modcod > 0 ORDER BY modcod"));
    // The lambdas read the query's current row, so they give values only inside the loop below.
    const auto numero = [&consulta](const char* campo) { return NumeroLeido(consulta.value(QLatin1String(campo))); };
    const auto tiempo = [&numero](const char* minutos, const char* segundos) {
        return MinutosSegundos(numero(minutos), numero(segundos));
    };
    const QString si = textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("Si"));
    const QString no = textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("No"));
    QList<QStringList> filas;
    // Each row follows the nine headings: for example modminr 2 and modsegr 30 show "02:30", and
    // modoro 1 shows the Generic "Si" while any other value shows "No".
    while (consulta.next())
        filas.append({QString::number(numero("modcod")), consulta.value(QStringLiteral("modden")).toString(),
                      QString::number(numero("modrnd")), tiempo("modminr", "modsegr"),
                      // the rest between rounds under "Descanso", the tie-break under "desempate"
                      tiempo("modmind", "modsegd"), tiempo("modmine", "modsege"),
                      numero("modoro") == 1 ? si : no, QString::number(numero("modkrf")),
                      tiempo("modminf", "modsegf")});
    return filas;
}

void ListaCatalogo::Eliminar(qint32 codigo)
{
    base_.Ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(d_.tabla), QLatin1String(d_.clave)),
                   {codigo});
}

void ListaCatalogo::Pegar(qint32 origen)
{
    // The key is left out of the copied columns; when no row has that code the SELECT is empty and
    // nothing is inserted.
    base_.Ejecutar(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE %3 = ?")
                       .arg(QLatin1String(d_.tabla), QLatin1String(d_.columnasCopia), QLatin1String(d_.clave)),
                   {origen});
}

void ListaCatalogo::EliminarTodo(Creacion& creacion)
{
    creacion.EnUnaTransaccion([&] { d_.crear(creacion); });
}

} // namespace zeplar
