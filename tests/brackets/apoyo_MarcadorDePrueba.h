/*
 * A test double that is at once the scoreboard widget, the scoreboard interface and the bout
 * record that gets written into, so the code under test reads and writes plain public fields a
 * test can set beforehand and inspect afterwards. RecibirCombate counts each offer in pedidos and,
 * only when permite is true, hands the object itself to the writing function, so whatever that
 * function fills lands in these same fields.
 */
#pragma once

#include "brackets/Marcador.h"

#include <QtWidgets/QWidget>

namespace zeplar::pruebas {

// A scoreboard that keeps what the bracket windows and the bout history write
// into it. Its gate lets every bout in, or none (permite).
class MarcadorDePrueba : public QWidget, public Marcador, public CombateNuevo {
public:
    QWidget* VentanaMarcador() override { return this; }
    QString TipoCompetencia() const override { return tipo; }
    qint16 Area() const override { return area; }
    QString CompetidorRojo() const override { return rojo; }
    QString CompetidorAzul() const override { return azul; }
    // The result mirrors permite, so a closed gate both skips the write and reports the refusal.
    bool RecibirCombate(const std::function<void(CombateNuevo&)>& escritura) override
    {
        ++pedidos;
        if (permite)
            escritura(*this);
        return permite;
    }
    void CorregirCompetidor(qint16 color, const QString& nombre) override
    {
        // Colour 1 is red and 2 is blue; any other value changes nothing.
        if (color == 1)
            rojo = nombre;
        else if (color == 2)
            azul = nombre;
    }
    void PonerCompetidorRojo(const QString& nombre) override { rojo = nombre; }
    void PonerCompetidorAzul(const QString& nombre) override { azul = nombre; }
    qint16 Llave() const override { return llave; }
    void PonerLlave(qint16 valor) override { llave = valor; }
    qint16 Grupo() const override { return grupo; }
    void PonerGrupo(qint16 valor) override { grupo = valor; }
    qint16 Instancia() const override { return instancia; }
    void PonerInstancia(qint16 valor) override { instancia = valor; }
    bool Final() const override { return final; }
    void PonerFinal(bool valor) override { final = valor; }
    QString TxtCat() const override { return txtCat; }
    void PonerTxtCat(const QString& texto) override { txtCat = texto; }
    qint16 Cancelar() const override { return cancelar; }
    void PonerCancelar(qint16 valor) override { cancelar = valor; }
    QString Temp() const override { return temp; }
    void PonerTemp(const QString& texto) override { temp = texto; }
    // Both names are always empty, with no field behind them.
    QString Nom_Pre() const override { return {}; }
    QString Nom_Arb() const override { return {}; }
    qint16 SistemaArea() const override { return sistema; }
    qint32 Registro() const override { return registro; }
    void PonerRegistro(qint32 valor) override { registro = valor; }
    // Colours are appended in call order, repeats included.
    void Cargar_Imagen(qint16 color) override { imagenes << color; }
    bool TvEncendida() const override { return tv; }
    // Ignored: no colouring is recorded.
    void ColorearExtendida(bool) override {}
    void VolverDeLlave() override { ++vueltas; }

    // The defaults describe a combat bout on area 1 with placeholder competitor names; tests
    // overwrite them as they need.
    QString tipo = QStringLiteral("C");
    QString rojo = QStringLiteral("ROJO 1");
    QString azul = QStringLiteral("AZUL 1");
    qint16 llave = 0;
    qint16 grupo = 0;
    qint16 cancelar = 0;
    QString temp = QStringLiteral("C");
    qint16 area = 1;
    qint32 registro = 0;
    qint16 instancia = 0;
    bool final = false;
    QString txtCat;
    qint16 sistema = 1;
    QList<qint16> imagenes; // the pictures shown, by colour
    bool tv = false;
    int vueltas = 0; // told by a closing bracket window
    bool permite = true;
    int pedidos = 0; // bouts offered through the gate
};

} // namespace zeplar::pruebas
