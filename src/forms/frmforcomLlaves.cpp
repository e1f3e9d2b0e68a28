#include "forms/frmforcom.h"

#include "brackets/ConsultasLlave.h"
#include "brackets/LlaveAbierta.h"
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
    connect(Nueva_Llave, &QAbstractButton::clicked, this, &frmforcom::PulsarNuevaLlave);
    Nueva_Llave->setCursor(Qt::PointingHandCursor);
    // Esc closes the scoreboard; during a round its close asks first.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Ventana::De(this)->Marco()->close(); });
}

void frmforcom::AbrirTableroLlave()
{
    frmcompetidor::Kont = 0;
    if (LlaveAbierta())
        return;
    frmllave::Abrir(entorno_, *this, Temp(), QStringLiteral("F"));
}

void frmforcom::AbrirRanking()
{
    frmcompetidor::Kont = 0;
    frmllaveprom::Abrir(entorno_, *this);
}

void frmforcom::PulsarNuevaLlave()
{
    if (tablero_.estado().RondaIniciada || tablero_.Ocupado())
        return;
    Hacer([this] {
        EstadoFormas& e = tablero_.estado();
        // The category text and the station's last bracket stay as they were
        // until the board hands a bout over.
        e.Llave = qint16(PrepararLlaveNueva(entorno_.contexto.base, QStringLiteral("F")));
        e.Grupo = 1;
        tablero_.SiguienteCombateFormas();
    });
}

void frmforcom::TraerAlFrente()
{
    Ventana::De(this)->Marco()->show();
    Ventana::De(this)->Marco()->raise();
    activateWindow();
}

void frmforcom::VolverDeLlave()
{
    TraerAlFrente();
    ActivarLuego();
}

} // namespace zeplar
