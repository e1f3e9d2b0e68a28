#pragma once

#include <QtCore/QString>

namespace zeplar {

// The program folder: ZEPLAR_HOME when set, else the executable's folder. Every
// settings file, the embedded database and the shipped data live under it.
QString CarpetaPrograma();

// The program folder of a copy started with ZEPLAR_HOME set to casa (empty:
// unset) in the working folder trabajo, from an executable in the folder
// ejecutable: the rule CarpetaPrograma applies to this copy.
QString CarpetaProgramaSegun(const QString& casa, const QString& trabajo, const QString& ejecutable);

// A path under the program folder, joined with "/".
QString RutaPrograma(const QString& relativa);

// True when the path names a file or folder that exists; false for no path.
bool ExisteArchivo(const QString& ruta);

} // namespace zeplar
