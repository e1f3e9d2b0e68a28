#include "ui/Sonidos.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QSoundEffect>

namespace zeplar {

namespace {

bool EsWav(const QString& archivo)
{
    return archivo.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
}

// Short WAV sounds through a sound effect (it starts at once); other files
// through a media player, which falls back to the WAV of the name when it
// cannot play them.
class SonidosQt : public Sonidos {
public:
    SonidosQt()
    {
        reproductor_.setAudioOutput(&salida_);
        QObject::connect(&reproductor_, &QMediaPlayer::errorOccurred, &reproductor_, [this] {
            const QString wav = SonidoWav(actual_);
            if (wav != actual_)
                ReproducirWav(wav);
        });
    }

    void Reproducir(const QString& archivo) override
    {
        Detener();
        actual_ = archivo;
        // Without a sound device nothing would ever finish playing.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        if (EsWav(archivo))
            ReproducirWav(archivo);
        else if (QFileInfo(archivo).isFile()) {
            reproductor_.setSource(QUrl::fromLocalFile(archivo));
            reproductor_.play();
        } else
            ReproducirWav(SonidoWav(archivo));
    }

    bool Reproduciendo() const override
    {
        return (efecto_.isPlaying() && efecto_.status() == QSoundEffect::Ready) ||
               reproductor_.playbackState() == QMediaPlayer::PlayingState;
    }

    void Detener() override
    {
        efecto_.stop();
        reproductor_.stop();
    }

private:
    void ReproducirWav(const QString& archivo)
    {
        if (!QFileInfo(archivo).isFile())
            return;
        efecto_.setSource(QUrl::fromLocalFile(archivo));
        efecto_.play();
    }

    QString actual_;
    QSoundEffect efecto_;
    QAudioOutput salida_;
    QMediaPlayer reproductor_;
};

} // namespace

std::unique_ptr<Sonidos> CrearSonidos()
{
    // Qt's own decoders: the GStreamer back end fails to start (and takes the
    // program down) where GStreamer's plugins are not installed.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return std::make_unique<SonidosQt>();
}

void AlternarSonido(Sonidos& sonidos, const QString& archivo)
{
    if (sonidos.Reproduciendo())
        sonidos.Detener();
    else
        sonidos.Reproducir(archivo);
}

QString SonidoWav(const QString& archivo)
{
    if (EsWav(archivo))
        return archivo;
    const int punto = archivo.lastIndexOf(QLatin1Char('.'));
    const int barra = std::max(archivo.lastIndexOf(QLatin1Char('/')), archivo.lastIndexOf(QLatin1Char('\\')));
    return (punto > barra ? archivo.left(punto) : archivo) + QLatin1String(".wav");
}

} // namespace zeplar
