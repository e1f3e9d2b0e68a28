#include "common/MarcasArchivo.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <unistd.h>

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

bool MarcasArchivo::Marcar(const QString& archivoBase, qint32 numero, bool marcar)
{
    const int descriptor = Abrir(archivoBase);
    if (descriptor < 0 || numero < 0)
        return false;
    struct flock cerrojo = Byte(marcar ? F_WRLCK : F_UNLCK, numero);
    return ::fcntl(descriptor, F_OFD_SETLK, &cerrojo) == 0 && marcar;
}

bool MarcasArchivo::DeOtro(const QString& archivoBase, qint32 numero)
{
    const int descriptor = Abrir(archivoBase);
    if (descriptor < 0 || numero < 0)
        return false;
    // Asks whether a lock of the byte could be taken: this description's own
    // never stands in the way.
    struct flock cerrojo = Byte(F_WRLCK, numero);
    if (::fcntl(descriptor, F_OFD_GETLK, &cerrojo) != 0)
        return false;
    return cerrojo.l_type != F_UNLCK;
}

} // namespace zeplar
