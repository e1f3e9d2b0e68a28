/*
 * Wires the bracket controls and opens the bracket windows. Nueva_Llave starts a new bracket
 * through Hacer, and Escape closes the window's frame. It also opens the bracket board, unless one
 * is already open, and the ranking. Both openers reset frmcompetidor::Kont first.
 */
#include "forms/frmforcom.h"

#include "brackets/LlaveAbierta.h"
#include "brackets/VentanaLlaveAbierta.h"
#include "brackets/frmcompetidor.h"
#include "brackets/frmllave.h"
#include "brackets/frmllaveprom.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Ventana.h"

#include <QtGui/QShortcut>

namespace zeplar {

void frmforcom::ConectarLlaves()
{
    connect(Nueva_Llave, &QAbstractButton::clicked, this, [this] { Hacer([this] { tablero_.NuevaLlave(); }); });
    Nueva_Llave->setCursor(Qt::PointingHandCursor);
    // Esc closes the scoreboard; during a round its close asks first.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Fires only while focus is in this window or its children.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Ventana::De(this)->Marco()->close(); });
}

void frmforcom::AbrirTableroLlave()
{
    frmcompetidor::Kont = 0;
    // When a bracket board is already open, no second one is started.
    if (LlaveAbierta())
        return;
    frmllave::Abrir(entorno_, *this, Temp(), QStringLiteral("F"));
}

bool frmforcom::LlaveEnUso()
{
    return AtenderLlaveAbierta(entorno_, *this);
}

void frmforcom::AbrirRanking()
{
    frmcompetidor::Kont = 0;
    frmllaveprom::Abrir(entorno_, *this);
}

} // namespace zeplar
