#pragma once

#include "devices/AjustesGrabadora.h"
#include "devices/Grabadora.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QProcess;

namespace zeplar {

struct PantallaX;

// The built-in recorder: ffmpeg, started by the program for each recording,
// films the whole X display the program is shown on into a Matroska file of
// the videos folder, named "bandicam YYYY-MM-DD HH-MM-SS.mkv" after the round's
// start, so that the recording finds it as it finds an outside recorder's.
// Matroska stays playable when a recording is cut short.
//
// It counts as running from the program's start until the operator ends it
// (and again once started). A stop writes "q" to ffmpeg and does not wait:
// ffmpeg that has not ended some seconds later is asked to end, then killed.
// Pause and resume suspend and continue the process. ffmpeg dies with the
// program, even when the program is killed.
class GrabadoraFfmpeg : public QObject, public Grabadora {
    Q_OBJECT

public:
    static constexpr int kEsperaFinMs = 5000;     // after "q", before asking it to end
    static constexpr int kEsperaTerminarMs = 3000; // after asking, before killing it

    explicit GrabadoraFfmpeg(QObject* padre = nullptr);
    // A recording still running is stopped and waited for, a few seconds at most.
    ~GrabadoraFfmpeg() override;

    void Configurar(const AjustesGrabadora& ajustes) { ajustes_ = ajustes; }

    bool EnEjecucion() override { return !cerrada_; }
    bool Iniciar(const QDateTime& hora) override;
    bool Detener() override;
    bool Pausar() override;
    bool Reanudar() override;
    bool AbrirPrograma() override;
    void CerrarPrograma() override;
    QString Carpeta() const override { return ajustes_.carpeta; }

    // The file the running recording writes; empty when none runs.
    QString Archivo() const;
    // ffmpeg's arguments for a recording of the display into the file.
    static QStringList Argumentos(const PantallaX& pantalla, const QString& archivo);

private:
    bool EsEjecutable() const;
    // Asks the recording to end; it is ended by force when it does not.
    void Finalizar(QProcess* proceso);
    // What ffmpeg said before it failed.
    static QString Motivo(QProcess* proceso);

    AjustesGrabadora ajustes_;
    QPointer<QProcess> actual_;
    bool pausada_ = false;
    bool cerrada_ = false;
};

} // namespace zeplar
