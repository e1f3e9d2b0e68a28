#pragma once

#include "brackets/EnvioCombate.h"
#include "brackets/ModeloLlave.h"

#include <QtCore/QString>

#include <optional>

namespace zeplar::pruebas {

// The operator's next click on a bracket board (type "C" or "F"): the first
// pair of a stage column whose next place is empty, then the third place, then
// the final; none when the podium stands. A bout the board shows but refuses
// to send is an error.
inline std::optional<ResultadoEnvio> SiguienteEnvio(const ModeloLlave& modelo, qint16 sistema, QString& error)
{
    const EnvioCombate envio(modelo, modelo.tcom(), sistema);
    const auto enviado = [&](const ResultadoEnvio& r) -> std::optional<ResultadoEnvio> {
        if (r.accion == AccionEnvio::Enviar)
            return r;
        error = QStringLiteral("bracket %1: the board refused a bout it shows").arg(modelo.Llave());
        return std::nullopt;
    };
    const auto lleno = [](const LugarLlave& l) { return !l.texto.trimmed().isEmpty(); };
    for (int c = 0; c + 1 < kColumnasLlave; ++c)
        for (int p = 0; p < modelo.Col[c + 1].size(); ++p)
            if (!lleno(modelo.Col[c + 1][p]) && lleno(modelo.Col[c][2 * p]) && lleno(modelo.Col[c][2 * p + 1]))
                return enviado(envio.PulsarLugar(qint16(c + 2), qint16(p)));
    if (modelo.Tercero.trimmed().isEmpty()) {
        const ResultadoEnvio tercero = envio.PrepararTercerPuesto();
        if (tercero.accion == AccionEnvio::Enviar)
            return tercero;
    }
    if (!lleno(modelo.ColFin) && lleno(modelo.Col[kColumnasLlave - 1][0]) && lleno(modelo.Col[kColumnasLlave - 1][1]))
        return enviado(envio.PulsarLugar(kInstanciaFin, 0));
    return std::nullopt;
}

} // namespace zeplar::pruebas
