/*
 * Builds the recorder's file-name prefix from a start time and finds the first file in a folder
 * that bears it. It also keeps a name's part from its first dot on and tells videos apart by their
 * type.
 */
#include "devices/VideosGrabados.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>

namespace zeplar {

QString PrefijoVideo(const QDateTime& inicio)
{
    return QStringLiteral("bandicam ") + inicio.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
}

QString BuscarVideo(const QString& carpeta, const QString& prefijo)
{
    // Hidden files count too; names shorter than the prefix are skipped.
    const QStringList archivos = QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& archivo : archivos) {
        if (archivo.size() >= kLargoPrefijoVideo && archivo.left(kLargoPrefijoVideo) == prefijo)
            return archivo;
    }
    return {};
}

QString ExtensionVideo(const QString& nombre)
{
    // "a.b.mp4" keeps ".b.mp4".
    const qsizetype punto = nombre.indexOf(u'.');
    return punto < 0 ? nombre : nombre.mid(punto);
}

bool EsArchivoVideo(const QString& ruta)
{
    const QFileInfo archivo(ruta);
    if (ruta.isEmpty() || !archivo.isFile())
        return false;
    return QMimeDatabase().mimeTypeForFile(archivo).name().startsWith(QLatin1String("video/"));
}

} // namespace zeplar
