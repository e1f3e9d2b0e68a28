#pragma once

#include <QtCore/QString>

namespace zeplar {

// The screen recorder a station names in its parameters (maeparusu.parsdg) and
// the folder it writes its videos into (parcdv).

// The recorder's file name: the text after the path's last "/" or "\".
QString NombreProgramaGrabadora(const QString& ruta);
// The path names the built-in recorder, ffmpeg (its file name is "ffmpeg").
bool EsFfmpeg(const QString& ruta);
// The ffmpeg found on the PATH; empty when none is installed.
QString BuscarFfmpeg();
// The recorder path a new station's row is seeded with; it names a Windows
// program, so on this system it names nothing that runs.
QString ProgramaGrabadoraSembrado();
// The videos folder of a station that names none.
QString CarpetaGrabadoraPredeterminada();

} // namespace zeplar
