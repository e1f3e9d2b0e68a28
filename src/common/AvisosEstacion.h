#pragma once

#include <QtCore/QObject>

namespace zeplar {

// What the station parameters window saved that the open windows take at once.
// One for the program, held by the windows' context: the window that saves
// tells it, and the windows that care listen, whatever library they are in.
class AvisosEstacion : public QObject {
    Q_OBJECT
public:
    // The station's idle minutes (parldi) as just saved.
    void InactividadGrabada(qint16 minutos) { emit Inactividad(minutos); }

signals:
    void Inactividad(qint16 minutos);
};

} // namespace zeplar
