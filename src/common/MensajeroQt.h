#pragma once

#include "common/Mensajero.h"

namespace zeplar {

// Message boxes on screen; ending the program leaves the event loop at once.
class MensajeroQt : public Mensajero {
public:
    Respuesta Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono) override;
    void TerminarPrograma() override;
};

} // namespace zeplar
