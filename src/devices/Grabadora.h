#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zeplar {

struct AjustesGrabadora;

// Why a recorder did not do what it was asked.
enum class FalloGrabadora {
    Ninguno,
    SinPantalla,         // not shown on an X display with the X Test extension
    ProgramaInexistente, // the path names no executable file
    NoInicia,            // the recorder program did not start
    Fallo                // the recording failed while it ran
};

// A screen recorder as the recording of bouts drives it. Each answer false
// leaves its cause in Fallo() and Detalle(); none of them waits for the
// recorder, so a bout never waits for it.
class Grabadora {
public:
    virtual ~Grabadora() = default;

    // The recorder program runs, so it can record.
    virtual bool EnEjecucion() = 0;
    // Starts a recording; the start time of the round names its file.
    virtual bool Iniciar(const QDateTime& hora) = 0;
    virtual bool Detener() = 0;
    virtual bool Pausar() = 0;
    virtual bool Reanudar() = 0;
    // Starts or ends the recorder program itself.
    virtual bool AbrirPrograma() = 0;
    virtual void CerrarPrograma() = 0;
    // The folder its videos are written into.
    virtual QString Carpeta() const = 0;

    FalloGrabadora Fallo() const { return fallo_; }
    QString Detalle() const { return detalle_; }

protected:
    // Notes the cause and answers false.
    bool Fallar(FalloGrabadora fallo, const QString& detalle = {})
    {
        fallo_ = fallo;
        detalle_ = detalle;
        return false;
    }
    void SinFallo() { Fallar(FalloGrabadora::Ninguno); }

private:
    FalloGrabadora fallo_ = FalloGrabadora::Ninguno;
    QString detalle_;
};

// No recorder configured: it never runs and does nothing.
class SinGrabadora : public Grabadora {
public:
    bool EnEjecucion() override { return false; }
    bool Iniciar(const QDateTime&) override { return false; }
    bool Detener() override { return false; }
    bool Pausar() override { return false; }
    bool Reanudar() override { return false; }
    bool AbrirPrograma() override { return false; }
    void CerrarPrograma() override {}
    QString Carpeta() const override { return {}; }
};

// Gives the recorder the station's settings name, configured with them.
class ProveedorGrabadora {
public:
    virtual ~ProveedorGrabadora() = default;
    virtual Grabadora& Para(const AjustesGrabadora& ajustes) = 0;
};

} // namespace zeplar
