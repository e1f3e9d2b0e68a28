#pragma once

#include <QtCore/QString>

namespace zeplar {

// The program's own settings, Zeplar.ini in the program folder: built-in users,
// keys and server presets that once lived in the code. The file is written with
// every default when it is missing, readable by its owner only.
class AjustesPrograma {
public:
    // The value of "section/key", or its default when the file lacks it.
    static QString Leer(const QString& clave);
    static QString Ruta();
    // Writes the file with its defaults when it does not exist yet.
    static void AsegurarArchivo();
};

} // namespace zeplar
