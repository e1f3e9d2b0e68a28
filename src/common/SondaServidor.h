#pragma once

#include <QtCore/QString>

#include <chrono>
#include <memory>

namespace zeplar {

// Whether a database server answers at its address, found out on a thread of
// its own so that no window waits for it: a TCP connection, then the server's
// first bytes (a MySQL server greets at once), each within the limit. A
// network gone silent answers nothing; opening a connection to it would hold
// its caller for the client library's whole connect timeout.
class SondaServidor {
public:
    enum class Resultado {
        Pendiente, // the probe is under way
        Responde,
        Calla,
    };

    // limite: for the connection and for the greeting each; espera: how long
    // Probar waits for the outcome before it leaves the probe running.
    SondaServidor(std::chrono::milliseconds limite, std::chrono::milliseconds espera)
        : limite_(limite), espera_(espera)
    {
    }

    // Starts a probe of that address unless one is under way, and waits for its
    // outcome at most espera: a server that answers is told at once.
    Resultado Probar(const QString& anfitrion, int puerto);
    // Whether a probe was started and its outcome not told yet.
    bool EnCurso() const { return bool(enCurso_); }
    // Forgets the probe under way, or its outcome not told yet: the next
    // Probar starts afresh. Its thread ends on its own.
    void Olvidar() { enCurso_.reset(); }

private:
    struct Estado;

    std::chrono::milliseconds limite_;
    std::chrono::milliseconds espera_;
    std::shared_ptr<Estado> enCurso_;
};

} // namespace zeplar
