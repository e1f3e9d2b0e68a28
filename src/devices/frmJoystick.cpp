/*
 * Wraps a PanelProbador in a fixed-size dialog with minimise and close boxes, attached to the
 * window layer. Abrir builds one on the stack and runs it modally, so it is destroyed once exec
 * returns.
 */
#include "devices/frmJoystick.h"

#include "ui/ContextoVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

namespace zeplar {

frmJoystick::frmJoystick(const EntornoVentanas& entorno, const RecursosProbador& recursos, QWidget* padre)
    : QDialog(padre)
{
    setObjectName(QStringLiteral("frmJoystick"));
    setWindowTitle(QStringLiteral("Joystick"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    Panel = new PanelProbador(entorno, recursos, false, this);
    const QSize diseno(TwipsAPixeles(PanelProbador::kAnchoVentana), TwipsAPixeles(PanelProbador::kAltoVentana));
    setFixedSize(diseno);
    Panel->resize(diseno);
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno.contexto, opciones);
}

void frmJoystick::Abrir(const EntornoVentanas& entorno, const RecursosProbador& recursos)
{
    // A main window that is not a QWidget leaves the dialog without a parent.
    frmJoystick ventana(entorno, recursos, dynamic_cast<QWidget*>(entorno.contexto.principal));
    ventana.exec();
}

void frmJoystick::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Keeps the panel filling the dialog.
    Panel->resize(size());
}

} // namespace zeplar
