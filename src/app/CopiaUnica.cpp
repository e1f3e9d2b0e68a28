#include "app/CopiaUnica.h"

#include "common/Mensajero.h"
#include "common/Procesos.h"
#include "common/Textos.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>

namespace zeplar {

namespace {

// How long the ended copy may take to let its lock go.
constexpr int kEsperaBloqueoMs = 3000;

} // namespace

CopiaUnica::CopiaUnica(const QString& rutaBloqueo) : ruta_(rutaBloqueo), bloqueo_(rutaBloqueo)
{
    // Held for the whole run: never stale while its holder lives.
    bloqueo_.setStaleLockTime(0);
}

bool CopiaUnica::Comprobar(Mensajero& mensajero, const FuenteTextos& textos, const QString& ejecutable)
{
    if (bloqueo_.tryLock(0))
        return true;
    if (bloqueo_.error() != QLockFile::LockFailedError) {
        // The lock could not be written: no other copy is to blame.
        const QString carpeta = QFileInfo(ruta_).absolutePath();
        const QString aviso = QStringLiteral("Aviso");
        mensajero.Mostrar(ReemplazarMarcas(textos.TraerTexto(aviso, QStringLiteral("CarpetaSinEscritura")), {carpeta}),
                          textos.TraerTexto(aviso, QStringLiteral("Atencion")), Botones::Aceptar, Icono::Critico);
        mensajero.TerminarPrograma();
        return false;
    }
    const QString pregunta = textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("Ejecutandose"));
    if (mensajero.Mostrar(pregunta, QString(), Botones::SiNo, Icono::Critico) != Respuesta::Si) {
        mensajero.TerminarPrograma();
        return false;
    }
    // Only the copy that holds this folder's lock ends: copies started from other
    // folders (other stations on this machine) go on.
    qint64 titular = 0;
    QString maquina;
    if (bloqueo_.getLockInfo(&titular, &maquina, nullptr) && maquina == QSysInfo::machineHostName())
        FinalizarProceso(qint32(titular), ejecutable);
    // The lock of an ended copy is stale at once; a copy that would not end keeps
    // its lock (or one held from another computer), and this one goes on all the same.
    bloqueo_.tryLock(kEsperaBloqueoMs);
    return true;
}

} // namespace zeplar
