#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QtGlobal>

namespace zeplar {

// A monotonic time source in milliseconds (tests use one they set by hand).
class FuenteTiempo {
public:
    virtual ~FuenteTiempo() = default;
    virtual qint64 Milisegundos() const = 0;
};

// The machine's monotonic clock.
class TiempoMonotono : public FuenteTiempo {
public:
    TiempoMonotono() { reloj_.start(); }
    qint64 Milisegundos() const override { return reloj_.elapsed(); }

private:
    QElapsedTimer reloj_;
};

// Running time of a clock that can be paused: what it counts is measured on the
// time source, never by counting timer ticks, so a late or lost tick costs
// nothing. A pause keeps the fraction of the running second.
class RelojMarcha {
public:
    explicit RelojMarcha(const FuenteTiempo& fuente) : fuente_(fuente) {}

    void Arrancar();
    void Detener();
    bool Corriendo() const { return corriendo_; }
    // Milliseconds run since the last Reiniciar.
    qint64 Corrido() const;
    qint64 SegundosCorridos() const { return Corrido() / 1000; }
    // Counts from zero again; with the fraction of the running second kept, the
    // next whole second comes when it would have come.
    void Reiniciar(bool conservarFraccion = false);
    // Milliseconds of running time until the next whole second.
    int HastaSiguienteSegundo() const { return int(1000 - Corrido() % 1000); }

private:
    const FuenteTiempo& fuente_;
    bool corriendo_ = false;
    qint64 acumulado_ = 0; // run before the current stretch
    qint64 desde_ = 0;     // start of the current stretch
};

} // namespace zeplar
