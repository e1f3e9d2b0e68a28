/*
 * Path helpers for the screen recorder: its file name, whether it is ffmpeg, where ffmpeg is
 * installed, and the seeded path and videos folder.
 */
#include "common/ProgramaGrabadora.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

#include <algorithm>

namespace zeplar {

namespace {

const QString kFfmpeg = QStringLiteral("ffmpeg");

} // namespace

QString NombreProgramaGrabadora(const QString& ruta)
{
    // Either separator counts; with none, barra is -1 and mid(0) keeps the whole path.
    const qsizetype barra = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
    return ruta.mid(barra + 1).trimmed();
}

bool EsFfmpeg(const QString& ruta)
{
    // Case-sensitive, so "ffmpeg.exe" or "FFmpeg" is not taken as ffmpeg.
    return NombreProgramaGrabadora(ruta) == kFfmpeg;
}

QString BuscarFfmpeg()
{
    return QStandardPaths::findExecutable(kFfmpeg);
}

QString ProgramaGrabadoraSembrado()
{
    return QStringLiteral("C:\\Bandicam\\BandicamPortable.exe");
}

QString CarpetaGrabadoraPredeterminada()
{
    return QDir::homePath() + QStringLiteral("/Documents/Bandicam");
}

} // namespace zeplar
