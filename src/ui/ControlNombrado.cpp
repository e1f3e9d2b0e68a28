/*
 * Separates a window's named controls from Qt's unnamed or "qt_" child objects.
 */
#include "ui/ControlNombrado.h"

#include <QtCore/QObject>

namespace zeplar {

bool EsControl(const QObject* objeto)
{
    const QString nombre = objeto->objectName();
    return !nombre.isEmpty() && !nombre.startsWith(QLatin1String("qt_"));
}

} // namespace zeplar
