/*
 * Hosts one PanelProbador in a top-level window that opens at the panel's design size and keeps
 * the panel filling the window as it is resized.
 */
#include "devices/frmgamepad.h"

#include "ui/ContextoVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

namespace zeplar {

frmgamepad::frmgamepad(const EntornoVentanas& entorno, const RecursosProbador& recursos, QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("frmgamepad"));
    setWindowTitle(QStringLiteral("Joystick"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    Panel = new PanelProbador(entorno, recursos, true, this);
    // The panel's design size is given in twips and converted to pixels for both the window and
    // the panel.
    const QSize diseno(TwipsAPixeles(PanelProbador::kAnchoVentana), TwipsAPixeles(PanelProbador::kAltoVentana));
    resize(diseno);
    Panel->resize(diseno);
    Ventana::Adjuntar(this, entorno.contexto);
}

frmgamepad* frmgamepad::Mostrar(const EntornoVentanas& entorno, const RecursosProbador& recursos)
{
    // The context keys the window by class name and calls the factory only when it must build a
    // new window. The factory captures copies of entorno and recursos so it can run later.
    return static_cast<frmgamepad*>(entorno.contexto.Mostrar(
        QString::fromLatin1(staticMetaObject.className()),
        [entorno, recursos] { return new frmgamepad(entorno, recursos); }));
}

void frmgamepad::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Panel->resize(size());
}

} // namespace zeplar
