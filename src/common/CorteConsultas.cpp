/*
 * Runs a watcher thread that cuts a server statement by shutting its socket down once its deadline
 * passes, unless the probe shows the server still answering. Empezar arms the watch under cerrojo_
 * and wakes the thread, and Terminar disarms it. Vigilar sleeps until the halfway question or the
 * deadline, then hands an expired deadline to Vencida. The probe's round trips fill a four-slot
 * ring, and its largest entry widens each new limit.
 */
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
        // fin_ is set under the lock. Vigilar tests it while holding that lock, so it cannot miss
        // the notify between its test and its wait.
        fin_ = true;
    }
    aviso_.notify_one();
    hilo_.join();
}

void CorteConsultas::Empezar(int socket, std::chrono::milliseconds limite)
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        if (sonda_) {
            const SesionSonda::Vuelta vuelta = sonda_->UltimaVuelta();
            Medir(vuelta.cuando, vuelta.duracion);
        }
        socket_ = socket;
        // Example: asking 500 ms with a largest sample of 40 ms gives 500 + 120 = 620 ms, with the
        // halfway question at 310 ms. Before any answer the samples are zero, so the limit is the
        // one asked.
        limite_ = limite + std::chrono::ceil<std::chrono::milliseconds>(kVueltas * VueltaMedida());
        inicio_ = Reloj::now();
        hasta_ = inicio_ + limite_;
        preguntar_ = inicio_ + limite_ / 2;
        preguntado_ = {};
        desde_ = inicio_;
        // Asked as the statement starts: a link that has just turned slow
        // answers within the limit all the same when its answers come less
        // than the limit late.
        if (sonda_)
            sonda_->Preguntar();
    }
    aviso_.notify_one();
}

void CorteConsultas::Terminar()
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    // There is no notify here. The watcher wakes at its next deadline, finds no socket and goes
    // back to waiting.
    socket_ = -1;
}

void CorteConsultas::Medir(Reloj::time_point cuando, std::chrono::microseconds duracion)
{
    // Empezar and Vuelta read the same last answer again and again; the time check keeps that one
    // answer from filling several slots.
    if (cuando == Reloj::time_point{} || cuando <= medida_)
        return;
    medida_ = cuando;
    muestras_[proximaMuestra_] = duracion;
    proximaMuestra_ = (proximaMuestra_ + 1) % kMuestras;
}

std::chrono::microseconds CorteConsultas::VueltaMedida() const
{
    return *std::max_element(std::begin(muestras_), std::end(muestras_));
}

std::chrono::microseconds CorteConsultas::Vuelta() const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    if (sonda_) {
        // The question's answer may have come after its statement was cut.
        const SesionSonda::Vuelta vuelta = sonda_->UltimaVuelta();
        if (vuelta.cuando > medida_)
            return std::max(VueltaMedida(), vuelta.duracion);
    }
    return VueltaMedida();
}

void CorteConsultas::Sondear()
{
    if (sonda_)
        sonda_->Preguntar();
}

bool CorteConsultas::EsperarMedida(std::chrono::milliseconds limite)
{
    if (!sonda_)
        return false;
    const Reloj::time_point desde = Reloj::now();
    const auto medida = [this] {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        return medida_ != Reloj::time_point{} || sonda_->UltimaVuelta().cuando != Reloj::time_point{};
    };
    if (medida())
        return true;
    sonda_->Preguntar();
    while (!medida()) {
        if (Reloj::now() >= desde + limite || sonda_->Fallo(desde))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool CorteConsultas::RespondeTrasCorte() const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return sonda_ && corte_ != Reloj::time_point{} && sonda_->Contesto(corte_);
}

bool CorteConsultas::SinRespuestaTrasCorte() const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return sonda_ && corte_ != Reloj::time_point{} && !sonda_->Contesto(corte_) && !sonda_->Fallo(corte_);
}

QList<SesionServidor> CorteConsultas::TomarSesionesPerdidas()
{
    return sonda_ ? sonda_->TomarPerdidas() : QList<SesionServidor>();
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
        // A notify from a new Empezar or from the destructor, or a spurious wake, sends the loop
        // back to the top to re-read the state. Deadlines moved meanwhile are therefore honoured.
        if (aviso_.wait_until(bloqueo, proximo) != std::cv_status::timeout || socket_ < 0)
            continue;
        const Reloj::time_point ahora = Reloj::now();
        if (porPreguntar && ahora >= preguntar_) {
            preguntado_ = ahora;
            if (!sonda_->Respondio(desde_))
                sonda_->Preguntar();
            continue;
        }
        if (ahora >= hasta_)
            Vencida(ahora);
    }
}

void CorteConsultas::Vencida(Reloj::time_point ahora)
{
    // Example with limite_ 620 ms: the cap is inicio_ + 2000 ms. With answers coming, the
    // deadlines at 620 and 1240 ms are extended to 1240 and 1860 ms. At 1860 the next deadline,
    // 2480, passes the cap, so the statement is cut.
    if (sonda_ && sonda_->Respondio(desde_) &&
        ahora + limite_ <= inicio_ + std::max<std::chrono::milliseconds>(kEsperaServidorOcupado, 2 * limite_)) {
        desde_ = ahora;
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
    corte_ = ahora;
    // Asked again after the cut: by the next try to open the connection, a
    // link that only turned slow has answered (RespondeTrasCorte).
    if (sonda_)
        sonda_->Preguntar();
}

} // namespace zeplar
