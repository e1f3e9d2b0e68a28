#include "app/ComandosSistema.h"

#include "common/AjustesPrograma.h"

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
    const QString programa = nombre.contains(QLatin1Char('/')) ? nombre : QStandardPaths::findExecutable(nombre);
    const QFileInfo archivo(programa);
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
    if (url.scheme().size() > 1)
        return QDesktopServices::openUrl(url);
    const QFileInfo archivo(limpia);
    return archivo.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(archivo.absoluteFilePath()));
}

} // namespace zeplar
