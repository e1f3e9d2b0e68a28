#pragma once

#include "scoreboard/Grabador.h"

#include <QtCore/QString>

namespace zeplar {

class Grabacion;
struct RondaGrabada;

// The screen recording of a scoreboard's rounds: the scoreboard's recorder
// calls reach the program's recording with the bout and round the scoreboard
// is at (Ronda(), given by each scoreboard), and the bout's video path follows
// the recording.
class GrabacionMarcador : public Grabador {
public:
    // video is the scoreboard's path of the bout's video.
    GrabacionMarcador(Grabacion& grabacion, QString& video) : grabacion_(grabacion), video_(video) {}

    bool Disponible() const override { return true; }
    void DiferirFin() override;
    void IniciarRound() override;
    // A round is being filmed.
    bool Grabando() const override;
    void Pausar() override;
    void Reanudar() override;

protected:
    virtual RondaGrabada Ronda() const = 0;
    // The round starting is a new bout's: the last bout's video is not its own.
    virtual bool CombateNuevo() const { return false; }

private:
    Grabacion& grabacion_;
    QString& video_;
};

} // namespace zeplar
