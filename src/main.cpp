#include "common/AjustesPrograma.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/MensajeroQt.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zeplar;

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeplar"));

    MensajeroQt mensajero;
    BaseDatos base(mensajero);
    QLabel ventana;
    ventana.setWindowTitle(QStringLiteral("Zeplar"));
    ventana.setMargin(24);

    QTimer::singleShot(0, [&] {
        AjustesPrograma::AsegurarArchivo();
        const QString archivo = RutaPrograma(QStringLiteral("Zeplar.mdb"));
        base.Conectar({QStringLiteral("Access"), QString(), archivo, QString(), QString()});
        if (!base.BaseConectada()) {
            QApplication::exit(1);
            return;
        }
        ventana.setText(archivo);
        ventana.show();
    });
    return QApplication::exec();
}
