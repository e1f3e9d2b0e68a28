/*
 * Counts down a wait using a RelojMarcha for the elapsed time, plus restante_ and contados_. Tic
 * takes one second off for each whole second the clock reports beyond those already counted.
 * Llegar rings, stops the clock and offers close. Pulsar moves boton_ through start, stop,
 * continue and close.
 */
#include "combat/CuentaEspera.h"

#include "combat/RelojLucha.h"
#include "ui/Sonidos.h"

namespace zeplar {

CuentaEspera::CuentaEspera(const FuenteTiempo& tiempo, Sonidos& sonidos, const DatosEspera& datos)
    : sonidos_(sonidos), datos_(datos), marcha_(tiempo)
{
    Poner(datos_.min, datos_.seg);
}

void CuentaEspera::Poner(qint16 min, qint16 seg)
{
    // A negative total clamps to 0, so 1 min 30 s gives 90. contados_ restarts with the clock so
    // that elapsed seconds line up again.
    restante_ = qMax(0, min * 60 + seg);
    marcha_.Reiniciar();
    contados_ = 0;
}

QString CuentaEspera::Reloj() const
{
    return TextoReloj(restante_);
}

void CuentaEspera::Arrancar()
{
    marcha_.Arrancar();
    boton_ = Boton::Detener;
}

bool CuentaEspera::Pulsar()
{
    switch (boton_) {
    case Boton::Iniciar:
    case Boton::Continuar: Arrancar(); return false;
    case Boton::Detener:
        // Seconds already run are counted before the clock stops, so they are not lost.
        Tic();
        marcha_.Detener();
        boton_ = Boton::Continuar;
        return false;
    case Boton::Cerrar: break;
    }
    // Only the close state asks the window to close.
    return true;
}

void CuentaEspera::Terminar()
{
    restante_ = 0;
    Llegar();
}

void CuentaEspera::Reiniciar()
{
    // Read before Poner resets the clock, so that a count that was running resumes afterwards.
    const bool contando = marcha_.Corriendo();
    Poner(datos_.minReset, datos_.segReset);
    // Medical time waits for the operator to continue after a reset.
    if (datos_.modo == QLatin1String("tiempomedico") && boton_ != Boton::Cerrar) {
        marcha_.Detener();
        boton_ = Boton::Continuar;
    } else if (contando) {
        marcha_.Arrancar();
    }
}

bool CuentaEspera::Tic()
{
    bool conto = false;
    // For example, with 3 seconds run, contados_ 1 and 5 left, the wait drops to 3 left and
    // contados_ becomes 3. It never drops below zero.
    for (const qint64 corridos = marcha_.SegundosCorridos(); contados_ < corridos && marcha_.Corriendo(); ++contados_) {
        if (restante_ == 0)
            break;
        --restante_;
        conto = true;
        // Llegar stops the clock, and that ends the loop through its Corriendo check.
        if (restante_ == 0)
            Llegar();
    }
    return conto;
}

void CuentaEspera::Llegar()
{
    Campana();
    marcha_.Detener();
    boton_ = Boton::Cerrar;
}

void CuentaEspera::Campana()
{
    AlternarSonido(sonidos_, datos_.sonido);
}

} // namespace zeplar
