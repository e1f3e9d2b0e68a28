/*
 * Fills and opens the preview of a category list's printed list. DatosListadoCategorias reads each
 * data row of the grid, taking column 0 as the code and column 1 as the name, and stores them
 * under the catalogue's own key and name field names. MostrarListadoCategorias looks up the
 * catalogue's view name in the window registry first and notes the new preview there, which is
 * what lets a second call raise the open one.
 */
#include "catalogues/ListadoCategorias.h"

#include "catalogues/Catalogos.h"
#include "common/NombreSistema.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/ReporteVista.h"

namespace zeplar {

DatosReporte DatosListadoCategorias(const Grilla& grilla, const DescripcionCatalogo& catalogo, const QString& empresa)
{
    DatosReporte datos;
    datos.campos.insert(QStringLiteral("Empresa"), empresa);
    datos.campos.insert(QStringLiteral("Titulo"), QString::fromUtf8(catalogo.tituloReporte));
    const QString campoCodigo = QLatin1String(catalogo.clave);
    const QString campoNombre = QLatin1String(catalogo.campoNombre);
    for (int fila = grilla.FixedRows(); fila < grilla.Rows(); ++fila) {
        const QString nombre = grilla.TextMatrix(fila, 1);
        // A nameless row drops its code too, yet still takes a line, so the report keeps one line
        // per grid row.
        if (nombre.isEmpty())
            datos.filas.append({{campoCodigo, QString()}, {campoNombre, QString()}});
        else
            datos.filas.append({{campoCodigo, grilla.TextMatrix(fila, 0)}, {campoNombre, nombre}});
    }
    return datos;
}

void MostrarListadoCategorias(ContextoVentanas& contexto, Mensajero& mensajero, const DescripcionCatalogo& catalogo,
                              const Grilla& grilla, const QString& titulo)
{
    const QString nombre = QLatin1String(catalogo.vista);
    if (QWidget* abierta = contexto.registro.Abierta(nombre)) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    VistaReporte* vista = MostrarVistaReporte(QLatin1String(catalogo.plantilla),
                                              DatosListadoCategorias(grilla, catalogo,
                                                     NombreSistemaImpreso(contexto.sesion.NombreSistema, contexto.textos)),
                                              contexto.textos, mensajero, contexto.sesion.TituloMensajes, nombre, titulo);
    // When no preview is returned nothing is noted, so the next call tries to build it again.
    if (vista)
        contexto.registro.Anotar(nombre, vista, {});
}

} // namespace zeplar
