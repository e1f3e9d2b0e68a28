#include "forms/InterfacesTableroFormas.h"

#include "ui/ContextoVentanas.h"

namespace zeplar {

EnlaceVentana<SorteoDelTablero> SorteoDelTableroAbierto(ContextoVentanas& contexto)
{
    // The scoreboard is the one window of its class.
    QWidget* tablero = contexto.registro.Abierta(QStringLiteral("zeplar::frmforcom"));
    return {tablero, dynamic_cast<SorteoDelTablero*>(tablero)};
}

} // namespace zeplar
