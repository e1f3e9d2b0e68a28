#pragma once

#include "scoreboard/RelojMarcha.h"

namespace zeplar::pruebas {

// Time a test moves by hand.
class TiempoDePrueba : public FuenteTiempo {
public:
    qint64 Milisegundos() const override { return ms; }
    void Avanzar(qint64 milisegundos) { ms += milisegundos; }
    qint64 ms = 1000000;
};

} // namespace zeplar::pruebas
