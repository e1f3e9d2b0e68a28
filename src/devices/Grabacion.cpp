/*
 * Runs a screen recorder along a scoreboard's rounds. It starts a film when a round starts and
 * stops it a set number of ticks after ProgramarFin. It then waits for the recorder's file to
 * appear and stop growing, renames it after area, board, bout and round, and stores the path on
 * the bout in movcom. generacion_ numbers the rounds so work owed to an earlier round can tell it
 * is stale. filmando_ pairs the filmed round's generation with its area, parada_ holds the pending
 * stop and renombres_ the files waiting to be renamed. Tic has to be called repeatedly to move
 * these on, while Cerrar settles them all at once.
 */
#include "devices/Grabacion.h"

#include "app/ComandosSistema.h"
#include "common/BaseDatos.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/VideosGrabados.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace zeplar {

namespace {

const QString kGenerico = QStringLiteral("Generic");
const QString kGrabandoVideo = QStringLiteral("Grabando video");
constexpr qint16 kTipoFormas = 1;
constexpr qint16 kTipoLucha = 2;
constexpr int kCifrasCombate = 4;
constexpr qint16 kDiferirPredeterminado = 5;

// An empty text bound as a text, never as NULL.
QString Texto(const QString& texto)
{
    // A default QString() is null, and Qt's SQL binding sends a null string as NULL; the literal
    // gives a non-null empty string instead.
    return texto.isEmpty() ? QStringLiteral("") : texto;
}

} // namespace

ColorBgr ColorBotonGrabadora(EstadoGrabadora estado)
{
    switch (estado) {
    case EstadoGrabadora::Grabando:
        return RGB(255, 0, 0);
    case EstadoGrabadora::Lista:
        return RGB(0, 255, 0);
    case EstadoGrabadora::Apagada:
        break;
    }
    // Apagada, and any value outside the enum, falls through to the dark colour.
    return RGB(0x20, 0x20, 0x23);
}

Grabacion::Grabacion(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, const Sesion& sesion,
                     ProveedorGrabadora& grabadoras, TableroGrabado tablero)
    : base_(base), textos_(textos), mensajero_(mensajero), sesion_(sesion), grabadoras_(grabadoras),
      tablero_(tablero), reloj_([] { return QDateTime::currentDateTime(); }),
      reproductor_([](const QString& video) { return AbrirDireccion(video); })
{
}

void Grabacion::Cargar()
{
    // Cargar never restores Grabando: a recorder already running only makes the button show Lista.
    estado_ = EstadoGrabadora::Apagada;
    if (GrabadoraEnEjecucion())
        estado_ = EstadoGrabadora::Lista;
}

void Grabacion::IniciarRonda(const RondaGrabada& ronda)
{
    // What is still owed to the previous round comes first, so that its late
    // stop cannot end this round's film, nor this round's file pass for its own.
    if (parada_)
        CompletarParada();
    // Iterating backwards keeps removeAt from shifting entries not yet visited. Renames whose file
    // is already found are left to settle their size on later ticks.
    for (qsizetype i = renombres_.size() - 1; i >= 0; --i) {
        Renombre& renombre = renombres_[i];
        if (!renombre.archivo.isEmpty())
            continue;
        if (AvanzarRenombre(renombre, true))
            renombres_.removeAt(i);
    }

    // The generation advances even when nothing films, so a stop or rename queued for an earlier
    // round never matches this one.
    ++generacion_;
    inicio_ = reloj_();
    hora_ = inicio_.toString(QStringLiteral("HH:mm"));
    Grabadora* grabadora = GrabadoraEnEjecucion();
    if (!grabadora)
        return;
    const QFileInfo carpeta(grabadora->Carpeta());
    if (!carpeta.isDir() || !carpeta.isWritable()) {
        Avisar(QStringLiteral("GrabacionCarpeta"), Icono::Exclamacion, {grabadora->Carpeta()});
        return;
    }
    if (!grabadora->Iniciar(inicio_)) {
        AvisarFallo(*grabadora);
        return;
    }
    // filmando_ is set only once the recorder has started.
    filmando_ = std::pair{generacion_, ronda.area};
    // The film runs: a mark the database refuses is told, and filming goes on.
    ConBaseSalvoCaida(base_, [&] { GrabarParametroUsuario(base_, ronda.area, kGrabandoVideo, 1); });
    estado_ = EstadoGrabadora::Grabando;
    // The scoreboard has no video for this round until its rename finishes.
    video_.clear();
}

