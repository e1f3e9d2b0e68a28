#pragma once

#include "ui/Ventana.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace zeplar::pruebas {

// The frame a window shows in (its own when it has none).
inline QWidget* MarcoDe(QWidget* ventana)
{
    const Ventana* capa = Ventana::De(ventana);
    return capa ? capa->Marco() : ventana;
}

// A picture of the window at 1920 x 1080 and 1366 x 768, for a reviewer, in the
// build folder's "capturas".
inline void Capturar(QWidget* ventana, const QString& nombre)
{
    QWidget* marco = MarcoDe(ventana);
    const QDir carpeta(QCoreApplication::applicationDirPath() + QStringLiteral("/capturas"));
    QDir().mkpath(carpeta.path());
    for (const QSize tamano : {QSize(1920, 1080), QSize(1366, 768)}) {
        marco->showNormal();
        marco->resize(tamano);
        QCoreApplication::processEvents();
        const QString archivo =
            carpeta.filePath(QStringLiteral("%1-%2x%3.png").arg(nombre).arg(tamano.width()).arg(tamano.height()));
        QVERIFY(marco->grab().save(archivo));
    }
}

// Runs a test object on Qt's offscreen platform with two screens: the
// operator's (1366 x 768) and the audience's (1920 x 1080) to its right.
template <class Prueba>
int EjecutarConDosPantallas(int argc, char** argv, const char* fuente)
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
    QTest::setMainSourcePath(fuente);
    return QTest::qExec(&prueba, argc, argv);
}

} // namespace zeplar::pruebas
