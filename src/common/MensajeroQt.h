#pragma once

#include "common/Mensajero.h"

namespace zeplar {

// Message boxes on screen; ending the program leaves the event loop at once.
class MensajeroQt : public Mensajero {
public:
    void TerminarPrograma() override;

protected:
    Respuesta Presentar(const CajaMensaje& caja) override;
};

} // namespace zeplar
