#include "common/Procesos.h"

#include "common/Carpetas.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QThread>

#include <algorithm>
#include <climits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeplar {

namespace {

// How long a process asked to end may take before it is killed.
constexpr int kEsperaFinMs = 2000;
constexpr int kPasoEsperaMs = 20;

QByteArray CarpetaProc(qint32 id)
{
    return "/proc/" + QByteArray::number(id);
}

// Where a link of /proc leads; empty when it cannot be read.
QString DestinoEnlace(const QByteArray& enlace)
{
    char destino[PATH_MAX];
    const ssize_t largo = ::readlink(enlace.constData(), destino, sizeof destino);
    return largo > 0 ? QFile::decodeName(QByteArray(destino, largo)) : QString();
}

// The executable's path of a process of this user; empty for processes of
// others and for those without an executable (kernel threads).
QString RutaEjecutableDe(qint32 id)
{
    const QByteArray carpeta = CarpetaProc(id);
    struct stat datos {};
    if (::stat(carpeta.constData(), &datos) != 0 || datos.st_uid != ::getuid())
        return {};
    QString destino = DestinoEnlace(carpeta + "/exe");
    // A program whose file was replaced while it ran.
    const QString borrado = QStringLiteral(" (deleted)");
    if (destino.endsWith(borrado))
        destino.chop(borrado.size());
    return destino;
}

QString EjecutableDe(qint32 id)
{
    const QString ruta = RutaEjecutableDe(id);
    return ruta.isEmpty() ? QString() : QFileInfo(ruta).fileName();
}

// The value of a variable in the environment the process started with; empty
// when unset or unreadable.
QString VariableInicialDe(qint32 id, const QByteArray& nombre)
{
    QFile entorno(QString::fromLatin1(CarpetaProc(id) + "/environ"));
    if (!entorno.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefijo = nombre + '=';
    for (const QByteArray& variable : entorno.readAll().split('\0'))
        if (variable.startsWith(prefijo))
            return QFile::decodeName(variable.mid(prefijo.size()));
    return {};
}

// The same folder, whatever links or "." lead to it.
bool MismaCarpeta(const QString& una, const QString& otra)
{
    const QString canonica = QFileInfo(una).canonicalFilePath();
    return !canonica.isEmpty() && canonica == QFileInfo(otra).canonicalFilePath();
}

// Ids of this user's processes of that program, in ascending order.
QList<qint32> ProcesosDe(const QString& programa)
{
    QList<qint32> ids;
    if (programa.isEmpty())
        return ids;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entrada : entradas) {
        bool numero = false;
        const qint32 id = entrada.toInt(&numero);
        if (numero && id > 0 && EjecutableDe(id) == programa)
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// True while the process exists and has not ended (a finished child waiting for
// its parent counts as ended).
bool SigueVivo(qint32 id)
{
    QFile estado(QStringLiteral("/proc/%1/stat").arg(id));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linea = estado.readAll();
    const qsizetype fin = linea.lastIndexOf(')');
    if (fin < 0 || fin + 2 >= linea.size())
        return false;
    const char letra = linea.at(fin + 2);
    return letra != 'Z' && letra != 'X';
}

// Asks the process to end and kills it when it does not; true when it was asked.
bool Terminar(qint32 id)
{
    if (::kill(id, SIGTERM) != 0)
        return false;
    for (int esperado = 0; esperado < kEsperaFinMs && SigueVivo(id); esperado += kPasoEsperaMs)
        QThread::msleep(kPasoEsperaMs);
    if (SigueVivo(id))
        ::kill(id, SIGKILL);
    return true;
}

} // namespace

bool ProcesoEnEjecucion(const QString& programa)
{
    return !ProcesosDe(programa).isEmpty();
}

bool FinalizarProcesoPorNombre(const QString& programa)
{
    const qint32 propio = ::getpid();
    bool alguno = false;
    for (const qint32 id : ProcesosDe(programa)) {
        if (id != propio && Terminar(id))
            alguno = true;
    }
    return alguno;
}

bool FinalizarProceso(qint32 id, const QString& programa)
{
    return id > 0 && id != ::getpid() && !programa.isEmpty() && EjecutableDe(id) == programa && Terminar(id);
}

bool CopiaEnCarpeta(qint32 id, const QString& programa, const QString& carpeta)
{
    const QString ejecutable = RutaEjecutableDe(id);
    if (id <= 0 || programa.isEmpty() || QFileInfo(ejecutable).fileName() != programa)
        return false;
    const QString trabajo = DestinoEnlace(CarpetaProc(id) + "/cwd");
    const QString suya = CarpetaProgramaSegun(VariableInicialDe(id, "ZEPLAR_HOME"), trabajo,
                                              QFileInfo(ejecutable).absolutePath());
    return MismaCarpeta(suya, carpeta);
}

qint32 BuscarProceso(const QString& programa)
{
    const QList<qint32> ids = ProcesosDe(programa);
    return ids.isEmpty() ? 0 : ids.last();
}

void TerminarProceso(const QString& programa)
{
    if (const qint32 id = BuscarProceso(programa))
        Terminar(id);
}

} // namespace zeplar