void Grabacion::ProgramarFin(const RondaGrabada& ronda)
{
    const std::optional<AjustesGrabadora> ajustes = Ajustes();
    Parada parada;
    parada.ronda = ronda;
    parada.inicio = inicio_;
    parada.generacion = generacion_;
    // A round whose film did not start counts as not filmed.
    parada.filmada = filmando_ && filmando_->first == generacion_;
    // Without readable settings the stop waits a default of 5 ticks.
    parada.diferir = ajustes ? ajustes->diferir : kDiferirPredeterminado;
    parada_ = parada;
}

bool Grabacion::Tic()
{
    for (qsizetype i = renombres_.size() - 1; i >= 0; --i) {
        if (AvanzarRenombre(renombres_[i], false))
            renombres_.removeAt(i);
    }
    // A delay below one second stops at the first tick.
    if (parada_ && ++parada_->tics >= std::max<int>(1, parada_->diferir))
        CompletarParada();
    return Pendiente();
}

void Grabacion::Cerrar()
{
    if (parada_)
        CompletarParada();
    // Closing forces every rename at once, found file or not.
    for (Renombre& renombre : renombres_)
        AvanzarRenombre(renombre, true);
    renombres_.clear();
}

bool Grabacion::PreguntarPausa()
{
    // The question is asked only while a recorder runs.
    return GrabadoraEnEjecucion() && Preguntar(QStringLiteral("MensajeLucha02"), Icono::Exclamacion);
}

void Grabacion::Pausar()
{
    Grabadora* grabadora = GrabadoraEnEjecucion();
    if (!grabadora)
        return;
    if (!grabadora->Pausar()) {
        AvisarFallo(*grabadora);
        return;
    }
    pausada_ = true;
}

void Grabacion::Reanudar()
{
    // Only a pause this object made is resumed.
    if (!pausada_)
        return;
    Grabadora* grabadora = GrabadoraEnEjecucion();
    if (!grabadora)
        return;
    if (!grabadora->Reanudar()) {
        AvisarFallo(*grabadora);
        return;
    }
    pausada_ = false;
}

bool Grabacion::PulsarBoton(bool combateGuardado, qint32 registro)
{
    // A saved bout that already has a video plays it instead of driving the recorder. False is
    // returned only when that path is not a video file.
    if (combateGuardado && registro > 0 && !video_.isEmpty()) {
        if (!EsArchivoVideo(video_))
            return false;
        if (Preguntar(QStringLiteral("MensajeLucha35")))
            reproductor_(video_);
        return true;
    }
    const std::optional<AjustesGrabadora> ajustes = Ajustes();
    if (!ajustes || ajustes->programa.trimmed().isEmpty())
        return true;
    Grabadora& grabadora = grabadoras_.Para(*ajustes);
    // The button toggles: a running program is offered to be closed, a stopped one to be opened.
    if (grabadora.EnEjecucion()) {
        if (Preguntar(QStringLiteral("MensajeLucha36"))) {
            grabadora.CerrarPrograma();
            estado_ = EstadoGrabadora::Apagada;
        }
        return true;
    }
    if (!Preguntar(QStringLiteral("MensajeLucha37")))
        return true;
    if (grabadora.AbrirPrograma())
        estado_ = EstadoGrabadora::Lista;
    else
        AvisarFallo(grabadora);
    return true;
}

