/*
 * Remembers a scoreboard with a guarded pointer to its window, so get returns null once that
 * window is destroyed.
 */
#include "brackets/Marcador.h"

#include <QtWidgets/QWidget>

namespace zeplar {

EnlaceMarcador::EnlaceMarcador(Marcador* marcador)
    : ventana_(marcador ? marcador->VentanaMarcador() : nullptr), marcador_(marcador)
{
}

Marcador* EnlaceMarcador::get() const
{
    return ventana_ ? marcador_ : nullptr;
}

} // namespace zeplar
