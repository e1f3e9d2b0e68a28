#include "common/CorteConsultas.h"

#include <sys/socket.h>

namespace zeplar {

CorteConsultas::CorteConsultas(std::unique_ptr<SesionSonda> sonda)
    : sonda_(std::move(sonda)), hilo_([this] { Vigilar(); })
{
}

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
        limite_ = limite;
        inicio_ = Reloj::now();
        hasta_ = inicio_ + limite;
        preguntar_ = inicio_ + limite / 2;
        preguntado_ = {};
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

int CorteConsultas::Prolongadas() const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return prolongadas_;
}

void CorteConsultas::Vigilar()
{
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    while (!fin_) {
        if (socket_ < 0) {
            aviso_.wait(bloqueo);
            continue;
        }
        const bool porPreguntar = sonda_ && preguntado_ == Reloj::time_point{};
        const Reloj::time_point proximo = porPreguntar ? std::min(preguntar_, hasta_) : hasta_;
        if (aviso_.wait_until(bloqueo, proximo) != std::cv_status::timeout || socket_ < 0)
            continue;
        const Reloj::time_point ahora = Reloj::now();
        if (porPreguntar && ahora >= preguntar_) {
            preguntado_ = ahora;
            sonda_->Preguntar();
            continue;
        }
        if (ahora >= hasta_)
            Vencida(ahora);
    }
}

void CorteConsultas::Vencida(Reloj::time_point ahora)
{
    if (sonda_ && preguntado_ != Reloj::time_point{} && sonda_->Respondio(preguntado_) &&
        ahora + limite_ <= inicio_ + kEsperaServidorOcupado) {
        hasta_ = ahora + limite_;
        preguntar_ = ahora + limite_ / 2;
        preguntado_ = {};
        ++prolongadas_;
        return;
    }
    // The socket stays open (the connection owns it): shut down, every wait on
    // it ends and the client library reports the connection lost.
    ::shutdown(socket_, SHUT_RDWR);
    socket_ = -1;
    ++cortadas_;
}

} // namespace zeplar
