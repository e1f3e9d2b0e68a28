#include "common/SondaServidor.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zeplar {

// Shared with the probing thread, which may outlive the probe's owner.
struct SondaServidor::Estado {
    std::mutex cerrojo;
    std::condition_variable fin;
    bool terminada = false;
    bool responde = false;
};

namespace {

// Waits for the socket to be ready for what is asked, within the limit.
bool Esperar(int socket, short eventos, std::chrono::milliseconds limite)
{
    pollfd vigilado{socket, eventos, 0};
    return ::poll(&vigilado, 1, int(limite.count())) == 1 && (vigilado.revents & eventos);
}

bool Responde(const std::string& anfitrion, const std::string& puerto, std::chrono::milliseconds limite)
{
    addrinfo pedido{};
    pedido.ai_family = AF_UNSPEC;
    pedido.ai_socktype = SOCK_STREAM;
    addrinfo* direcciones = nullptr;
    if (::getaddrinfo(anfitrion.c_str(), puerto.c_str(), &pedido, &direcciones) != 0)
        return false;
    bool responde = false;
    for (addrinfo* d = direcciones; d && !responde; d = d->ai_next) {
        const int s = ::socket(d->ai_family, d->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, d->ai_protocol);
        if (s < 0)
            continue;
        int error = 0;
        socklen_t largo = sizeof error;
        const bool conectado = (::connect(s, d->ai_addr, d->ai_addrlen) == 0 || errno == EINPROGRESS) &&
                               Esperar(s, POLLOUT, limite) &&
                               ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &largo) == 0 && error == 0;
        char saludo = 0;
        responde = conectado && Esperar(s, POLLIN, limite) && ::recv(s, &saludo, 1, 0) == 1;
        ::close(s);
    }
    ::freeaddrinfo(direcciones);
    return responde;
}

} // namespace

SondaServidor::Resultado SondaServidor::Probar(const QString& anfitrion, int puerto)
{
    if (!enCurso_) {
        enCurso_ = std::make_shared<Estado>();
        std::thread([estado = enCurso_, anfitrion = anfitrion.toStdString(), puerto = std::to_string(puerto),
                     limite = limite_] {
            const bool responde = Responde(anfitrion, puerto, limite);
            const std::lock_guard<std::mutex> bloqueo(estado->cerrojo);
            estado->responde = responde;
            estado->terminada = true;
            estado->fin.notify_all();
        }).detach();
    }
    std::unique_lock<std::mutex> bloqueo(enCurso_->cerrojo);
    if (!enCurso_->fin.wait_for(bloqueo, espera_, [this] { return enCurso_->terminada; }))
        return Resultado::Pendiente;
    const bool responde = enCurso_->responde;
    bloqueo.unlock();
    enCurso_.reset();
    return responde ? Resultado::Responde : Resultado::Calla;
}

} // namespace zeplar
