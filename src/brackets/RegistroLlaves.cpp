#include "brackets/RegistroLlaves.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "brackets/LlamadorIngreso.h"
#include "brackets/frmbralst.h"
#include "brackets/frmcompetidor.h"
#include "brackets/frmllabus.h"
#include "brackets/frmllave.h"
#include "brackets/frmllave2.h"
#include "brackets/frmllaveabm.h"
#include "brackets/frmllaveimportar.h"
#include "brackets/frmllaveprom.h"

namespace zeplar {

namespace {

// The caller the text harvest builds the entry dialogs with: no bracket.
class SinLlave : public LlamadorIngreso {
public:
    QString tcom() const override { return {}; }
    qint16 NumeroLlave() const override { return 0; }
    QString Competencia() const override { return {}; }
    void PonerCompetencia(const QString&) override {}
    QString InpTxt() const override { return {}; }
};

SinLlave& LlamadorDeCosecha()
{
    static SinLlave llamador;
    return llamador;
}

} // namespace

void RegistrarVentanasLlaves()
{
    RegistrarAbridor(QStringLiteral("mbra"), [](const EntornoVentanas& entorno) { frmbralst::Mostrar(entorno); });
    RegistrarVentanaCatalogada(QStringLiteral("frmbralst"),
                               [](const EntornoVentanas& entorno) { return new frmbralst(entorno); });
    // The scoreboards open these on themselves.
    for (const DiferenciasBusqueda* busqueda : {&kBusquedaLucha, &kBusquedaFormas})
        RegistrarVentanaCatalogada(QLatin1String(busqueda->ventana), [busqueda](const EntornoVentanas& entorno) {
            return new frmllabus(entorno, *busqueda, nullptr);
        });
    // The bracket board: a scoreboard opens it on itself.
    RegistrarVentanaCatalogada(QStringLiteral("frmllave"), [](const EntornoVentanas& entorno) {
        return new frmllave(entorno, nullptr, QStringLiteral("C"), QStringLiteral("C"));
    });
    // Its public copy, opened by the board's "Pantalla".
    RegistrarVentanaCatalogada(QStringLiteral("frmllave2"), [](const EntornoVentanas& entorno) {
        return new frmllave2(entorno, nullptr);
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmcompetidor"), [](const EntornoVentanas& entorno) {
        return new frmcompetidor(entorno.contexto, nullptr, 0, QString());
    });
    // Opened by the bracket board and the ranking list, never from the main window.
    RegistrarVentanaCatalogada(QStringLiteral("frmllaveabm"), [](const EntornoVentanas& entorno) {
        return new frmllaveabm(entorno, LlamadorDeCosecha());
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmllaveimportar"), [](const EntornoVentanas& entorno) {
        return new frmllaveimportar(entorno, LlamadorDeCosecha());
    });
    // Opened by the forms scoreboard of an area that ranks by average (frmllaveprom::Abrir).
    RegistrarVentanaCatalogada(QStringLiteral("frmllaveprom"),
                               [](const EntornoVentanas& entorno) { return new frmllaveprom(entorno, nullptr); });
}

} // namespace zeplar
