/*
 * Ties a Grabacion to the window's recorder button and one-second timer. Each entry point (Cargar,
 * Pulsar, Tic, Cerrar) first acts on the recording, then Mostrar repaints the button and starts or
 * stops the timer to match whether the recording still has pending work. Tic and Cerrar read the
 * video name before and after acting, so videoCambiado is emitted only when it really changed.
 */
#include "devices/BotonGrabadora.h"

#include "ui/BotonColor.h"

#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>

namespace zeplar {

namespace {

constexpr int kSegundo = 1000;

} // namespace

BotonGrabadora::BotonGrabadora(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero,
                               const Sesion& sesion, ProveedorGrabadora& grabadoras, TableroGrabado tablero,
                               BotonColor& boton, QTimer& timer, std::function<void()> alRechazar)
    : grabacion_(base, textos, mensajero, sesion, grabadoras, tablero), boton_(boton),
      timer_(timer), alRechazar_(std::move(alRechazar))
{
    timer_.setInterval(kSegundo);
    boton_.setCursor(Qt::PointingHandCursor);
    connect(&timer_, &QTimer::timeout, this, &BotonGrabadora::Tic);
}

void BotonGrabadora::Cargar()
{
    grabacion_.Cargar();
    Mostrar();
}

void BotonGrabadora::Mostrar()
{
    boton_.setBackColor(ColorBotonGrabadora(grabacion_.Estado()));
    // The timer is touched only when its state differs from the recording's, so a running timer is
    // not restarted and keeps its one-second phase.
    if (grabacion_.Pendiente() != timer_.isActive())
        grabacion_.Pendiente() ? timer_.start() : timer_.stop();
}

void BotonGrabadora::Pulsar(bool combateGuardado, qint32 registro, const QString& video)
{
    grabacion_.PonerVideo(video);
    // An empty alRechazar is skipped, so a refused click then only repaints.
    if (!grabacion_.PulsarBoton(combateGuardado, registro) && alRechazar_)
        alRechazar_();
    Mostrar();
}

void BotonGrabadora::Cerrar()
{
    const QString antes = grabacion_.Video();
    // The name is read before closing so that a rename done while closing still reaches the
    // window.
    grabacion_.Cerrar();
    timer_.stop();
    AvisarVideo(antes);
}

void BotonGrabadora::Tic()
{
    if (enTic_)
        return;
    // The flag is restored on every way out of the tick, an exception included.
    const QScopedValueRollback<bool> enTic(enTic_, true);
    const QString antes = grabacion_.Video();
    grabacion_.Tic();
    Mostrar();
    AvisarVideo(antes);
}

void BotonGrabadora::AvisarVideo(const QString& antes)
{
    if (grabacion_.Video() != antes)
        emit videoCambiado(grabacion_.Video());
}

} // namespace zeplar
