#include "VentanasPrograma.h"
#include "app/CopiaUnica.h"
#include "app/ModoAyuda.h"
#include "app/Programa.h"
#include "common/AjustesPrograma.h"
#include "common/Carpetas.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

using namespace zeplar;

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeplar"));
    AjustesPrograma::AsegurarArchivo();
    RegistrarVentanasPrograma();

    Programa programa;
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
