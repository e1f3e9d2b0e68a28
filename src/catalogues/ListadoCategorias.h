#pragma once

#include "ui/ReporteComposicion.h"

namespace zeplar {

class ContextoVentanas;
class Grilla;
class Mensajero;
struct DescripcionCatalogo;

// The printed list of a category list: "Empresa" (the system's name), the
// fixed "Titulo" of its catalogue and one row per data row of the grid, in the
// grid's order, with its code and name; a row without a name prints as an
// empty line.
DatosReporte DatosListadoCategorias(const Grilla& grilla, const DescripcionCatalogo& catalogo, const QString& empresa);

// Shows the preview of the printed list of the grid as it stands, titled as the
// list, maximised and not modal. One preview per catalogue: while it is open,
// another call brings it to the front unchanged.
void MostrarListadoCategorias(ContextoVentanas& contexto, Mensajero& mensajero, const DescripcionCatalogo& catalogo,
                              const Grilla& grilla, const QString& titulo);

} // namespace zeplar
