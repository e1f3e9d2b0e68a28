#include "common/MarcasArchivo.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zeplar {

namespace {

struct flock Byte(short tipo, qint32 numero)
{
    struct flock cerrojo {};
    cerrojo.l_type = tipo;
    cerrojo.l_whence = SEEK_SET;
    cerrojo.l_start = numero;
    cerrojo.l_len = 1;
    return cerrojo;
}

} // namespace

void MarcasArchivo::Cerrar()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

QString MarcasArchivo::Ruta(const QString& archivoBase)
{
    return archivoBase + QStringLiteral("-combates");
}

int MarcasArchivo::Abrir(const QString& archivoBase)
{
    const QString ruta = Ruta(archivoBase);
    if (descriptor_ >= 0 && ruta == ruta_)
        return descriptor_;
    Cerrar();
    ruta_ = ruta;
    descriptor_ = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return descriptor_;
}

MarcasArchivo::Toma MarcasArchivo::Marcar(const QString& archivoBase, qint32 numero, bool marcar)
{
    const int descriptor = Abrir(archivoBase);
    if (descriptor < 0 || numero < 0)
        return Toma::SinArchivo;
    struct flock cerrojo = Byte(marcar ? F_WRLCK : F_UNLCK, numero);
    if (::fcntl(descriptor, F_OFD_SETLK, &cerrojo) == 0)
        return marcar ? Toma::Tomada : Toma::SinArchivo;
    // Refused because another description holds the byte; any other failure
    // takes nothing.
    return errno == EAGAIN || errno == EACCES ? Toma::DeOtro : Toma::SinArchivo;
}

bool MarcasArchivo::Vigente() const
{
    if (descriptor_ < 0)
        return true;
    struct stat abierto {};
    struct stat nombrado {};
    if (::fstat(descriptor_, &abierto) != 0 || ::stat(QFile::encodeName(ruta_).constData(), &nombrado) != 0)
        return false;
    return abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
}

bool MarcasArchivo::DeOtro(const QString& archivoBase, qint32 numero)
{
    const int descriptor = Abrir(archivoBase);
    if (descriptor < 0 || numero < 0)
        return false;
    // Asks whether a lock of the byte could be taken: this description's own
    // never stands in the way. Where the file was removed or replaced since
    // this one was opened, the file that stands now is asked, through a
    // description of its own (the marks held here lie in the other).
    int preguntado = descriptor;
    if (!Vigente())
        preguntado = ::open(QFile::encodeName(ruta_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (preguntado < 0)
        return false;
    struct flock cerrojo = Byte(F_WRLCK, numero);
    const bool leido = ::fcntl(preguntado, F_OFD_GETLK, &cerrojo) == 0;
    if (preguntado != descriptor)
        ::close(preguntado);
    return leido && cerrojo.l_type != F_UNLCK;
}

} // namespace zeplar
