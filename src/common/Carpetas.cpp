#include "common/Carpetas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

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

} // namespace zeplar
