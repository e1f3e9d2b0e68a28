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
    explicit MarcadorDeMesa(Tablero& tablero) : t_(tablero) {}

    QWidget* VentanaMarcador() override { return nullptr; }
    QString TipoCompetencia() const override
    {
        return std::is_same_v<Tablero, TableroFormas> ? QStringLiteral("F") : QStringLiteral("C");
    }
    qint16 Area() const override { return t_.estado().Area; }
    QString CompetidorRojo() const override { return t_.estado().CompetidorRojo; }
    QString CompetidorAzul() const override { return t_.estado().CompetidorAzul; }
    void PonerCompetidorRojo(const QString& nombre) override { t_.PonerCompetidor(1, nombre); }
    void PonerCompetidorAzul(const QString& nombre) override { t_.PonerCompetidor(2, nombre); }
    qint16 Llave() const override { return t_.estado().Llave; }
    void PonerLlave(qint16 llave) override { t_.PonerLlave(llave); }
    qint16 Grupo() const override { return t_.estado().Grupo; }
    void PonerGrupo(qint16 grupo) override { t_.PonerGrupo(grupo); }
    qint16 Instancia() const override { return t_.estado().Instancia; }
    void PonerInstancia(qint16 instancia) override { t_.PonerInstancia(instancia); }
    bool Final() const override { return t_.estado().Final; }
    void PonerFinal(bool final) override { t_.PonerFinal(final); }
    QString TxtCat() const override { return t_.estado().TxtCat; }
    void PonerTxtCat(const QString& texto) override { t_.PonerTxtCat(texto); }
    qint16 Cancelar() const override { return t_.estado().Cancelar; }
    void PonerCancelar(qint16 valor) override { t_.PonerCancelar(valor); }
    QString Temp() const override { return t_.estado().Temp; }
    void PonerTemp(const QString& texto) override { t_.PonerTemp(texto); }
    QString Nom_Pre() const override
    {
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
        if constexpr (std::is_same_v<Tablero, TableroFormas>)
            return t_.estado().reglas.sistema;
        else
            return t_.estado().SistemadeLucha;
    }
    qint32 Registro() const override { return t_.estado().Registro; }
    void PonerRegistro(qint32 registro) override { t_.PonerRegistro(registro); }
    void Cargar_Imagen(qint16) override {}
    bool TvEncendida() const override { return false; }
    void ColorearExtendida(bool) override {}

private:
    Tablero& t_;
};

} // namespace zeplar::pruebas
