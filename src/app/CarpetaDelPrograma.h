#pragma once

#include <QtCore/QString>

namespace zeplar {

class Mensajero;

// The program folder must exist before the program starts: its settings, its
// lock, its language files and the embedded database all live there. When it
// is no folder (ZEPLAR_HOME naming one that does not exist), the operator is
// told which folder is missing and the program ends (false). The language files
// live in that very folder, so the text is the program's own, in its three
// languages at once.
bool ComprobarCarpetaPrograma(Mensajero& mensajero, const QString& carpeta);

} // namespace zeplar
