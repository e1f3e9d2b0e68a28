/*
 * Runs the step from a single-shot precise timer that is re-armed after each beat against an
 * absolute schedule (siguiente_), so late beats do not push the later ones back.
 */
#include "scoreboard/Latido.h"

namespace zeplar {

Latido::Latido(std::function<void()> paso, const FuenteTiempo& tiempo, QObject* padre)
    : QObject(padre), paso_(std::move(paso)), tiempo_(tiempo)
{
    temporizador_.setSingleShot(true);
    temporizador_.setTimerType(Qt::PreciseTimer);
    connect(&temporizador_, &QTimer::timeout, this, &Latido::Vencido);
}

void Latido::Encender()
{
    if (encendido_)
        return;
    encendido_ = true;
    siguiente_ = tiempo_.Milisegundos() + kPeriodo;
    Programar();
}

void Latido::Apagar()
{
    encendido_ = false;
    temporizador_.stop();
}

void Latido::Programar()
{
    const qint64 ahora = tiempo_.Milisegundos();
    // Beats that have already passed are not made up: the next one is the next due.
    if (siguiente_ <= ahora)
        siguiente_ += ((ahora - siguiente_) / kPeriodo + 1) * kPeriodo;
    temporizador_.start(int(siguiente_ - ahora));
}

void Latido::Vencido()
{
    if (!encendido_)
        return;
    Latir();
    // The step may have switched the beat off, and then it is not re-armed.
    if (encendido_)
        Programar();
}

void Latido::Latir()
{
    if (latiendo_) {
        ++saltados_;
        return;
    }
    latiendo_ = true;
    // Clears latiendo_ however the step ends, even if paso_ throws.
    struct Fin {
        bool& marca;
        ~Fin() { marca = false; }
    } fin{latiendo_};
    ++pasos_;
    paso_();
    emit Latio();
}

} // namespace zeplar
