/*
 * Builds the printed ranking from the ranking list and shows it in the modal report view with the
 * "promedios" template. The heading goes into fields, and each named competitor of the list
 * becomes one row, its cells copied as the list shows them.
 */
#include "brackets/HojaPromedios.h"

#include "brackets/ListaPromedios.h"
#include "common/NombreSistema.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/ReporteVista.h"

#include <iterator>

namespace zeplar {

DatosReporte DatosHojaPromedios(const ListaPromedios& lista, const RotulosPromedios& rotulos, const FuenteTextos& textos,
                                const QString& empresa)
{
    DatosReporte datos;
    datos.campos.insert(QStringLiteral("Empresa"), empresa);
    // The text "FormularioPromedios" carries marks that ReemplazarMarcas fills with the bracket,
    // the group and the category, in that order.
    datos.campos.insert(QStringLiteral("Formulario"),
                        ReemplazarMarcas(textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("FormularioPromedios")),
                                         {rotulos.llave, rotulos.grupo, rotulos.competencia}));
    const QStringList competidor = NombresCampoTraducido(textos, QStringLiteral("Competidor"));
    // Field i is read from column kJuez1 + i. This relies on the five judges, the average and the
    // place being consecutive columns of the list, in this order.
    static const char* const kCampos[] = {"juez1", "juez2", "juez3", "juez4", "juez5", "promedio", "puesto"};
    for (int fila = 0; fila < lista.Cantidad(); ++fila) {
        const QString nombre = lista.TextoCelda(fila, ListaPromedios::kNombre);
        // A row without a name is left out; a row with a name but no scores still prints.
        if (nombre.isEmpty())
            continue;
        QVariantMap valores;
        for (const QString& campo : competidor)
            valores.insert(campo, nombre);
        for (int i = 0; i < int(std::size(kCampos)); ++i)
            valores.insert(QLatin1String(kCampos[i]), lista.TextoCelda(fila, ListaPromedios::kJuez1 + i));
        datos.filas.append(valores);
    }
    return datos;
}

void MostrarHojaPromedios(ContextoVentanas& contexto, Mensajero& mensajero, const ListaPromedios& lista,
                          const RotulosPromedios& rotulos, QWidget* padre)
{
    MostrarVistaReporteModal(QStringLiteral("promedios"),
                             DatosHojaPromedios(lista, rotulos, contexto.textos,
                                                NombreSistemaImpreso(contexto.sesion.NombreSistema, contexto.textos)),
                             contexto.textos, mensajero, contexto.sesion.TituloMensajes,
                             QStringLiteral("frmllavepromrpt"), rotulos.titulo, padre);
}

} // namespace zeplar