std::optional<AjustesGrabadora> Grabacion::Ajustes()
{
    std::optional<AjustesGrabadora> ajustes;
    // ajustes stays empty unless the read completes inside ConBaseSalvoCaida, and callers take
    // that as no recorder.
    ConBaseSalvoCaida(base_, [&] { ajustes = LeerAjustesGrabadora(base_, sesion_.UsuarioActual); });
    return ajustes;
}

Grabadora* Grabacion::GrabadoraEnEjecucion()
{
    const std::optional<AjustesGrabadora> ajustes = Ajustes();
    if (!ajustes)
        return nullptr;
    Grabadora& grabadora = grabadoras_.Para(*ajustes);
    return grabadora.EnEjecucion() ? &grabadora : nullptr;
}

void Grabacion::CompletarParada()
{
    // The stop is copied and cleared first, so it is consumed whichever return is taken below.
    const Parada parada = *parada_;
    parada_.reset();
    // Only this same round's film mark is cleared; a newer round's mark stays.
    if (filmando_ && filmando_->first == parada.generacion)
        filmando_.reset();
    // A round that was not filmed has nothing to stop, and its bout keeps the
    // video it had.
    if (!parada.filmada)
        return;
    Grabadora* grabadora = GrabadoraEnEjecucion();
    if (!grabadora)
        return;
    Renombre renombre;
    if (!grabadora->Detener()) {
        AvisarFallo(*grabadora);
        // A failed stop still queues the rename; avisado keeps the later file-not-found message
        // from adding to the one just shown.
        renombre.avisado = true;
    }
    pausada_ = false;
    estado_ = EstadoGrabadora::Lista;
    renombre.ronda = parada.ronda;
    renombre.generacion = parada.generacion;
    renombre.carpeta = grabadora->Carpeta();
    // The file is looked up by a prefix made from the round's start time.
    renombre.prefijo = PrefijoVideo(parada.inicio);
    renombre.nombre = NuevoNombre(parada.ronda);
    FijarArchivo(renombre);
    renombres_.append(renombre);
}

bool Grabacion::AvanzarRenombre(Renombre& renombre, bool ahora)
{
    if (!ahora)
        ++renombre.tics;
    // A rename is due when forced or after kTicsEsperaVideo ticks; before that, an unfound file is
    // searched again on each tick.
    const bool vence = ahora || renombre.tics >= kTicsEsperaVideo;
    if (renombre.archivo.isEmpty()) {
        FijarArchivo(renombre);
        if (renombre.archivo.isEmpty()) {
            if (!vence)
                return false;
            if (!renombre.avisado)
                Avisar(QStringLiteral("MensajeLucha24"), Icono::Critico);
            TerminarRenombre(renombre, {});
            return true;
        }
        if (!vence)
            return false; // its size is compared at the next tick
    }
    // No recorder locks its file here: a file still written grows.
    const qint64 tamano = QFileInfo(QDir(renombre.carpeta).filePath(renombre.archivo)).size();
    // Before it is due, the file is renamed only once its size is the same on two ticks in a row.
    if (!vence && tamano != renombre.tamano) {
        renombre.tamano = tamano;
        return false;
    }
    Renombrar(renombre);
    return true;
}

void Grabacion::FijarArchivo(Renombre& renombre)
{
    renombre.archivo = BuscarVideo(renombre.carpeta, renombre.prefijo);
    if (!renombre.archivo.isEmpty())
        renombre.tamano = QFileInfo(QDir(renombre.carpeta).filePath(renombre.archivo)).size();
}

void Grabacion::Renombrar(const Renombre& renombre)
{
    const QDir carpeta(renombre.carpeta);
    const QString viejo = carpeta.filePath(renombre.archivo);
    const QString nuevo = carpeta.filePath(renombre.nombre + ExtensionVideo(renombre.archivo));
    QFile archivo(viejo);
    if (archivo.rename(nuevo)) {
        TerminarRenombre(renombre, nuevo);
        return;
    }
    Avisar(QStringLiteral("GrabacionRenombrar"), Icono::Critico, {viejo, nuevo, archivo.errorString()});
    // After a failed rename the bout keeps the old path if that file still exists, else an empty
    // one.
    TerminarRenombre(renombre, QFileInfo::exists(viejo) ? viejo : QString());
}

