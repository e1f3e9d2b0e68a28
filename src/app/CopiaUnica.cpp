#include "app/CopiaUnica.h"

#include "common/Mensajero.h"
#include "common/Procesos.h"
#include "common/Textos.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <QtCore/QSysInfo>

#include <climits>

namespace zeplar {

namespace {

// How long the ended copy may take to let its lock go.
constexpr int kEsperaBloqueoMs = 3000;
// Below this the disk counts as full: not even the lock and the settings fit.
constexpr qint64 kBytesMinimos = 1024 * 1024;
// A lock file younger than this that cannot be read may be one another copy is
// still writing.
constexpr qint64 kSegundosEscritura = 5;

qint64 EspacioLibreCarpeta(const QString& carpeta)
{
    const QStorageInfo disco(carpeta);
    return disco.isValid() ? disco.bytesAvailable() : -1;
}

} // namespace

CopiaUnica::CopiaUnica(const QString& rutaBloqueo)
    : EspacioLibre(EspacioLibreCarpeta), ruta_(rutaBloqueo), bloqueo_(rutaBloqueo)
{
    // Held for the whole run: never stale while its holder lives.
    bloqueo_.setStaleLockTime(0);
}

QString CopiaUnica::Carpeta() const
{
    return QFileInfo(ruta_).absolutePath();
}

bool CopiaUnica::OtraCopiaViva(const QString& ejecutable) const
{
    qint64 proceso = 0;
    QString equipo;
    if (!bloqueo_.getLockInfo(&proceso, &equipo, nullptr))
        return QFileInfo(ruta_).lastModified().secsTo(QDateTime::currentDateTime()) < kSegundosEscritura;
    if (!equipo.isEmpty() && equipo != QSysInfo::machineHostName())
        return true;
    return CopiaDeEstaCarpeta(proceso, ejecutable);
}

bool CopiaUnica::CopiaDeEstaCarpeta(qint64 proceso, const QString& ejecutable) const
{
    // A process id is used again once its process ended: only a copy of this
    // program that runs from this folder holds the lock.
    return proceso > 0 && proceso <= INT_MAX && CopiaEnCarpeta(qint32(proceso), ejecutable, Carpeta());
}

bool CopiaUnica::Comprobar(Mensajero& mensajero, const FuenteTextos& textos, const QString& ejecutable)
{
    if (bloqueo_.tryLock(0))
        return true;
    if (bloqueo_.error() == QLockFile::LockFailedError && !OtraCopiaViva(ejecutable)) {
        bloqueo_.removeStaleLockFile();
        if (bloqueo_.tryLock(0))
            return true;
    }
    const QString aviso = QStringLiteral("Aviso");
    if (bloqueo_.error() != QLockFile::LockFailedError) {
        // The lock could not be written: no other copy is to blame.
        const QString carpeta = Carpeta();
        const qint64 libre = EspacioLibre(carpeta);
        const QString clave = libre >= 0 && libre < kBytesMinimos ? QStringLiteral("DiscoLleno")
                                                                  : QStringLiteral("CarpetaSinEscritura");
        mensajero.Mostrar(ReemplazarMarcas(textos.TraerTexto(aviso, clave), {carpeta}),
                          textos.TraerTexto(aviso, QStringLiteral("Atencion")), Botones::Aceptar, Icono::Critico);
        mensajero.TerminarPrograma();
        return false;
    }
    const QString pregunta = textos.TraerTexto(aviso, QStringLiteral("Ejecutandose"));
    // Yes ends a running copy: Enter answers No.
    if (mensajero.Mostrar(pregunta, QString(), Botones::SiNo, Icono::Critico, Respuesta::No) != Respuesta::Si) {
        mensajero.TerminarPrograma();
        return false;
    }
    // Only the copy that holds this folder's lock ends: copies started from other
    // folders (other stations on this machine) go on.
    qint64 titular = 0;
    QString maquina;
    if (bloqueo_.getLockInfo(&titular, &maquina, nullptr) && maquina == QSysInfo::machineHostName() &&
        CopiaDeEstaCarpeta(titular, ejecutable))
        FinalizarProceso(qint32(titular), ejecutable);
    // The lock of an ended copy is stale at once; a copy that would not end keeps
    // its lock (or one held from another computer), and this one goes on all the same.
    bloqueo_.tryLock(kEsperaBloqueoMs);
    return true;
}

} // namespace zeplar
