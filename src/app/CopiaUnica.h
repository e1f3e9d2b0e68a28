#pragma once

#include <QtCore/QLockFile>
#include <QtCore/QString>

namespace zeplar {

class FuenteTextos;
class Mensajero;

// One running copy of the program per program folder: the copy that runs holds a
// lock file there for as long as it lives.
class CopiaUnica {
public:
    explicit CopiaUnica(const QString& rutaBloqueo);

    // Refuses a second copy. When another copy holds the lock, asks whether to end
    // it ("Aviso"/"Ejecutandose"): Yes ends the copy whose process id the lock
    // holds (when it runs the executable on this computer) and the start goes
    // on; No ends this copy (false). A lock that
    // cannot be written (a read-only program folder) is told as such and ends
    // this copy.
    bool Comprobar(Mensajero& mensajero, const FuenteTextos& textos, const QString& ejecutable);

private:
    QString ruta_;
    QLockFile bloqueo_;
};

} // namespace zeplar
