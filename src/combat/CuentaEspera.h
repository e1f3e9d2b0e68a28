#pragma once

#include "combat/EsperaLucha.h"
#include "scoreboard/RelojMarcha.h"

namespace zeplar {

class Sonidos;

// The countdown of a wait (medical time, a rest) without its window: counts
// whole seconds of running time down to zero, rings the bell there, and knows
// what its start button offers. The time left never counts timer ticks.
class CuentaEspera {
public:
    // What the start button offers: start, stop (counting), continue (paused), close (over).
    enum class Boton { Iniciar, Detener, Continuar, Cerrar };

    CuentaEspera(const FuenteTiempo& tiempo, Sonidos& sonidos, const DatosEspera& datos);

    // Counting at once, as the scoreboard opens it.
    void Arrancar();
    // A click on the start button; true when it asks the window to close.
    bool Pulsar();
    // The right button on it: the wait ends at once.
    void Terminar();
    // The reset button: the mode's reset time again.
    void Reiniciar();
    // The seconds due; true when a second was counted (the extended display shows the wait).
    bool Tic();
    // The bell: stops a sound that plays, or rings.
    void Campana();

    bool Contando() const { return marcha_.Corriendo(); }
    Boton boton() const { return boton_; }
    qint32 Restante() const { return restante_; }
    QString Reloj() const;
    int HastaSiguienteSegundo() const { return marcha_.HastaSiguienteSegundo(); }
    const DatosEspera& datos() const { return datos_; }

private:
    void Poner(qint16 min, qint16 seg);
    void Llegar();

    Sonidos& sonidos_;
    DatosEspera datos_;
    RelojMarcha marcha_;
    Boton boton_ = Boton::Iniciar;
    qint32 restante_ = 0;
    qint64 contados_ = 0;
};

} // namespace zeplar
