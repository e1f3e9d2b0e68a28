#pragma once

#include "devices/Grabacion.h"

#include <QtCore/QObject>

#include <functional>

class QTimer;

namespace zeplar {

class BotonColor;

// The recording of a scoreboard's rounds wired to the scoreboard's window: the
// window's recorder button shows the recorder's state (off, green when it runs,
// red while a round is filmed) and the window's one-second timer (TimerV) runs
// while the recording needs ticks (a delayed stop, a video not yet renamed).
// Both scoreboards use it: they tell the recording of their rounds through
// grabacion() and show the result with Mostrar().
class BotonGrabadora : public QObject {
    Q_OBJECT
public:
    // The button and the timer are the window's; a refused click calls
    // alRechazar (the sparring scoreboard beeps).
    BotonGrabadora(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, const Sesion& sesion,
                   ProveedorGrabadora& grabadoras, TableroGrabado tablero, BotonColor& boton, QTimer& timer,
                   std::function<void()> alRechazar = {});

    Grabacion& grabacion() { return grabacion_; }
    const Grabacion& grabacion() const { return grabacion_; }

    // The window loads: the button shows whether the recorder runs.
    void Cargar();
    // The button's colour and the timer as the recording stands.
    void Mostrar();
    // The recorder button, with the video of the bout shown (a reopened stored
    // bout plays it).
    void Pulsar(bool combateGuardado, qint32 registro, const QString& video);
    // The window closes: what is pending is done at once.
    void Cerrar();

signals:
    // The video of the bout shown was renamed (or is none): the window's Video.
    void videoCambiado(const QString& video);

private:
    void Tic();
    void AvisarVideo(const QString& antes);

    Grabacion grabacion_;
    BotonColor& boton_;
    QTimer& timer_;
    std::function<void()> alRechazar_;
    // A message shown by a tick lets the timer fire inside it: that tick is skipped.
    bool enTic_ = false;
};

} // namespace zeplar
