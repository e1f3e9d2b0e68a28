#pragma once

#include "app/EntornoVentanas.h"
#include "combat/EnlacesLucha.h"
#include "common/Mensajero.h"

namespace zeplar {

class Marcador;
class TableroLucha;

// The combat scoreboard's bracket search, categories button, competitors'
// names, the bracket board for the next bout and the winner's advance. A
// failing statement throws ErrorBase to the caller.
class LlavesCombate : public LlavesLucha {
public:
    LlavesCombate(const EntornoVentanas& entorno, Marcador& marcador, TableroLucha& tablero);

    bool Disponible() const override { return true; }
    bool TableroDisponible() const override { return true; }
    // Llave, its category text and Grupo from the station's last ones (1 each by default).
    void CargarUltimaLlave() override;
    // The search dialog, modal; the scoreboard's Cancelar and Temp carry its answer.
    void BuscarLlave() override;
    // The board on the scoreboard's bracket and group: refused ("MensajeLucha16")
    // above 32 registrations, not shown again while a board is open.
    void SiguienteCombate() override;
    qint16 ContarCompetidores(qint16 llave, qint16 grupo) override;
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
    // The winner named by the verdict moves on in the bout's bracket; a
    // failure leaves the bracket as it was and throws ErrorBase.
    void AvanzarLlave() override;

private:
    Respuesta Mensaje(const char* clave, Botones botones, Icono icono);

    EntornoVentanas entorno_;
    Marcador& marcador_;
    TableroLucha& tablero_;
};

} // namespace zeplar
