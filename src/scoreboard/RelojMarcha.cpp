/*
 * Keeps running time as closed stretches plus the open one, read from the time source on each
 * query.
 */
#include "scoreboard/RelojMarcha.h"

namespace zeplar {

void RelojMarcha::Arrancar()
{
    if (corriendo_)
        return;
    desde_ = fuente_.Milisegundos();
    corriendo_ = true;
}

void RelojMarcha::Detener()
{
    if (!corriendo_)
        return;
    acumulado_ += fuente_.Milisegundos() - desde_;
    corriendo_ = false;
}

qint64 RelojMarcha::Corrido() const
{
    return acumulado_ + (corriendo_ ? fuente_.Milisegundos() - desde_ : 0);
}

void RelojMarcha::Reiniciar(bool conservarFraccion)
{
    // Example: at 2350 ms run, keeping the fraction leaves 350, so the next whole second comes 650
    // ms later.
    acumulado_ = conservarFraccion ? Corrido() % 1000 : 0;
    // The open stretch starts anew, or its time before the reset would count twice.
    if (corriendo_)
        desde_ = fuente_.Milisegundos();
}

} // namespace zeplar
