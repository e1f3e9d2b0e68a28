/*
 * Starts programs named by settings and opens addresses or files with the desktop. The plain forms
 * only return false on failure. The forms that take an EntornoVentanas also show a Generic message
 * naming what is missing.
 */
#include "app/ComandosSistema.h"

#include "app/EntornoVentanas.h"
#include "common/AjustesPrograma.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace zeplar {

bool EjecutarComando(const QString& comando)
{
    QStringList partes = QProcess::splitCommand(comando);
    if (partes.isEmpty())
        return false;
    const QString nombre = partes.takeFirst();
    // A name with a slash is taken as a path as given; any other name is looked up on the PATH.
    const QString programa = nombre.contains(QLatin1Char('/')) ? nombre : QStandardPaths::findExecutable(nombre);
    const QFileInfo archivo(programa);
    // findExecutable returns empty when the name is not found, which also ends here.
    if (programa.isEmpty() || !archivo.isFile() || !archivo.isExecutable())
        return false;
    return QProcess::startDetached(archivo.absoluteFilePath(), partes);
}

bool EjecutarComandoAjuste(const QString& clave)
{
    return EjecutarComando(AjustesPrograma::Leer(clave));
}

bool AbrirDireccion(const QString& direccion)
{
    const QString limpia = direccion.trimmed();
    if (limpia.isEmpty())
        return false;
    // A scheme of one letter is a drive, not an address.
    const QUrl url(limpia);
    // A scheme such as https opens as an address; "C:/manual.pdf" has the one-letter scheme "c"
    // and is taken as a file path instead.
    if (url.scheme().size() > 1)
        return QDesktopServices::openUrl(url);
    const QFileInfo archivo(limpia);
    // The file must exist; a relative path resolves against the current working directory.
    return archivo.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(archivo.absoluteFilePath()));
}

namespace {

void AvisarFalta(const EntornoVentanas& entorno, const char* clave, const QStringList& marcas)
{
    const ContextoVentanas& contexto = entorno.contexto;
    entorno.mensajero.Mostrar(
        ReemplazarMarcas(contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)), marcas),
        contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
}

} // namespace

bool EjecutarComandoAjuste(const QString& clave, const EntornoVentanas& entorno)
{
    const QString comando = AjustesPrograma::Leer(clave);
    if (EjecutarComando(comando))
        return true;
    // The command is split again only to name its program in the message; an empty command shows
    // "-".
    const QStringList partes = QProcess::splitCommand(comando);
    AvisarFalta(entorno, "ProgramaNoEncontrado",
                {partes.isEmpty() ? QStringLiteral("-") : partes.first(), clave});
    return false;
}

bool AbrirArchivoPrograma(const QString& archivo, const EntornoVentanas& entorno)
{
    if (AbrirDireccion(archivo))
        return true;
    const QString ruta = QDir::toNativeSeparators(QFileInfo(archivo).absoluteFilePath());
    // An existing file that the desktop could not open gives ArchivoSinPrograma; a missing file
    // gives ArchivoNoEncontrado.
    AvisarFalta(entorno, QFileInfo(archivo).isFile() ? "ArchivoSinPrograma" : "ArchivoNoEncontrado", {ruta});
    return false;
}

} // namespace zeplar
