#pragma once

#include "common/Mensajero.h"
#include "devices/AjustesGrabadora.h"
#include "devices/Grabadora.h"
#include "ui/Unidades.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <functional>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
struct Sesion;

// The scoreboard a recording films.
enum class TableroGrabado { Lucha, Formas };

// The bout and round a scoreboard is at, as plain values.
struct RondaGrabada {
    qint16 area = 0;
    qint32 combate = 0;   // the bout number (movcom.comnco)
    qint16 ronda = 0;
    qint16 desempate = 0; // tie-break rounds counted; names the sparring film "-Round_e" + count
};

// What the recorder button shows: the recorder does not run, runs idle, or
// records a round.
enum class EstadoGrabadora { Apagada, Lista, Grabando };
ColorBgr ColorBotonGrabadora(EstadoGrabadora estado);

// The screen recording of a scoreboard's rounds: each round is filmed by the
// station's recorder from its start until some seconds after its end, the video
// is renamed "Area_<area>-Lucha_<bout>-Round_<round>" (or "-Formas_", or
// "-Round_e<tie-break>") keeping the recorder's extension, and its path is
// stored in the bout's record (movcom.comvid, by bout number, area and type).
// The recorder button starts or ends the recorder program and plays the video
// of a reopened bout.
//
// The scoreboard owns a one-second timer and calls Tic() while Pendiente():
// the delayed stop and the wait for the video to be complete are counted in
// ticks, so nothing here waits. The settings are read from the station's
// parameters at each use. Questions and messages go through the Mensajero, in
// the "Generic" texts; the button's state is a value the window shows. A
// database that is away (the film runs in a bout, whose board tells it on
// its lasting notice) costs the recorder its settings and marks, never a box:
// it goes on with its defaults.
class Grabacion {
public:
    // A video is renamed once its size stays the same from one tick to the next,
    // or after this many ticks in any case; a video not found by then is missing.
    static constexpr int kTicsEsperaVideo = 10;
    // What movcom.comvid holds; a longer path is not stored.
    static constexpr int kLargoRutaVideo = 80;

    Grabacion(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, const Sesion& sesion,
              ProveedorGrabadora& grabadoras, TableroGrabado tablero);

    // The clock the round starts are noted from (tests set their own).
    void PonerReloj(std::function<QDateTime()> reloj) { reloj_ = std::move(reloj); }
    // Opens a video with the desktop's player (tests set their own).
    void PonerReproductor(std::function<bool(const QString&)> reproductor) { reproductor_ = std::move(reproductor); }

    // The scoreboard loads: the button shows whether the recorder runs.
    void Cargar();
    EstadoGrabadora Estado() const { return estado_; }
    // "HH:mm" of the last round start (movcom.comhor).
    QString Hora() const { return hora_; }
    // The path the bout's record keeps (movcom.comvid): of the last renamed
    // round, empty while a round is filmed.
    QString Video() const { return video_; }
    // A stored bout was reopened with its path.
    void PonerVideo(const QString& video) { video_ = video; }
    bool Pausada() const { return pausada_; }

    // A round starts: notes its time and, when the recorder runs, starts filming
    // it. A stop still pending for the previous round is carried out first.
    void IniciarRonda(const RondaGrabada& ronda);
    // A round ended: the stop follows after the station's delay, for the bout
    // and round given now. The scoreboard then runs its timer.
    void ProgramarFin(const RondaGrabada& ronda);
    // One second passed; true while ticks are still needed.
    bool Tic();
    bool Pendiente() const { return parada_.has_value() || !renombres_.isEmpty(); }
    // The scoreboard closes: a pending stop and the renames are done at once.
    void Cerrar();

    // Medical time: when the recorder runs, asks whether to pause the filming.
    bool PreguntarPausa();
    // The medical time goes ahead (the competitor was chosen): pauses.
    void Pausar();
    // The clock continues: resumes a paused filming.
    void Reanudar();

    // The recorder button, on a reopened stored bout (mode "S" with its record
    // key) or not. False when the click is refused: the stored video is no
    // video file (the sparring scoreboard beeps).
    bool PulsarBoton(bool combateGuardado, qint32 registro);

private:
    // A stop waiting for its delay.
    struct Parada {
        RondaGrabada ronda;
        QDateTime inicio;       // of the film it stops
        quint64 generacion = 0; // of the film it stops
        bool filmada = false;   // a film was started then
        qint16 diferir = 0;
        int tics = 0;
    };
    // A stopped film waiting to be found and renamed.
    struct Renombre {
        RondaGrabada ronda;
        quint64 generacion = 0;
        QString carpeta;
        QString prefijo;
        QString nombre;  // without the extension
        QString archivo; // the recorder's file, once found
        qint64 tamano = -1;
        int tics = 0;
        bool avisado = false; // the operator was told the recording failed
    };

    // The station's settings; none (the operator was told) when they cannot be read.
    std::optional<AjustesGrabadora> Ajustes();
    // The recorder of the settings when it runs.
    Grabadora* GrabadoraEnEjecucion();
    void CompletarParada();
    // One tick of a rename (or its last chance, at once): the video is looked
    // for, then renamed once its size has settled; true when it is done with.
    bool AvanzarRenombre(Renombre& renombre, bool ahora);
    void FijarArchivo(Renombre& renombre);
    void Renombrar(const Renombre& renombre);
    void TerminarRenombre(const Renombre& renombre, const QString& ruta);
    QString NuevoNombre(const RondaGrabada& ronda) const;
    // Throws ErrorBase.
    void GrabarRuta(const RondaGrabada& ronda, const QString& ruta);
    void Avisar(const QString& clave, Icono icono, const QStringList& valores = {});
    bool Preguntar(const QString& clave, Icono icono = Icono::Pregunta);
    void AvisarFallo(const Grabadora& grabadora);

    BaseDatos& base_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    const Sesion& sesion_;
    ProveedorGrabadora& grabadoras_;
    const TableroGrabado tablero_;
    std::function<QDateTime()> reloj_;
    std::function<bool(const QString&)> reproductor_;

    EstadoGrabadora estado_ = EstadoGrabadora::Apagada;
    QString hora_;
    QString video_;
    bool pausada_ = false;
    QDateTime inicio_;
    // Each round start is a new generation; a film belongs to the one it started in.
    quint64 generacion_ = 0;
    // The area of the film that runs, with its generation.
    std::optional<std::pair<quint64, qint16>> filmando_;
    std::optional<Parada> parada_;
    QList<Renombre> renombres_;
};

} // namespace zeplar
