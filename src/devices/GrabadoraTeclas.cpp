/*
 * Drives an outside recorder through its hot keys. It counts as running when a process of the
 * configured program's name exists. Each recording action is one press of the key stored in the
 * settings, and the program is started detached and ended by its name.
 */
#include "devices/GrabadoraTeclas.h"

#include "common/Procesos.h"
#include "common/ProgramaGrabadora.h"
#include "common/Teclas.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

namespace zeplar {

bool GrabadoraTeclas::EnEjecucion()
{
    return ProcesoEnEjecucion(NombreProgramaGrabadora(ajustes_.programa));
}

// The start time is ignored; the outside program names its own file.
bool GrabadoraTeclas::Iniciar(const QDateTime&)
{
    return Pulsar(ajustes_.teclaIniciar);
}

bool GrabadoraTeclas::Detener()
{
    return Pulsar(ajustes_.teclaDetener);
}

bool GrabadoraTeclas::Pausar()
{
    return Pulsar(ajustes_.teclaPausar);
}

bool GrabadoraTeclas::Reanudar()
{
    return Pulsar(ajustes_.teclaReanudar);
}

bool GrabadoraTeclas::AbrirPrograma()
{
    const QFileInfo programa(ajustes_.programa.trimmed());
    if (!programa.isFile() || !programa.isExecutable())
        return Fallar(FalloGrabadora::ProgramaInexistente, ajustes_.programa);
    // The program starts in its own folder and keeps running after this program exits.
    if (!QProcess::startDetached(programa.absoluteFilePath(), {}, programa.absolutePath()))
        return Fallar(FalloGrabadora::NoInicia, ajustes_.programa);
    SinFallo();
    return true;
}

void GrabadoraTeclas::CerrarPrograma()
{
    TerminarProceso(NombreProgramaGrabadora(ajustes_.programa));
}

bool GrabadoraTeclas::Pulsar(quint8 tecla)
{
    // Any failed key press is reported as SinPantalla, with no detail.
    if (!PulsarTecla(tecla))
        return Fallar(FalloGrabadora::SinPantalla);
    SinFallo();
    return true;
}

} // namespace zeplar
