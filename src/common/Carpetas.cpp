#include "common/Carpetas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zeplar {

QString CarpetaPrograma()
{
    const QString casa = qEnvironmentVariable("ZEPLAR_HOME");
    if (!casa.isEmpty())
        return QDir(casa).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString RutaPrograma(const QString& relativa)
{
    return QDir(CarpetaPrograma()).filePath(relativa);
}

bool ExisteArchivo(const QString& ruta)
{
    return !ruta.isEmpty() && QFileInfo::exists(ruta);
}

} // namespace zeplar
