#pragma once

#include "common/SesionSonda.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace zeplar {

// Bounds how long one statement to a server may hold the thread that runs it.
// When the network goes silent (packets stop, nothing closes), a statement
// would wait for the client library's own timeouts, tens of seconds; a watcher
// thread shuts the connection's socket down once the statement has waited its
// limit, so the statement returns at once as a lost connection and its caller
// goes on (the connection is opened again later). Whether a write that was cut
// went in is for the caller to find out.
//
// A server that is only busy is not lost: halfway through the limit the
// watcher asks the server on a session of its own (SesionSonda); when that
// answered by the limit, the statement is given the limit again, and so on up
// to kEsperaServidorOcupado in all. A silent network answers nothing, and the
// statement is cut at its limit as before.
class CorteConsultas {
public:
    using Reloj = std::chrono::steady_clock;

    // The longest a statement to a server that answers may run on.
    static constexpr std::chrono::milliseconds kEsperaServidorOcupado{2000};

    // sonda: asks the server whether it answers; none: every statement is cut at its limit.
    explicit CorteConsultas(std::unique_ptr<SesionSonda> sonda = {});
    ~CorteConsultas();
    CorteConsultas(const CorteConsultas&) = delete;
    CorteConsultas& operator=(const CorteConsultas&) = delete;

    // A statement on that socket begins; it is cut after the limit.
    void Empezar(int socket, std::chrono::milliseconds limite);
    // The statement is over.
    void Terminar();
    // Statements cut so far.
    int Cortadas() const;
    // Statements given more time so far, their server answering.
    int Prolongadas() const;

private:
    void Vigilar();
    // The statement's limit is over: more time for a server that answered, or the cut.
    void Vencida(Reloj::time_point ahora);

    std::unique_ptr<SesionSonda> sonda_;
    mutable std::mutex cerrojo_;
    std::condition_variable aviso_;
    int socket_ = -1; // -1 while no statement runs
    std::chrono::milliseconds limite_{0};
    Reloj::time_point inicio_;
    Reloj::time_point hasta_;
    Reloj::time_point preguntar_;  // when to ask the server
    Reloj::time_point preguntado_; // when it was asked for this part of the wait; {} when not yet
    int cortadas_ = 0;
    int prolongadas_ = 0;
    bool fin_ = false;
    std::thread hilo_;
};

} // namespace zeplar
