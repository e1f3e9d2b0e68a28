#pragma once

#include "app/EntornoVentanas.h"
#include "combat/EnlacesLucha.h"

namespace zeplar {

class Marcador;
class TableroLucha;

// The combat scoreboard's bracket search, categories button and competitors'
// names, on the bracket dialogs. The bracket board is not part of it: the next
// bout stays unavailable. A failing statement throws ErrorBase to the caller.
class LlavesCombate : public LlavesLucha {
public:
    LlavesCombate(const EntornoVentanas& entorno, Marcador& marcador, TableroLucha& tablero);

    bool Disponible() const override { return true; }
    // Llave, its category text and Grupo from the station's last ones (1 each by default).
    void CargarUltimaLlave() override;
    // The search dialog, modal; the scoreboard's Cancelar and Temp carry its answer.
    void BuscarLlave() override;
    // Without any combat category: "MensajeLucha08". Otherwise the search, and
    // after a pick the bracket and group it stored.
    void Categorias() override;
    void EditarCompetidor(qint16 color) override;

private:
    EntornoVentanas entorno_;
    Marcador& marcador_;
    TableroLucha& tablero_;
};

} // namespace zeplar
