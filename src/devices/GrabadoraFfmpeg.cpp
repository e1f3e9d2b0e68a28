/*
 * Drives ffmpeg as one child process per recording. Iniciar checks the configured program and the
 * X display, ends any recording still held, then starts ffmpeg filming the display into a new
 * Matroska file of the configured folder, named after the round's start. actual_ is a QPointer to
 * the running process, so a deleted process reads as null; the process keeps its recent standard
 * error in a property, which Detener reads to report why it ended. Detener, CerrarPrograma and a
 * new Iniciar hand the process to Finalizar, which asks it to quit and then escalates by timers
 * without blocking; only the destructor waits.
 */
#include "devices/GrabadoraFfmpeg.h"

#include "devices/PantallaX.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace zeplar {

namespace {

constexpr int kEsperaInicioMs = 3000;
constexpr int kEsperaMuerteMs = 1000;
constexpr int kLargoMotivo = 2000;
// Also sets the key-frame interval below: 2 * 25 = 50 frames, one every two seconds.
constexpr int kCuadrosPorSegundo = 25;
const char* const kMotivo = "motivo";

// A file of the folder named after the round's start, with a number added when
// a file of that name exists.
QString ArchivoLibre(const QString& carpeta, const QDateTime& hora)
{
    const QString base = QStringLiteral("bandicam ") + hora.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QDir dir(carpeta);
    QString archivo = dir.filePath(base + QStringLiteral(".mkv"));
    // When "<base>.mkv" exists, "<base>-2.mkv", "<base>-3.mkv" and so on are tried, so two rounds
    // started in the same second get distinct files.
    for (int numero = 2; QFileInfo::exists(archivo); ++numero)
        archivo = dir.filePath(QStringLiteral("%1-%2.mkv").arg(base).arg(numero));
    return archivo;
}

void Senal(QProcess* proceso, int senal)
{
    // processId() is 0 when no process runs, and kill() with pid 0 would signal this program's
    // whole process group.
    if (proceso && proceso->processId() > 0)
        ::kill(pid_t(proceso->processId()), senal);
}

} // namespace

GrabadoraFfmpeg::GrabadoraFfmpeg(QObject* padre) : QObject(padre) {}

GrabadoraFfmpeg::~GrabadoraFfmpeg()
{
    for (QProcess* proceso : findChildren<QProcess*>()) {
        if (proceso->state() == QProcess::NotRunning)
            continue;
        // A stopped (paused) ffmpeg cannot read "q", so it is continued first.
        Senal(proceso, SIGCONT);
        proceso->write("q");
        proceso->closeWriteChannel();
        // Waits at most 5 s for "q", 3 s for terminate and 1 s for kill, so up to 9 s per process.
        if (proceso->waitForFinished(kEsperaFinMs))
            continue;
        proceso->terminate();
        if (!proceso->waitForFinished(kEsperaTerminarMs)) {
            proceso->kill();
            proceso->waitForFinished(kEsperaMuerteMs);
        }
    }
}

QStringList GrabadoraFfmpeg::Argumentos(const PantallaX& pantalla, const QString& archivo)
{
    // The encoder wants even sizes; a last odd row or column is left out.
    const QString tamano = QStringLiteral("%1x%2").arg(pantalla.ancho - pantalla.ancho % 2).arg(pantalla.alto - pantalla.alto % 2);
    // With "-n", ffmpeg will not overwrite an existing file; ArchivoLibre has already picked a
    // free name.
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostats"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-n"),
            QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-framerate"),
            QString::number(kCuadrosPorSegundo), QStringLiteral("-video_size"), tamano, QStringLiteral("-i"),
            pantalla.nombre,
            // Frames reach the file as they are muxed, so a recording cut short keeps them.
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
            QStringLiteral("-tune"), QStringLiteral("zerolatency"), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"), QStringLiteral("-g"), QString::number(2 * kCuadrosPorSegundo),
            QStringLiteral("-flush_packets"), QStringLiteral("1"),
            // The muxer holds a cluster until it closes: at most a second is lost to a kill.
            QStringLiteral("-cluster_time_limit"), QStringLiteral("1000"), QStringLiteral("-f"),
            QStringLiteral("matroska"), archivo};
}

QString GrabadoraFfmpeg::Archivo() const
{
    // The output file is the last argument, as Argumentos builds it.
    return actual_ && actual_->state() != QProcess::NotRunning ? actual_->arguments().constLast() : QString();
}

bool GrabadoraFfmpeg::EsEjecutable() const
{
    const QFileInfo programa(ajustes_.programa.trimmed());
    return programa.isFile() && programa.isExecutable();
}

