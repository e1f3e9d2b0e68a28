#include "scoreboard/ColaDiario.h"

#include "common/ErrorBase.h"

#include <algorithm>

namespace zeplar {

void ColaDiario::Anotar(const FilaFallo& fila)
{
    Anotar(AsientoDiario{fila.area, {}, {fila}});
}

void ColaDiario::Anotar(const AsientoDiario& asiento)
{
    Guardar(asiento);
    Vaciar();
}

bool ColaDiario::YaEscrito(const Pendiente& pendiente)
{
    const AsientoDiario& asiento = pendiente.asiento;
    // Deletions alone are done again: doing them twice changes nothing.
    if (!pendiente.incierto || asiento.filas.isEmpty())
        return false;
    // The rows go in together or not at all: the last one tells.
    const qint32 clave = diario_.Buscar(asiento.filas.last(), claves_.value(asiento.area));
    if (clave == 0)
        return false;
    claves_[asiento.area] = clave;
    return true;
}

void ColaDiario::Vaciar()
{
    while (!asientos_.isEmpty()) {
        Pendiente& pendiente = asientos_.first();
        const AsientoDiario& asiento = pendiente.asiento;
        if (!claves_.contains(asiento.area))
            claves_.insert(asiento.area, diario_.UltimaClave(asiento.area));
        if (YaEscrito(pendiente)) {
            asientos_.removeFirst();
            continue;
        }
        qint32 clave = 0;
        try {
            if (asiento.borrados.isEmpty() && asiento.filas.size() == 1)
                clave = diario_.Registrar(asiento.filas.first());
            else
                clave = diario_.Asentar(asiento);
        } catch (const ErrorBase& error) {
            // A lost connection leaves the write's outcome unknown; any other
            // refusal wrote nothing.
            pendiente.incierto = error.clase() == ClaseFallo::General;
            throw;
        }
        claves_[asiento.area] = std::max(claves_.value(asiento.area), clave);
        asientos_.removeFirst();
    }
}

void ColaDiario::Descartar(qint16 area)
{
    asientos_.removeIf([area](const Pendiente& pendiente) { return pendiente.asiento.area == area; });
}

} // namespace zeplar
