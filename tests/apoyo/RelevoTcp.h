#pragma once

#include "common/BaseDatos.h"

#include <QtCore/QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zeplar::pruebas {

// A TCP relay between a station and the MySQL server, on a port of its own on
// the loopback, that the test can make misbehave the way a hall's network
// does: go silent, lose a reply, lose the server altogether, or bring every
// reply late (a slow link). It reads the client's stream as MySQL packets (three bytes of length,
// one of sequence, then the command byte) to know which command is under way.
class RelevoTcp {
public:
    // Relays to the MySQL server the connection data name ("host:port").
    explicit RelevoTcp(const DatosConexion& destino)
        : datos_(destino), destino_(destino.servidor.section(QLatin1Char(':'), 0, 0).toStdString()),
          puertoDestino_(destino.servidor.section(QLatin1Char(':'), 1, 1).toUShort())
    {
        escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        direccion.sin_port = 0;
        socklen_t largo = sizeof direccion;
        if (escucha_ < 0 || ::bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) != 0 ||
            ::listen(escucha_, 16) != 0 ||
            ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0)
            throw std::runtime_error("the relay cannot listen");
        puerto_ = ntohs(direccion.sin_port);
        hilo_ = std::thread([this] { Correr(); });
    }
    ~RelevoTcp()
    {
        fin_ = true;
        hilo_.join();
        for (Par& par : pares_)
            Cerrar(par);
        ::close(escucha_);
    }
    RelevoTcp(const RelevoTcp&) = delete;
    RelevoTcp& operator=(const RelevoTcp&) = delete;

    // The same connection data, through the relay.
    DatosConexion Datos() const
    {
        DatosConexion datos = datos_;
        datos.servidor = QString::fromStdString(destino_) + QLatin1Char(':') + QString::number(puerto_);
        return datos;
    }

    // The cual-th next command of that kind (0x03 a statement's text, 0x17 a
    // prepared statement's run) reaches the server and is carried out, but its
    // reply is lost: the relay closes both ends instead of passing it on, as
    // when the network fails between the server's commit and its answer.
    void PerderRespuestaA(quint8 comando, int cual = 1)
    {
        cual_ = cual;
        comando_ = comando;
    }
    // Where the link drops: before the command reaches the server (the relay
    // closes both ends instead of passing it on), or after the server carried
    // it out, its reply lost (as PerderRespuestaA).
    enum class Corte { Orden, Respuesta };
    // On the connection that sends the statement desde (a statement's text,
    // whole), the link drops at the cual-th command after it that the server
    // answers; the statement hasta sent on it before then lets it be. The
    // station marks so where a step of its own begins and ends: whatever else
    // its connections carry meanwhile is not counted.
    void CortarTras(const std::string& desde, const std::string& hasta, int cual, Corte corte)
    {
        const std::lock_guard<std::mutex> bloqueo(marcas_);
        desde_ = desde;
        hasta_ = hasta;
        cualTras_ = cual;
        corteTras_ = corte;
    }
    // The network goes silent: nothing passes either way and nothing is
    // closed; a new connection is taken by the system but never answered.
    // Released, what was held passes on, as a network that heals.
    void Retener(bool retener) { retenido_ = retener; }
    // The server cannot be reached: every connection through the relay is
    // closed, and a new one is closed as soon as it is taken, as when the
    // server's machine is down. Released, connections pass again.
    void Cortar(bool cortar) { cortado_ = cortar; }
    // A slow link: every reply of the server reaches the station between
    // desde and hasta late (in order); 0, 0: on time again (what is late
    // still comes when due).
    void Retrasar(std::chrono::milliseconds desde, std::chrono::milliseconds hasta)
    {
        const std::lock_guard<std::mutex> bloqueo(retraso_);
        retrasoDesde_ = desde;
        retrasoHasta_ = hasta;
    }
    // Replies, and commands on their way, lost so far.
    int Perdidas() const { return perdidas_; }
    // The commands each connection made so far that the server answers (a
    // round trip each: a statement's text, a prepared statement's
    // preparation, reset or run, a transaction's start or end), by the order
    // the connections came in.
    std::vector<int> Ordenes() const
    {
        const std::lock_guard<std::mutex> bloqueo(ordenes_);
        return ordenesPorConexion_;
    }

