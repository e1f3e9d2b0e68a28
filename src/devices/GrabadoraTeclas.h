#pragma once

#include "devices/AjustesGrabadora.h"
#include "devices/Grabadora.h"

namespace zeplar {

// An outside recorder program driven by its global hot keys: a process of this
// user whose executable is named like the settings' path runs it; each action
// is one press of its key on the X display (X Test), whatever window has the
// focus. The program itself is started detached, in its own folder, and ended
// by its name. The recorder names its own files; the recording finds them by
// their name.
class GrabadoraTeclas : public Grabadora {
public:
    void Configurar(const AjustesGrabadora& ajustes) { ajustes_ = ajustes; }

    bool EnEjecucion() override;
    bool Iniciar(const QDateTime& hora) override;
    bool Detener() override;
    bool Pausar() override;
    bool Reanudar() override;
    bool AbrirPrograma() override;
    void CerrarPrograma() override;
    QString Carpeta() const override { return ajustes_.carpeta; }

private:
    bool Pulsar(quint8 tecla);

    AjustesGrabadora ajustes_;
};

} // namespace zeplar
