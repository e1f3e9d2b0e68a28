#pragma once

#include "common/Dialecto.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace zeplar {

// Whether a server still answers while a statement of ours takes long: a
// session of its own to the same server, opened and used on a thread of its
// own, runs a trivial statement when asked. A busy server answers it at once
// (it waits for no table); a network gone silent answers nothing, and only
// this thread waits for it. How long an answer took on the open session is
// the link's round trip, measured with nothing of the server's work in it. The session logs in as the station does and stays
// open between questions, so asking often leaves no failed connection on the
// server (which counts those, and may block a host that makes too many). It is
// let go after a while without questions. A question that opened the session
// is followed by another one at once: the opening's own round trips are no
// measure of the link, the second answer is.
//
// A session whose question the network left unanswered stays on the server
// when the network dropped without closing it: what the server calls it is
// read as it opens, and once lost it waits for the station's connection to
// end it there as it opens again (TomarPerdidas), with the same checks as
// its own lost session.
class SesionSonda {
public:
    using Reloj = std::chrono::steady_clock;

    struct Destino {
        QString controlador;
        QString anfitrion;
        int puerto = 0;
        QString usuario;
        QString clave;
        std::unique_ptr<Dialecto> dialecto; // of the server's engine: reads what the server calls the session
    };

    explicit SesionSonda(Destino destino);
    ~SesionSonda();
    SesionSonda(const SesionSonda&) = delete;
    SesionSonda& operator=(const SesionSonda&) = delete;

    // Asks the server now, unless a question is under way; returns at once.
    void Preguntar();
    // Whether a question asked at desde or later was answered.
    bool Respondio(Reloj::time_point desde) const;
    // Whether an answer came at desde or later, to whichever question: the
    // link carried it then.
    bool Contesto(Reloj::time_point desde) const;
    // Whether a question asked at desde or later went unanswered.
    bool Fallo(Reloj::time_point desde) const;

    // The last round trip measured: when its question was asked (none yet:
    // the epoch) and how long the answer took.
    struct Vuelta {
        Reloj::time_point cuando{};
        std::chrono::microseconds duracion{0};
    };
    Vuelta UltimaVuelta() const;

    // The sessions lost with the network since the last call (their question
    // went unanswered and they were closed at this end only), handed over to
    // be ended on the server.
    QList<SesionServidor> TomarPerdidas();

private:
    void Trabajar();
    // One question on the session, opened first when it is not; false when
    // the server did not answer. abierta: the session was open already.
    bool Responde(bool& abierta);
    // What the server calls the session just opened; none when it cannot say.
    SesionServidor Identificar();
    void Soltar();

    const Destino destino_;
    const QString nombre_; // of the session among the program's connections
    mutable std::mutex cerrojo_;
    std::condition_variable aviso_;
    bool pedida_ = false;
    bool fin_ = false;
    Reloj::time_point respondida_{}; // when the last answered question was asked
    Reloj::time_point contestada_{}; // when its answer came
    Reloj::time_point fallida_{};    // when the last unanswered question was asked
    Vuelta vuelta_;
    SesionServidor propia_;          // the open session as the server calls it; none while closed
    QList<SesionServidor> perdidas_; // lost with the network, not handed over yet
    // The session's socket while its question or its reading runs (-1: none):
    // the end cuts it, so the thread returns at once rather than after the
    // library's timeout.
    int socket_ = -1;
    std::thread hilo_;
};

} // namespace zeplar
