#pragma once

#include <QtCore/QString>

#include <memory>

namespace zeplar {

// The sounds a window plays (the scoreboards' ring-out and announcements, the
// testers' button sounds). One sound at a time: a new one stops the last. A
// file, decoder or device that cannot play is silence, never a message.
class Sonidos {
public:
    virtual ~Sonidos() = default;
    // Plays a file; an ".mp3" that cannot play falls back to the ".wav" of its name.
    virtual void Reproducir(const QString& archivo) = 0;
    virtual bool Reproduciendo() const = 0;
    virtual void Detener() = 0;
};

// Sounds through the sound device (Qt Multimedia).
std::unique_ptr<Sonidos> CrearSonidos();

// A window's sound toggle: stops the sound that plays, or else plays the file.
void AlternarSonido(Sonidos& sonidos, const QString& archivo);

// The ".wav" of a sound's name ("bell.mp3" -> "bell.wav"); the name itself for a ".wav".
QString SonidoWav(const QString& archivo);

} // namespace zeplar