private:
    static constexpr int kSinComando = -1;
    static constexpr std::uint8_t kCerrarSesion = 0x01;
    static constexpr std::uint8_t kDatosLargos = 0x18;
    static constexpr std::uint8_t kCerrarSentencia = 0x19;
    static constexpr std::uint8_t kTexto = 0x03;
    // How much of a statement's text is kept to be told from the marks.
    static constexpr size_t kLargoTexto = 256;
    using Reloj = std::chrono::steady_clock;

    struct Tardio {
        Reloj::time_point cuando;
        std::vector<std::uint8_t> datos;
    };

    struct Par {
        int cliente = -1;
        int servidor = -1;
        size_t orden = 0;             // the connection's place in ordenesPorConexion_
        int faltan = 0;               // bytes of the client's packet still to come
        std::vector<std::uint8_t> cabecera; // the client's packet header read so far
        int comando = kSinComando;    // the command the client's packet under way begins, if it begins one
        bool respondida = false;      // that command gets an answer
        std::string texto;            // the start of its text, a statement's
        size_t largoTexto = 0;        // its whole length
        int tras = 0;                 // commands to go, after the mark desde, before the one the link drops at
        Corte corte = Corte::Respuesta; // where it drops
        bool cortar = false;          // the server's next bytes are the reply to lose
        bool soltar = false;          // the client's bytes just read end the command to lose on its way
        std::deque<Tardio> tardios;   // the server's bytes held back by a slow link, in order
    };

    static void Cerrar(Par& par)
    {
        if (par.cliente >= 0)
            ::close(par.cliente);
        if (par.servidor >= 0)
            ::close(par.servidor);
        par.cliente = par.servidor = -1;
    }

    static bool Enviar(int destino, const std::uint8_t* datos, ssize_t largo)
    {
        while (largo > 0) {
            const ssize_t enviados = ::send(destino, datos, size_t(largo), MSG_NOSIGNAL);
            if (enviados <= 0)
                return false;
            datos += enviados;
            largo -= enviados;
        }
        return true;
    }

    // Follows the client's packets; marks the pair when the command to lose begins.
    void Seguir(Par& par, const std::uint8_t* datos, ssize_t largo)
    {
        for (ssize_t i = 0; i < largo; ++i) {
            if (par.faltan > 0) {
                --par.faltan;
                if (par.texto.size() < kLargoTexto)
                    par.texto.push_back(char(datos[i]));
                if (par.faltan == 0)
                    Completar(par);
                continue;
            }
            par.cabecera.push_back(datos[i]);
            if (par.cabecera.size() < 5)
                continue;
            const int comando = comando_;
            if (comando != kSinComando && par.cabecera[4] == comando && --cual_ == 0) {
                comando_ = kSinComando;
                par.cortar = true;
            }
            // A command begins a packet sequence; these three get no answer.
            par.comando = par.cabecera[3] == 0 ? par.cabecera[4] : kSinComando;
            par.respondida = par.comando != kSinComando && par.comando != kCerrarSesion &&
                             par.comando != kDatosLargos && par.comando != kCerrarSentencia;
            if (par.respondida) {
                const std::lock_guard<std::mutex> bloqueo(ordenes_);
                ++ordenesPorConexion_[par.orden];
            }
            par.faltan = int(par.cabecera[0] | par.cabecera[1] << 8 | par.cabecera[2] << 16) - 1;
            par.largoTexto = size_t(std::max(par.faltan, 0));
            par.texto.clear();
            par.cabecera.clear();
            if (par.faltan <= 0)
                Completar(par);
        }
    }

    // The client's packet is whole: the marks of CortarTras, and the command
    // the link drops at after them.
    void Completar(Par& par)
    {
        if (par.comando == kSinComando)
            return;
        const std::lock_guard<std::mutex> bloqueo(marcas_);
        const bool texto = par.comando == kTexto && par.texto.size() == par.largoTexto;
        if (texto && !desde_.empty() && par.texto == desde_) {
            par.tras = cualTras_;
            par.corte = corteTras_;
            desde_.clear();
            return;
        }
        if (par.tras == 0)
            return;
        if (texto && par.texto == hasta_)
            par.tras = 0;
        else if (par.respondida && --par.tras == 0)
            (par.corte == Corte::Orden ? par.soltar : par.cortar) = true;
    }

    // When bytes the server sends now reach the station.
    Reloj::time_point Llegada(const Par& par)
    {
        std::chrono::milliseconds desde, hasta;
        {
            const std::lock_guard<std::mutex> bloqueo(retraso_);
            desde = retrasoDesde_;
            hasta = retrasoHasta_;
        }
        Reloj::time_point cuando = Reloj::now();
        if (hasta.count() > 0)
            cuando += std::chrono::milliseconds(std::uniform_int_distribution<long>(desde.count(), hasta.count())(azar_));
        // A link keeps the order of what it carries.
        return par.tardios.empty() ? cuando : std::max(cuando, par.tardios.back().cuando);
    }

    // Passes on the late bytes that are due.
    void Entregar()
    {
        const Reloj::time_point ahora = Reloj::now();
        for (Par& par : pares_) {
            while (par.cliente >= 0 && !par.tardios.empty() && par.tardios.front().cuando <= ahora) {
                const std::vector<std::uint8_t>& datos = par.tardios.front().datos;
                if (!Enviar(par.cliente, datos.data(), ssize_t(datos.size())))
                    Cerrar(par);
                else
                    par.tardios.pop_front();
            }
        }
    }

    // How long the next wait for traffic may last: until the first late bytes are due.
    int Espera() const
    {
        int espera = 50;
        const Reloj::time_point ahora = Reloj::now();
        for (const Par& par : pares_)
            if (par.cliente >= 0 && !par.tardios.empty())
                espera = std::min<int>(
                    espera,
                    int(std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(par.tardios.front().cuando - ahora)
                                              .count())));
        return espera;
    }

    void Aceptar()
    {
        Par par;
        par.cliente = ::accept(escucha_, nullptr, nullptr);
        par.servidor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_port = htons(puertoDestino_);
        ::inet_pton(AF_INET, destino_.c_str(), &direccion.sin_addr);
        if (par.cliente < 0 || par.servidor < 0 ||
            ::connect(par.servidor, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) != 0) {
            Cerrar(par);
            return;
        }
        // A hop of the network, not a sender of its own: what comes in goes
        // out at once (held back for an acknowledgement, a command that
        // follows one without a reply would wait for the peer's delayed one).
        const int sinDemora = 1;
        for (const int extremo : {par.cliente, par.servidor})
            ::setsockopt(extremo, IPPROTO_TCP, TCP_NODELAY, &sinDemora, sizeof sinDemora);
        {
            const std::lock_guard<std::mutex> bloqueo(ordenes_);
            par.orden = ordenesPorConexion_.size();
            ordenesPorConexion_.push_back(0);
        }
        pares_.push_back(par);
    }

    void Correr()
    {
        std::uint8_t bufer[65536];
        while (!fin_) {
            if (retenido_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (cortado_) {
                for (Par& par : pares_)
                    Cerrar(par);
                pares_.clear();
            }
            std::vector<pollfd> vigilados{{escucha_, POLLIN, 0}};
            for (const Par& par : pares_) {
                vigilados.push_back({par.cliente, POLLIN, 0});
                vigilados.push_back({par.servidor, POLLIN, 0});
            }
            if (::poll(vigilados.data(), vigilados.size(), Espera()) <= 0) {
                Entregar();
                continue;
            }
            for (size_t i = 0; i < pares_.size(); ++i) {
                Par& par = pares_[i];
                const short desdeCliente = vigilados[1 + 2 * i].revents;
                const short desdeServidor = vigilados[2 + 2 * i].revents;
                if (desdeCliente) {
                    const ssize_t leidos = ::recv(par.cliente, bufer, sizeof bufer, 0);
                    if (leidos > 0)
                        Seguir(par, bufer, leidos);
                    if (par.soltar) {
                        ++perdidas_;
                        Cerrar(par);
                        continue;
                    }
                    if (leidos <= 0 || !Enviar(par.servidor, bufer, leidos)) {
                        Cerrar(par);
                        continue;
                    }
                }
                if (desdeServidor) {
                    const ssize_t leidos = ::recv(par.servidor, bufer, sizeof bufer, 0);
                    if (leidos <= 0 || par.cortar) {
                        perdidas_ += par.cortar ? 1 : 0;
                        Cerrar(par);
                        continue;
                    }
                    const Reloj::time_point cuando = Llegada(par);
                    if (cuando > Reloj::now() || !par.tardios.empty())
                        par.tardios.push_back({cuando, std::vector<std::uint8_t>(bufer, bufer + leidos)});
                    else if (!Enviar(par.cliente, bufer, leidos))
                        Cerrar(par);
                }
            }
            Entregar();
            std::erase_if(pares_, [](const Par& par) { return par.cliente < 0; });
            if ((vigilados[0].revents & POLLIN) && cortado_)
                ::close(::accept(escucha_, nullptr, nullptr));
            else if (vigilados[0].revents & POLLIN)
                Aceptar();
        }
    }

    DatosConexion datos_;
    std::string destino_;
    quint16 puertoDestino_;
    int escucha_ = -1;
    quint16 puerto_ = 0;
    std::thread hilo_;
    std::atomic<bool> fin_ = false;
    std::atomic<bool> retenido_ = false;
    std::atomic<bool> cortado_ = false;
    std::atomic<int> comando_ = kSinComando;
    std::atomic<int> cual_ = 0;
    std::atomic<int> perdidas_ = 0;
    std::vector<Par> pares_;
    std::mutex retraso_;
    std::mutex marcas_;
    std::string desde_;
    std::string hasta_;
    int cualTras_ = 0;
    Corte corteTras_ = Corte::Respuesta;
    mutable std::mutex ordenes_;
    std::vector<int> ordenesPorConexion_;
    std::chrono::milliseconds retrasoDesde_{0};
    std::chrono::milliseconds retrasoHasta_{0};
    std::mt19937 azar_{20261215};
};

} // namespace zeplar::pruebas
