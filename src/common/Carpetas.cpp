/*
 * Finds the program folder by passing the environment, the working folder and the executable
 * folder to CarpetaProgramaSegun, and joins or checks paths under it.
 */
#include "common/Carpetas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zeplar {

QString CarpetaProgramaSegun(const QString& casa, const QString& trabajo, const QString& ejecutable)
{
    // A relative casa is resolved from the working folder, e.g. datos in /w gives /w/datos; an
    // absolute casa stays as given.
    return casa.isEmpty() ? ejecutable : QDir(trabajo).absoluteFilePath(casa);
}

QString CarpetaPrograma()
{
    return CarpetaProgramaSegun(qEnvironmentVariable("ZEPLAR_HOME"), QDir::currentPath(),
                                QCoreApplication::applicationDirPath());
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
