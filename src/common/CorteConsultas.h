#pragma once

#include <chrono>
#include <condition_variable>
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
class CorteConsultas {
public:
    CorteConsultas();
    ~CorteConsultas();
    CorteConsultas(const CorteConsultas&) = delete;
    CorteConsultas& operator=(const CorteConsultas&) = delete;

    // A statement on that socket begins; it is cut after the limit.
    void Empezar(int socket, std::chrono::milliseconds limite);
    // The statement is over.
    void Terminar();
    // Statements cut so far.
    int Cortadas() const;

private:
    void Vigilar();

    mutable std::mutex cerrojo_;
    std::condition_variable aviso_;
    int socket_ = -1; // -1 while no statement runs
    std::chrono::steady_clock::time_point hasta_;
    int cortadas_ = 0;
    bool fin_ = false;
    std::thread hilo_;
};

} // namespace zeplar
