/*
 * Adapts a scoreboard's rules, the forms board or any other Tablero, to the Marcador interface a
 * bracket board writes into, with no window behind it. Every getter reads the board's current
 * estado() and every write calls the board's own method, so the bracket board and the rules see
 * one state. Where the two boards name a field differently, if constexpr picks the name at compile
 * time. Window, image and TV members do nothing or report off.
 */
#pragma once

#include "brackets/Marcador.h"
#include "combat/TableroLucha.h"
#include "forms/TableroFormas.h"

namespace zeplar::pruebas {

// The scoreboard as a bracket board writes into it, over a station's rules
// without a window: every write goes to the engine, as the window's own
// answers do. What differs between the boards comes from the rules' state.
template <class Tablero>
class MarcadorDeMesa : public Marcador {
public:
    // Only a reference is kept, so the board must outlive this marker.
    explicit MarcadorDeMesa(Tablero& tablero) : t_(tablero) {}

    QWidget* VentanaMarcador() override { return nullptr; }
    QString TipoCompetencia() const override
    {
        // "F" for the forms board, "C" for every other Tablero, such as TableroLucha.
        return std::is_same_v<Tablero, TableroFormas> ? QStringLiteral("F") : QStringLiteral("C");
    }
    qint16 Area() const override { return t_.estado().Area; }
    QString CompetidorRojo() const override { return t_.estado().CompetidorRojo; }
    QString CompetidorAzul() const override { return t_.estado().CompetidorAzul; }
    qint16 Llave() const override { return t_.estado().Llave; }
    qint16 Grupo() const override { return t_.estado().Grupo; }
    qint16 Instancia() const override { return t_.estado().Instancia; }
    bool Final() const override { return t_.estado().Final; }
    QString TxtCat() const override { return t_.estado().TxtCat; }
    bool RecibirCombate(const std::function<void(CombateNuevo&)>& escritura) override
    {
        // The board's OtroCombate runs the write callback and its result is passed back unchanged.
        return t_.OtroCombate(escritura);
    }
    void CorregirCompetidor(qint16 color, const QString& nombre) override { t_.CorregirCompetidor(color, nombre); }
    qint16 Cancelar() const override { return t_.estado().Cancelar; }
    void PonerCancelar(qint16 valor) override { t_.PonerCancelar(valor); }
    QString Temp() const override { return t_.estado().Temp; }
    void PonerTemp(const QString& texto) override { t_.PonerTemp(texto); }
    QString Nom_Pre() const override
    {
        // Only the chosen branch is compiled, so each board's state needs just its own spelling,
        // NomPre or Nom_Pre.
        if constexpr (std::is_same_v<Tablero, TableroFormas>)
            return t_.estado().NomPre;
        else
            return t_.estado().Nom_Pre;
    }
    QString Nom_Arb() const override
    {
        if constexpr (std::is_same_v<Tablero, TableroFormas>)
            return t_.estado().NomArb;
        else
            return t_.estado().Nom_Arb;
    }
    qint16 SistemaArea() const override
    {
        // Forms keep the system inside their rules; other boards keep it as SistemadeLucha.
        if constexpr (std::is_same_v<Tablero, TableroFormas>)
            return t_.estado().reglas.sistema;
        else
            return t_.estado().SistemadeLucha;
    }
    qint32 Registro() const override { return t_.estado().Registro; }
    // Without a window there is no image, TV or extended view to update.
    void Cargar_Imagen(qint16) override {}
    bool TvEncendida() const override { return false; }
    void ColorearExtendida(bool) override {}

private:
    Tablero& t_;
};

} // namespace zeplar::pruebas
