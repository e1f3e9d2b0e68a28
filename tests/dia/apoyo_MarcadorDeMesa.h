#pragma once

#include "brackets/Marcador.h"
#include "combat/TableroLucha.h"

namespace zeplar::pruebas {

// The scoreboard as a bracket board writes into it, over the combat rules of a
// station without a window: every write goes to the engine, as the window's
// own answers do.
class MarcadorDeMesa : public Marcador {
public:
    explicit MarcadorDeMesa(TableroLucha& tablero) : t_(tablero) {}

    QWidget* VentanaMarcador() override { return nullptr; }
    QString TipoCompetencia() const override { return QStringLiteral("C"); }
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
    QString Nom_Pre() const override { return t_.estado().Nom_Pre; }
    QString Nom_Arb() const override { return t_.estado().Nom_Arb; }
    qint16 SistemaArea() const override { return t_.estado().SistemadeLucha; }
    qint32 Registro() const override { return t_.estado().Registro; }
    void PonerRegistro(qint32 registro) override { t_.PonerRegistro(registro); }
    void Cargar_Imagen(qint16) override {}
    bool TvEncendida() const override { return false; }
    void ColorearExtendida(bool) override {}

private:
    TableroLucha& t_;
};

} // namespace zeplar::pruebas
