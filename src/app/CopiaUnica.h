#pragma once

#include <QtCore/QLockFile>
#include <QtCore/QString>

#include <functional>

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
    // on; No ends this copy (false). A lock file that names no running copy
    // (left by a copy that ended without letting it go, or cut short when the
    // disk was full) is no other copy: it is removed and the lock taken. A lock
    // that cannot be written is told as a full disk ("DiscoLleno") when the
    // folder's disk has no room left, else as a folder that cannot be written
    // ("CarpetaSinEscritura"), and ends this copy.
    bool Comprobar(Mensajero& mensajero, const FuenteTextos& textos, const QString& ejecutable);

    // The bytes this user may still write on the disk of a folder; a test
    // answers in its place.
    std::function<qint64(const QString& carpeta)> EspacioLibre;

private:
    // True when the lock file names a copy that runs: its process lives, or it
    // runs on another computer (which cannot be asked).
    bool OtraCopiaViva() const;

    QString ruta_;
    QLockFile bloqueo_;
};

} // namespace zeplar
