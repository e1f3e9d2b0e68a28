#pragma once

#include <QtCore/QString>

namespace zeplar {

// Marks of numbered things (a bout under way, by its record's key) that the
// connections of one database file hold and see: a lock of one byte of a file
// beside the database's, held by the open description of that file (so two
// connections of one process are two holders), which the system lets go when
// the file is closed or its process ends, however it ends.
class MarcasArchivo {
public:
    MarcasArchivo() = default;
    ~MarcasArchivo() { Cerrar(); }
    MarcasArchivo(const MarcasArchivo&) = delete;
    MarcasArchivo& operator=(const MarcasArchivo&) = delete;

    // The file of the marks beside a database file.
    static QString Ruta(const QString& archivoBase);
    // What taking a mark found.
    enum class Toma {
        Tomada,     // held here now
        DeOtro,     // another holder has it
        SinArchivo, // the file cannot be opened or locked: no mark is taken, nor seen
    };
    // Takes (marcar) or lets go the mark of that number; a letting go
    // answers SinArchivo. Nothing is thrown.
    Toma Marcar(const QString& archivoBase, qint32 numero, bool marcar);
    // Whether another holder has the number's mark.
    bool DeOtro(const QString& archivoBase, qint32 numero);
    // Whether the marks taken here are in the file that stands beside the
    // database now: one removed, or put back under its name, holds them where
    // nobody looks any more. True while none is open.
    bool Vigente() const;
    // Every mark taken here goes.
    void Cerrar();

private:
    // The file's descriptor, opened at the first use; -1 when it cannot be.
    int Abrir(const QString& archivoBase);

    int descriptor_ = -1;
    QString ruta_;
};

} // namespace zeplar
