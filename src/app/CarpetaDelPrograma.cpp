/*
 * Checks that the program folder is a directory. When it is not, it shows a fixed three-language
 * warning naming the folder and ends the program.
 */
#include "app/CarpetaDelPrograma.h"

#include "common/Mensajero.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zeplar {

namespace {

// Spanish, English and Portuguese, one paragraph each: no language file can
// be read to choose one.
QString AvisoCarpetaAusente(const QString& carpeta)
{
    // Native separators make the path appear as the platform writes it.
    const QString ruta = QDir::toNativeSeparators(carpeta);
    return QStringLiteral("No se encuentra la carpeta del programa %1. Zeplar guarda allí sus ajustes, sus idiomas "
                          "y su base de datos: revise la variable ZEPLAR_HOME o cree esa carpeta con los datos "
                          "del programa.\n\n"
                          "The program folder %1 cannot be found. Zeplar keeps its settings, its languages and its "
                          "database there: check the ZEPLAR_HOME variable, or create that folder with the "
                          "program's data.\n\n"
                          "A pasta do programa %1 não foi encontrada. O Zeplar guarda ali as suas configurações, "
                          "os seus idiomas e o seu banco de dados: verifique a variável ZEPLAR_HOME ou crie essa "
                          "pasta com os dados do programa.")
        .arg(ruta);
}

} // namespace

bool ComprobarCarpetaPrograma(Mensajero& mensajero, const QString& carpeta)
{
    // A path that exists but is a file fails this check as well.
    if (QFileInfo(carpeta).isDir())
        return true;
    mensajero.Mostrar(AvisoCarpetaAusente(carpeta), QStringLiteral("Zeplar"), Botones::Aceptar, Icono::Critico);
    // The program's end is requested after the message box is dismissed, and false still goes back
    // to the caller.
    mensajero.TerminarPrograma();
    return false;
}

} // namespace zeplar
