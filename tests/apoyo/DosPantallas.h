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

// Qt's offscreen platform, for the application made next, with the screens
// described (the "screens" array of the platform's configuration file, primary
// first), written in the folder; false when it cannot be written.
inline bool PonerPantallas(const QTemporaryDir& carpeta, const QByteArray& pantallas)
{
    const QString configuracion = carpeta.filePath(QStringLiteral("pantallas.json"));
    QFile archivo(configuracion);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    archivo.write("{\"screens\": [" + pantallas + "]}");
    archivo.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configuracion.toLocal8Bit());
    return true;
}

// Runs a test object on Qt's offscreen platform with the screens described.
template <class Prueba>
int EjecutarConPantallas(int argc, char** argv, const char* fuente, const QByteArray& pantallas)
{
    QTemporaryDir carpeta;
    if (!PonerPantallas(carpeta, pantallas))
        return 1;
    QApplication aplicacion(argc, argv);
    Prueba prueba;
    QTest::setMainSourcePath(fuente);
    return QTest::qExec(&prueba, argc, argv);
}

// The operator's screen (1366 x 768), a laptop's.
inline const QByteArray kPantallaOperador = R"({"name": "operador", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
// The audience's (1920 x 1080), to the right of the operator's.
inline const QByteArray kPantallaPublico = R"({"name": "publico", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";

// Two screens: the operator's and the audience's (1920 x 1080) to its right.
template <class Prueba>
int EjecutarConDosPantallas(int argc, char** argv, const char* fuente)
{
    return EjecutarConPantallas<Prueba>(argc, argv, fuente, kPantallaOperador + ", " + kPantallaPublico);
}

// The operator's screen alone.
template <class Prueba>
int EjecutarConUnaPantalla(int argc, char** argv, const char* fuente)
{
    return EjecutarConPantallas<Prueba>(argc, argv, fuente, kPantallaOperador);
}

} // namespace zeplar::pruebas
