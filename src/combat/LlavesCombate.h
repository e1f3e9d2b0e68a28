#pragma once

#include "app/EntornoVentanas.h"
#include "combat/LlavesTablero.h"
#include "common/Mensajero.h"

namespace zeplar {

class Marcador;

// The combat scoreboard's bracket search, categories button, competitors'
// names and the bracket board for the next bout, over what needs no window
// (LlavesTablero: the station's last bracket, the winner's advance). A failing
// statement throws ErrorBase to the caller.
class LlavesCombate : public LlavesTablero {
public:
    LlavesCombate(const EntornoVentanas& entorno, Marcador& marcador, TableroLucha& tablero);

    bool Disponible() const override { return true; }
    bool TableroDisponible() const override { return true; }
    // The search dialog, modal; the scoreboard's Cancelar and Temp carry its answer.
    void BuscarLlave() override;
    // The board on the scoreboard's bracket and group: refused ("MensajeLucha16")
    // above 32 registrations, not shown again while a board is open.
    void SiguienteCombate() override;
    bool LlaveEnUso() override;
    // Without any combat category: "MensajeLucha08". Otherwise the search; after
    // a pick the bracket and group it stored, the bracket generated when it has
    // no row, and the board (more than 32 competitors: "MensajeLucha09").
    void Categorias() override;
    void NuevaLlave() override;
    void SalirLlave() override;
    void SalirGrupo() override;
    void VaciarLlaves(qint16 boton) override;
    void VaciarCategorias() override;
    void EditarCompetidor(qint16 color) override;

private:
    Respuesta Mensaje(const char* clave, Botones botones, Icono icono);
    // Yes/No before a gesture whose Yes deletes stored data: Enter answers No.
    bool ConfirmarBorrado(const char* clave);

    EntornoVentanas entorno_;
    Marcador& marcador_;
};

} // namespace zeplar