void Grabacion::TerminarRenombre(const Renombre& renombre, const QString& ruta)
{
    QString guardada = ruta;
    // A path longer than kLargoRutaVideo is told and stored as empty.
    if (guardada.size() > kLargoRutaVideo) {
        Avisar(QStringLiteral("GrabacionRutaLarga"), Icono::Exclamacion, {ruta, QString::number(kLargoRutaVideo)});
        guardada.clear();
    }
    // A round started since has its own film: the scoreboard's video stays empty.
    if (renombre.generacion == generacion_)
        video_ = guardada;
    // One step, the bout's path first: a database that cannot answer is told once.
    ConBaseSalvoCaida(base_, [&] {
        GrabarRuta(renombre.ronda, guardada);
        // The area's recording flag drops to 0 unless a later round of the same area is being
        // filmed.
        if (!filmando_ || filmando_->second != renombre.ronda.area)
            GrabarParametroUsuario(base_, renombre.ronda.area, kGrabandoVideo, 0);
    });
}

QString Grabacion::NuevoNombre(const RondaGrabada& ronda) const
{
    const bool lucha = tablero_ == TableroGrabado::Lucha;
    // Bouts above 9999 keep every digit: cut, two bouts would share a name.
    QString nombre = QStringLiteral("Area_%1-%2_%3")
                         .arg(ronda.area)
                         .arg(lucha ? QStringLiteral("Lucha") : QStringLiteral("Formas"))
                         .arg(ronda.combate, kCifrasCombate, 10, QLatin1Char('0'));
    if (lucha && ronda.desempate != 0)
        return nombre + QStringLiteral("-Round_e%1").arg(ronda.desempate);
    return nombre + QStringLiteral("-Round_%1").arg(ronda.ronda);
}

void Grabacion::GrabarRuta(const RondaGrabada& ronda, const QString& ruta)
{
    // The bout is found by its number, area and board type: 2 for combat and 1 for forms.
    const qint16 tipo = tablero_ == TableroGrabado::Lucha ? kTipoLucha : kTipoFormas;
    base_.Ejecutar(QStringLiteral("update movcom set comvid = ? where comnco = ? and comare = ? and comtco = ?"),
                   {Texto(ruta), ronda.combate, ronda.area, tipo});
}

void Grabacion::Avisar(const QString& clave, Icono icono, const QStringList& valores)
{
    mensajero_.Mostrar(ReemplazarMarcas(textos_.TraerTexto(kGenerico, clave), valores), sesion_.TituloMensajes,
                       Botones::Aceptar, icono);
}

bool Grabacion::Preguntar(const QString& clave, Icono icono)
{
    return mensajero_.Mostrar(ReemplazarMarcas(textos_.TraerTexto(kGenerico, clave)), sesion_.TituloMensajes,
                              Botones::SiNo, icono) == Respuesta::Si;
}

void Grabacion::AvisarFallo(const Grabadora& grabadora)
{
    // Ninguno shows nothing.
    switch (grabadora.Fallo()) {
    case FalloGrabadora::SinPantalla:
        Avisar(QStringLiteral("GrabacionSinPantalla"), Icono::Exclamacion);
        break;
    case FalloGrabadora::ProgramaInexistente:
        Avisar(QStringLiteral("GrabacionSinPrograma"), Icono::Exclamacion, {grabadora.Detalle()});
        break;
    case FalloGrabadora::NoInicia:
        Avisar(QStringLiteral("GrabacionNoInicia"), Icono::Exclamacion, {grabadora.Detalle()});
        break;
    case FalloGrabadora::Fallo:
        Avisar(QStringLiteral("GrabacionFallo"), Icono::Exclamacion, {grabadora.Detalle()});
        break;
    case FalloGrabadora::Ninguno:
        break;
    }
}

} // namespace zeplar
