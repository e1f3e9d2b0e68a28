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
    // it ("Aviso"/"Ejecutandose", No on Enter): Yes ends the copy whose process
    // id the lock holds (when it runs the executable from this folder on this
    // computer) and the start goes on; No ends this copy (false). A lock file
    // that names no running copy of the executable from the lock's folder (left
    // by a copy that ended without letting it go, cut short when the disk was
    // full, or naming a process id now used by another program or by a copy of
    // another station's folder) is no other copy: it is removed, without a
    // question, and the lock taken. A lock
    // that cannot be written is told as a full disk ("DiscoLleno") when the
    // folder's disk has no room left, else as a folder that cannot be written
    // ("CarpetaSinEscritura"), and ends this copy.
    bool Comprobar(Mensajero& mensajero, const FuenteTextos& textos, const QString& ejecutable);

    // The bytes this user may still write on the disk of a folder; a test
    // answers in its place.
    std::function<qint64(const QString& carpeta)> EspacioLibre;

private:
    // True when the lock file names a copy that runs: its process is a copy of
    // this executable whose program folder is the lock's, or it runs on another
    // computer (which cannot be asked).
    bool OtraCopiaViva(const QString& ejecutable) const;
    // True when the process of that id is a copy of the executable that runs
    // from this folder.
    bool CopiaDeEstaCarpeta(qint64 proceso, const QString& ejecutable) const;
    // The folder of the lock: this station's program folder.
    QString Carpeta() const;

    QString ruta_;
    QLockFile bloqueo_;
};

} // namespace zeplar
