#include "brackets/HojaPromedios.h"

#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/ReporteVista.h"

namespace zeplar {

DatosReporte DatosHojaPromedios(const Grilla& grilla, const RotulosPromedios& rotulos, const FuenteTextos& textos,
                                const QString& empresa)
{
    DatosReporte datos;
    datos.campos.insert(QStringLiteral("Empresa"), empresa);
    datos.campos.insert(QStringLiteral("Formulario"),
                        ReemplazarMarcas(textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("FormularioPromedios")),
                                         {rotulos.llave, rotulos.grupo, rotulos.competencia}));
    const QStringList competidor = NombresCampoTraducido(textos, QStringLiteral("Competidor"));
    static const char* const kCampos[] = {"juez1", "juez2", "juez3", "juez4", "juez5", "promedio", "puesto"};
    for (int fila = grilla.FixedRows(); fila < grilla.Rows(); ++fila) {
        const QString nombre = grilla.TextMatrix(fila, 1);
        if (nombre.isEmpty())
            continue;
        QVariantMap valores;
        for (const QString& campo : competidor)
            valores.insert(campo, nombre);
        for (int i = 0; i < int(std::size(kCampos)); ++i)
            valores.insert(QLatin1String(kCampos[i]), grilla.TextMatrix(fila, i + 2));
        datos.filas.append(valores);
    }
    return datos;
}

void MostrarHojaPromedios(ContextoVentanas& contexto, Mensajero& mensajero, const Grilla& grilla,
                          const RotulosPromedios& rotulos, QWidget* padre)
{
    MostrarVistaReporteModal(QStringLiteral("promedios"),
                             DatosHojaPromedios(grilla, rotulos, contexto.textos, contexto.sesion.NombreSistema),
                             contexto.textos, mensajero, contexto.sesion.TituloMensajes,
                             QStringLiteral("frmllavepromrpt"), rotulos.titulo, padre);
}

} // namespace zeplar
