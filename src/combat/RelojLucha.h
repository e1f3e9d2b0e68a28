#pragma once

#include "scoreboard/RelojMarcha.h"

#include <QtCore/QString>
#include <functional>

namespace zeplar {

class FuenteTextos;
class Sonidos;
struct EstadoLucha;

// "mm:ss" of a clock value in whole seconds (the hours are not shown).
QString TextoReloj(qint32 segundos);
// "mm:ss" of minutes and seconds, each of two digits at least.
QString TextoMinutosSegundos(qint16 minutos, qint16 segundos);
// Seconds of a "mm:ss" text (or of the "mm:ss" end of an "hh:mm:ss" one); 0 when unreadable.
qint32 SegundosDeTexto(const QString& texto);

// The round clock of the combat scoreboard: counts the round down from its
// preset or up from zero, announces the last seconds, sounds the end. What it
// shows is the value it was set to less (or plus) the whole seconds of running
// time since, so a late timer never loses a second: each second passed runs the
// tick's steps once. It writes Cronometro and Reloj of the state.
class RelojLucha {
public:
    // Shows a temporary message for some seconds.
    using Aviso = std::function<void(const QString& texto, qint16 segundos)>;

    RelojLucha(EstadoLucha& estado, const FuenteTiempo& fuente, Sonidos& sonidos, const FuenteTextos& textos,
               Aviso aviso);

    void Arrancar();
    void Detener();
    bool Corriendo() const { return marcha_.Corriendo(); }
    // Sets the value shown; with the fraction kept, the next second falls when it
    // would have fallen (a jump or a setting while the round runs).
    void Poner(qint32 segundos, bool conservarFraccion = false);
    // Runs the steps of every whole second of running time not counted yet;
    // returns how many.
    int Tic();
    // Milliseconds until the next second is due.
    int HastaSiguienteSegundo() const { return marcha_.HastaSiguienteSegundo(); }

private:
    void Segundo();
    void AlternarFin();

    EstadoLucha& e_;
    Sonidos& sonidos_;
    const FuenteTextos& textos_;
    Aviso aviso_;
    RelojMarcha marcha_;
    qint64 contados_ = 0; // seconds of running time whose steps ran
};

} // namespace zeplar
