#include "scoreboard/ColaDiario.h"

namespace zeplar {

void ColaDiario::Anotar(const FilaFallo& fila)
{
    filas_.append(fila);
    Vaciar();
}

void ColaDiario::Vaciar()
{
    while (!filas_.isEmpty()) {
        diario_.Registrar(filas_.first());
        filas_.removeFirst();
    }
}

void ColaDiario::Descartar(qint16 area)
{
    filas_.removeIf([area](const FilaFallo& fila) { return fila.area == area; });
}

} // namespace zeplar
