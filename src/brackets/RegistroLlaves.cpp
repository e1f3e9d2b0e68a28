#include "brackets/RegistroLlaves.h"

#include "app/AbridoresVentanas.h"
#include "brackets/LlamadorIngreso.h"
#include "brackets/frmllaveabm.h"
#include "brackets/frmllaveimportar.h"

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
    // Opened by the bracket board and the ranking list, never from the main window.
    RegistrarVentanaCatalogada(QStringLiteral("frmllaveabm"), [](const EntornoVentanas& entorno) {
        return new frmllaveabm(entorno, LlamadorDeCosecha());
    });
    RegistrarVentanaCatalogada(QStringLiteral("frmllaveimportar"), [](const EntornoVentanas& entorno) {
        return new frmllaveimportar(entorno, LlamadorDeCosecha());
    });
}

} // namespace zeplar
