#include "devices/BotonesDispositivos.h"

#include "ui/VentanaPrincipal.h"

#include <QtGui/QMouseEvent>

namespace zeplar {

bool AtenderBotonDispositivos(QEvent* evento, bool indicador, VentanaPrincipal* principal,
                              const std::function<void(const QString& clave)>& ejecutarAjuste)
{
    // These buttons' right press has a menu or a command of its own, not the window's.
    if (evento->type() == QEvent::ContextMenu)
        return true;
    if (evento->type() != QEvent::MouseButtonPress)
        return false;
    const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
    if (indicador) {
        if (boton == Qt::LeftButton)
            ejecutarAjuste(QStringLiteral("Comandos/Impresoras"));
        else if (boton == Qt::RightButton)
            ejecutarAjuste(QStringLiteral("Comandos/Joysticks"));
        return true;
    }
    if (boton != Qt::RightButton)
        return false;
    if (principal)
        principal->MostrarMenuEmergente(QStringLiteral("zpopDis"));
    return true;
}

} // namespace zeplar
