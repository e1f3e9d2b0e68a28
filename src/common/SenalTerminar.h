#pragma once

#include <QtCore/QObject>

#include <functional>

class QSocketNotifier;

namespace zeplar {

// SIGTERM (another copy ending this one, or the system shutting down) as a call
// on the event loop, where the windows can close as they should. One at a time;
// the signal's default action comes back when it is destroyed.
class SenalTerminar : public QObject {
public:
    explicit SenalTerminar(std::function<void()> alTerminar, QObject* padre = nullptr);
    ~SenalTerminar() override;
    SenalTerminar(const SenalTerminar&) = delete;
    SenalTerminar& operator=(const SenalTerminar&) = delete;

private:
    static void Manejador(int senal);

    std::function<void()> alTerminar_;
    QSocketNotifier* aviso_ = nullptr;
};

} // namespace zeplar
