#pragma once

#include "scoreboard/RelojMarcha.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <functional>

namespace zeplar {

// The one-second step of a scoreboard. Its beats keep to whole seconds of the
// time source from the moment it is switched on: a beat that comes late is not
// followed by a short one, and a beat missed altogether is not run twice.
// Nothing outside its owner starts, stops or re-arms it, and a step never runs
// inside another (a question asked by the step itself lets the beats pass).
class Latido : public QObject {
    Q_OBJECT
public:
    static constexpr int kPeriodo = 1000; // milliseconds

    Latido(std::function<void()> paso, const FuenteTiempo& tiempo, QObject* padre = nullptr);

    // A second call while on changes nothing: the beat keeps its phase.
    void Encender();
    void Apagar();
    bool Encendido() const { return encendido_; }

    // One step now, unless a step is under way. For the rules' own tests and
    // for steps that must not wait for the next beat.
    void Latir();
    // Steps run, and beats that fell while a step was under way.
    qint64 Pasos() const { return pasos_; }
    qint64 Saltados() const { return saltados_; }

signals:
    // After every step.
    void Latio();

private:
    void Programar();
    void Vencido();

    std::function<void()> paso_;
    const FuenteTiempo& tiempo_;
    QTimer temporizador_;
    bool encendido_ = false;
    bool latiendo_ = false;
    qint64 siguiente_ = 0; // time of the next beat
    qint64 pasos_ = 0;
    qint64 saltados_ = 0;
};

} // namespace zeplar
