/*
 * Turns SIGTERM into an event-loop call through a socket pair: the handler writes a byte to one
 * end, and a QSocketNotifier on the other end reads it and runs the callback. The pair is held at
 * file level, so only one instance can use it at a time.
 */
#include "common/SenalTerminar.h"

#include <QtCore/QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zeplar {

namespace {

// The handler may only write: the byte wakes the event loop.
int extremos[2] = {-1, -1};

} // namespace

void SenalTerminar::Manejador(int)
{
    const char byte = 1;
    // Only write is called here, because Qt and the callback must not run inside a signal handler.
    [[maybe_unused]] const ssize_t escrito = ::write(extremos[0], &byte, 1);
}

SenalTerminar::SenalTerminar(std::function<void()> alTerminar, QObject* padre)
    : QObject(padre), alTerminar_(std::move(alTerminar))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, extremos) != 0)
        return; // without the pair the signal keeps its default action
    aviso_ = new QSocketNotifier(extremos[1], QSocketNotifier::Read, this);
    connect(aviso_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t leido = ::read(extremos[1], &byte, 1);
        if (alTerminar_)
            alTerminar_();
    });
    struct sigaction accion {};
    accion.sa_handler = &SenalTerminar::Manejador;
    sigemptyset(&accion.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    accion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &accion, nullptr);
}

SenalTerminar::~SenalTerminar()
{
    if (!aviso_)
        return;
    // The default action comes back before the pair is closed, so a later signal never writes to a
    // closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    delete aviso_;
    for (int& extremo : extremos) {
        ::close(extremo);
        extremo = -1;
    }
}

} // namespace zeplar
