#pragma once

#include "common/SesionSonda.h"

#include <algorithm>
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
// A server that is only busy is not lost: as each statement starts (and again
// halfway through its limit, unanswered till then) the watcher asks the server
// on a session of its own (SesionSonda); when that answered by the limit, the
// statement is given the limit again, and so on up to kEsperaServidorOcupado
// in all. A silent network answers nothing, and the statement is cut at its
// limit as before.
//
// A slow link is not a silent one: when every answer comes late (a loaded
// wireless network, a VPN), a statement needs that long at the least, and so
// does the server's answer to the question. Each statement's limit is the one
// asked for plus kVueltas times the link's round trip, as measured lately by
// the question's answers alone: a statement's own time holds the server's
// work (a row lock, a slow commit), which is no round trip of the link, so a
// busy server never widens the limits and a silent network met after it is
// cut at the limit asked for. On a quick network the round trip is nothing
// and the limit stays the one asked for.
//
// A statement cut is followed by a question: on a link that only turned slow
// an answer comes after the cut, and the connection may be opened again at
// once (RespondeTrasCorte).
class CorteConsultas {
public:
    using Reloj = std::chrono::steady_clock;

    // The longest a statement to a server that answers may run on.
    static constexpr std::chrono::milliseconds kEsperaServidorOcupado{2000};
    // Round trips added to a statement's limit: one for a statement prepared
    // and run in one go, one for the question's answer, one for the link's
    // jitter.
    static constexpr int kVueltas = 3;
    // The question's answers the link's round trip is taken from (the longest of them).
    static constexpr int kMuestras = 4;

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
    // The link's round trip as lately measured.
    std::chrono::microseconds Vuelta() const;
    // Asks the server now, without waiting for its answer: the link's round
    // trip is measured afresh before the next statement, and the question's
    // session is kept open.
    void Sondear();
    // Until the link's round trip has been measured once (the question's
    // session opening takes several), waits for it, at most limite, unless
    // the question goes unanswered meanwhile. Whether it is measured.
    bool EsperarMedida(std::chrono::milliseconds limite);
    // Whether an answer to the question came since the last statement was
    // cut (to the question asked as it started, late, or to the one asked at
    // the cut): the link is slow, not silent, and the connection may be
    // opened again at once.
    bool RespondeTrasCorte() const;
    // Whether the last statement was cut and the server, asked since, has
    // neither answered nor gone unanswered yet: a link that only turned slow
    // cannot be told from a silent one until it does.
    bool SinRespuestaTrasCorte() const;
    // The probe's sessions lost with the network, taken to be ended on the
    // server (SesionSonda::TomarPerdidas).
    QList<SesionServidor> TomarSesionesPerdidas();

private:
    void Vigilar();
    // The statement's limit is over: more time for a server that answered, or the cut.
    void Vencida(Reloj::time_point ahora);
    // The question's round trip measured at cuando; one older than the newest is passed over.
    void Medir(Reloj::time_point cuando, std::chrono::microseconds duracion);
    std::chrono::microseconds VueltaMedida() const;

    std::unique_ptr<SesionSonda> sonda_;
    mutable std::mutex cerrojo_;
    std::condition_variable aviso_;
    int socket_ = -1; // -1 while no statement runs
    std::chrono::milliseconds limite_{0};
    Reloj::time_point inicio_;
    Reloj::time_point hasta_;
    Reloj::time_point preguntar_;  // when to ask the server
    Reloj::time_point preguntado_; // when it was asked for this part of the wait; {} when not yet
    std::chrono::microseconds muestras_[kMuestras]{}; // the question's last round trips, as a ring
    int proximaMuestra_ = 0;
    Reloj::time_point medida_{}; // when the newest of them was measured
    Reloj::time_point desde_{};  // an answer to a question asked since then gives more time
    Reloj::time_point corte_{};  // when the last statement was cut
    int cortadas_ = 0;
    int prolongadas_ = 0;
    bool fin_ = false;
    std::thread hilo_;
};

} // namespace zeplar