bool GrabadoraFfmpeg::Iniciar(const QDateTime& hora)
{
    if (!EsEjecutable())
        return Fallar(FalloGrabadora::ProgramaInexistente, ajustes_.programa);
    const std::optional<PantallaX> pantalla = PantallaDelPrograma();
    if (!pantalla)
        return Fallar(FalloGrabadora::SinPantalla);
    // The earlier process is told to end before actual_ is cleared. pausada_ is reset because the
    // new process has not been stopped.
    if (actual_)
        Finalizar(actual_.data()); // a recording never stopped ends before the next
    actual_ = nullptr;
    pausada_ = false;

    auto* proceso = new QProcess(this);
    proceso->setProgram(QFileInfo(ajustes_.programa.trimmed()).absoluteFilePath());
    proceso->setArguments(Argumentos(*pantalla, ArchivoLibre(ajustes_.carpeta, hora)));
    proceso->setStandardOutputFile(QProcess::nullDevice());
    // Read in the parent: the modifier runs in the forked child, where getpid() would give the
    // child's own id.
    const pid_t padre = ::getpid();
    proceso->setChildProcessModifier([padre] {
        // Killed with the program: Matroska keeps what was written.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // When this program died between the fork and the prctl call, the child has already been
        // reparented and the death signal would never come, so it exits instead of recording
        // unowned.
        if (::getppid() != padre)
            ::_exit(127);
    });
    connect(proceso, &QProcess::readyReadStandardError, proceso, [proceso] {
        const QString dicho = proceso->property(kMotivo).toString() + QString::fromLocal8Bit(proceso->readAllStandardError());
        // Only the last kLargoMotivo characters are kept, so a talkative ffmpeg cannot grow the
        // property without bound.
        proceso->setProperty(kMotivo, dicho.right(kLargoMotivo));
    });
    connect(proceso, &QProcess::finished, this, [this, proceso] {
        // The running recording's end is told at its stop.
        if (proceso != actual_)
            proceso->deleteLater();
    });
    proceso->start();
    // This is the only wait in a normal start. On failure actual_ stays null, having been cleared
    // above.
    if (!proceso->waitForStarted(kEsperaInicioMs)) {
        const QString motivo = proceso->errorString();
        delete proceso;
        return Fallar(FalloGrabadora::NoInicia, motivo);
    }
    actual_ = proceso;
    SinFallo();
    return true;
}

bool GrabadoraFfmpeg::Detener()
{
    QProcess* proceso = actual_.data();
    // actual_ is cleared first, so the finished handler deletes the process when it later ends.
    actual_ = nullptr;
    pausada_ = false;
    SinFallo();
    if (!proceso)
        return true;
    if (proceso->state() != QProcess::NotRunning) {
        Finalizar(proceso);
        // A process still running counts as a good stop; its outcome is not awaited.
        return true;
    }
    const bool bien = proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
    const QString motivo = Motivo(proceso);
    proceso->deleteLater();
    // Exit code 0 after a normal exit is success; anything else records Fallo with ffmpeg's last
    // words.
    return bien || Fallar(FalloGrabadora::Fallo, motivo);
}

bool GrabadoraFfmpeg::Pausar()
{
    SinFallo();
    // pausada_ keeps a second pause from sending another signal; with no recording the call still
    // answers true.
    if (actual_ && !pausada_) {
        Senal(actual_.data(), SIGSTOP);
        pausada_ = true;
    }
    return true;
}

bool GrabadoraFfmpeg::Reanudar()
{
    SinFallo();
    if (actual_ && pausada_) {
        Senal(actual_.data(), SIGCONT);
        pausada_ = false;
    }
    return true;
}

bool GrabadoraFfmpeg::AbrirPrograma()
{
    if (!EsEjecutable())
        return Fallar(FalloGrabadora::ProgramaInexistente, ajustes_.programa);
    // No process starts here, because ffmpeg is started per round by Iniciar; this only makes
    // EnEjecucion true again.
    cerrada_ = false;
    SinFallo();
    return true;
}

void GrabadoraFfmpeg::CerrarPrograma()
{
    cerrada_ = true;
    if (actual_)
        Finalizar(actual_.data());
    actual_ = nullptr;
    pausada_ = false;
}

void GrabadoraFfmpeg::Finalizar(QProcess* proceso)
{
    if (proceso->state() == QProcess::NotRunning) {
        proceso->deleteLater();
        return;
    }
    Senal(proceso, SIGCONT);
    proceso->write("q");
    proceso->closeWriteChannel();
    // The timers belong to the process object, so once the finished handler deletes it, terminate
    // and kill are never called.
    QTimer::singleShot(kEsperaFinMs, proceso, [proceso] {
        proceso->terminate();
        QTimer::singleShot(kEsperaTerminarMs, proceso, [proceso] { proceso->kill(); });
    });
}

QString GrabadoraFfmpeg::Motivo(QProcess* proceso)
{
    const QString dicho = (proceso->property(kMotivo).toString() + QString::fromLocal8Bit(proceso->readAllStandardError()))
                              .trimmed();
    if (!dicho.isEmpty())
        return dicho.section(u'\n', -1).trimmed();
    // With no output, a crash gives Qt's error text and any other exit gives its code, for example
    // "1".
    return proceso->exitStatus() == QProcess::CrashExit ? proceso->errorString() : QString::number(proceso->exitCode());
}

} // namespace zeplar
