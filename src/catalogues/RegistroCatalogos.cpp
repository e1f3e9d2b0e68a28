/*
 * Ties menu entry names to openers and window names to factories for the catalogue windows. Each
 * row of the two tables registers both: the opener calls the window class's Mostrar, while the
 * factory builds a new window with new. The category editors, frmcfalst and frmmodabm get a
 * factory only.
 */
#include "catalogues/RegistroCatalogos.h"

#include "app/AbridoresVentanas.h"
#include "catalogues/EditorCategoria.h"
#include "catalogues/VentanaCatalogo.h"
#include "catalogues/VentanaConsultaCombates.h"
#include "catalogues/frmcfalst.h"
#include "catalogues/frmmodabm.h"

namespace zeplar {

void RegistrarVentanasCatalogos()
{
    const struct {
        const char* entrada;
        // The description is held by reference and the lambdas capture that reference, so they
        // rely on the descriptions returned by the Catalogo functions outliving this call.
        const DescripcionCatalogo& catalogo;
    } listas[] = {
        {"mnulla", CatalogoCategoriasLucha()},
        {"mcdf", CatalogoCategoriasFormas()},
        {"mjue", CatalogoModalidades()},
    };
    for (const auto& lista : listas) {
        const DescripcionCatalogo& catalogo = lista.catalogo;
        RegistrarAbridor(QLatin1String(lista.entrada),
                         [&catalogo](const EntornoVentanas& entorno) { VentanaCatalogo::Mostrar(entorno, catalogo); });
        RegistrarVentanaCatalogada(QLatin1String(catalogo.ventana), [&catalogo](const EntornoVentanas& entorno) {
            return new VentanaCatalogo(entorno, catalogo);
        });
    }

    using Clase = VentanaConsultaCombates::Clase;
    const struct {
        const char* entrada;
        const char* ventana;
        Clase clase;
    } consultas[] = {{"minfcompcomb", "frminfcompcomb", Clase::Lucha}, {"minfcompform", "frminfcompform", Clase::Formas}};
    for (const auto& consulta : consultas) {
        // Copied into the lambdas by value, since the consultas table ends with this function.
        const Clase clase = consulta.clase;
        RegistrarAbridor(QLatin1String(consulta.entrada),
                         [clase](const EntornoVentanas& entorno) { VentanaConsultaCombates::Mostrar(entorno, clase); });
        RegistrarVentanaCatalogada(QLatin1String(consulta.ventana), [clase](const EntornoVentanas& entorno) {
            return new VentanaConsultaCombates(entorno, clase);
        });
    }

    RegistrarVentanaCatalogada(QStringLiteral("frmcdcabm"), [](const EntornoVentanas& entorno) {
        return new EditorCategoria(entorno, TipoCategoria::Lucha);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcdfabm"), [](const EntornoVentanas& entorno) {
        return new EditorCategoria(entorno, TipoCategoria::Formas);
    });
    // Always built as the sparring kind here.
    RegistrarVentanaCatalogada(QStringLiteral("frmcfalst"), [](const EntornoVentanas& entorno) {
        return new frmcfalst(entorno, frmcfalst::kLucha);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmmodabm"),
                               [](const EntornoVentanas& entorno) { return new frmmodabm(entorno); });
}

} // namespace zeplar
