#pragma once

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace zeplar::pruebas {

// Runs a test object on Qt's offscreen platform with two screens: the
// operator's (1366x768) and the audience's (1920x1080) right of it.
template <class Prueba>
int EjecutarConDosPantallas(int argc, char** argv)
{
    QTemporaryDir carpeta;
    const QString configuracion = carpeta.filePath(QStringLiteral("pantallas.json"));
    QFile archivo(configuracion);
    if (!archivo.open(QIODevice::WriteOnly))
        return 1;
    archivo.write(R"({"screens": [
        {"name": "operador", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "publico", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    archivo.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configuracion.toLocal8Bit());
    QApplication aplicacion(argc, argv);
    Prueba prueba;
    return QTest::qExec(&prueba, argc, argv);
}

} // namespace zeplar::pruebas
