#include "scoreboard/ColaDiario.h"

namespace zeplar {

void ColaDiario::Anotar(const FilaFallo& fila)
{
    Anotar(AsientoDiario{fila.area, {}, {fila}});
}

void ColaDiario::Anotar(const AsientoDiario& asiento)
{
    asientos_.append(asiento);
    Vaciar();
}

void ColaDiario::Vaciar()
{
    while (!asientos_.isEmpty()) {
        const AsientoDiario& asiento = asientos_.first();
        if (asiento.borrados.isEmpty() && asiento.filas.size() == 1)
            diario_.Registrar(asiento.filas.first());
        else
            diario_.Asentar(asiento);
        asientos_.removeFirst();
    }
}

void ColaDiario::Descartar(qint16 area)
{
    asientos_.removeIf([area](const AsientoDiario& asiento) { return asiento.area == area; });
}

} // namespace zeplar
