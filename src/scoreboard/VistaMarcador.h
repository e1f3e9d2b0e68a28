#pragma once

namespace zeplar {

// What a scoreboard's engine asks of the window that shows it.
class VistaMarcador {
public:
    virtual ~VistaMarcador() = default;
    // Shows the state as it stands.
    virtual void Refrescar() = 0;
    // The idle time is over and no bout runs: the window closes itself.
    virtual void CerrarPorInactividad() = 0;
    virtual void Pitar() = 0;
};

} // namespace zeplar
