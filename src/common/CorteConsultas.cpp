#include "common/CorteConsultas.h"

#include <sys/socket.h>

namespace zeplar {

CorteConsultas::CorteConsultas() : hilo_([this] { Vigilar(); }) {}

CorteConsultas::~CorteConsultas()
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        fin_ = true;
    }
    aviso_.notify_one();
    hilo_.join();
}

void CorteConsultas::Empezar(int socket, std::chrono::milliseconds limite)
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        socket_ = socket;
        hasta_ = std::chrono::steady_clock::now() + limite;
    }
    aviso_.notify_one();
}

void CorteConsultas::Terminar()
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    socket_ = -1;
}

int CorteConsultas::Cortadas() const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return cortadas_;
}

void CorteConsultas::Vigilar()
{
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    while (!fin_) {
        if (socket_ < 0) {
            aviso_.wait(bloqueo);
            continue;
        }
        if (aviso_.wait_until(bloqueo, hasta_) != std::cv_status::timeout || socket_ < 0 ||
            std::chrono::steady_clock::now() < hasta_)
            continue;
        // The socket stays open (the connection owns it): shut down, every
        // wait on it ends and the client library reports the connection lost.
        ::shutdown(socket_, SHUT_RDWR);
        socket_ = -1;
        ++cortadas_;
    }
}

} // namespace zeplar
