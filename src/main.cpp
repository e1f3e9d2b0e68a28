#include "VentanasPrograma.h"
#include "app/CarpetaDelPrograma.h"
#include "app/CopiaUnica.h"
#include "app/ModoAyuda.h"
#include "app/Programa.h"
#include "common/AjustesPrograma.h"
#include "common/Carpetas.h"
#include "common/SenalTerminar.h"
#include "ui/Traduccion.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

using namespace zeplar;

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeplar"));
    // Qt's own words in the first language until the station's is known.
    TraducirTextosQt(QString());
    RegistrarVentanasPrograma();

    Programa programa;
    // Settings, lock and language files all live in the program folder.
    if (!ComprobarCarpetaPrograma(programa.mensajero(), CarpetaPrograma()))
        return 1;
    AjustesPrograma::AsegurarArchivo();
    // Asked to end from outside, the program ends as "Finalizar" would: the
    // windows close and save their place, and main returns (the lock goes).
    const SenalTerminar senal([&programa] { programa.Cerrar(); });
    CopiaUnica copia(RutaPrograma(QStringLiteral("Zeplar.lock")));
    const QString ejecutable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!copia.Comprobar(programa.mensajero(), programa.textos(), ejecutable))
        return 0;

    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() == 2 && argumentos.at(1) == QLatin1String("/help"))
        return MostrarSoloMantenimiento(programa);

    programa.MostrarLogin();
    return QApplication::exec();
}
