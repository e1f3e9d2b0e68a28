// Starts a recording of the X display with the built-in recorder, prints the
// file it writes and waits to be killed: what a program that dies while
// recording leaves behind. Arguments: the ffmpeg to use and the videos folder.

#include "devices/GrabadoraFfmpeg.h"

#include <QtCore/QDateTime>
#include <QtGui/QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication aplicacion(argc, argv);
    if (argc < 3)
        return 2;
    zeplar::AjustesGrabadora ajustes;
    ajustes.programa = QString::fromLocal8Bit(argv[1]);
    ajustes.carpeta = QString::fromLocal8Bit(argv[2]);
    zeplar::GrabadoraFfmpeg grabadora;
    grabadora.Configurar(ajustes);
    if (!grabadora.Iniciar(QDateTime::currentDateTime()))
        return 1;
    std::printf("%s\n", qPrintable(grabadora.Archivo()));
    std::fflush(stdout);
    return aplicacion.exec();
}
