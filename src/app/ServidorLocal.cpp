/*
 * Reads the program named in the settings, resolves it to an executable file and, when it is not
 * already running, asks whether to start it. If the operator agrees, it starts the program
 * detached, in the program's own folder. Only a missing executable returns false, after the
 * messenger is told to end the program.
 */
#include "app/ServidorLocal.h"

#include "common/AjustesPrograma.h"
#include "common/Mensajero.h"
#include "common/Procesos.h"
#include "common/Textos.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

namespace zeplar {

bool ChequearServidorLocal(Mensajero& mensajero, const FuenteTextos& textos, const QString& titulo)
{
    const QString nombre = AjustesPrograma::Leer(QStringLiteral("ServidorLocal/Programa")).trimmed();
    if (nombre.isEmpty())
        return true;
    const auto texto = [&](const char* clave) { return textos.TraerTexto(QStringLiteral("Aviso"), QLatin1String(clave)); };
    const QString ruta = QStandardPaths::findExecutable(nombre);
    const QFileInfo programa(ruta);
    if (ruta.isEmpty() || !programa.isFile()) {
        mensajero.Mostrar(texto("Xampp1"), titulo, Botones::Aceptar, Icono::Exclamacion);
        mensajero.TerminarPrograma();
        return false;
    }
    // The running check goes by file name only, so any running process with that name counts.
    if (ProcesoEnEjecucion(programa.fileName()))
        return true;
    const QString salto = QStringLiteral("\n");
    if (mensajero.Mostrar(texto("Xampp2") + salto + texto("Xampp3"), titulo, Botones::SiNo, Icono::Exclamacion) !=
        Respuesta::Si)
        return true;
    // The start is neither awaited nor checked, and the notice that follows is shown either way.
    QProcess::startDetached(programa.absoluteFilePath(), {}, programa.absolutePath());
    mensajero.Mostrar(texto("Xampp4") + salto + texto("Xampp5"), titulo, Botones::Aceptar, Icono::Informacion);
    return true;
}

} // namespace zeplar
