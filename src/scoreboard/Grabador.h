#pragma once

namespace zeplar {

// The screen recorder as a scoreboard drives it. This base is "no recorder
// configured": every call does nothing and its button stays disabled; the
// program's recording derives from it.
class Grabador {
public:
    virtual ~Grabador() = default;

    virtual bool Disponible() const { return false; }
    // Prepares the delayed stop of a recording (the end of a round, a recording
    // left running in the area, a close refused).
    virtual void DiferirFin() {}
    // Starts recording the round that starts now.
    virtual void IniciarRound() {}
    // Whether a recording is under way.
    virtual bool Grabando() const { return false; }
    // Pauses and resumes the recording (medical time).
    virtual void Pausar() {}
    virtual void Reanudar() {}
};

} // namespace zeplar
