#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zeplar {

// The names of the recorder's videos and of the renamed ones.

// The start of every recorder file name of a recording started then:
// "bandicam YYYY-MM-DD HH-MM" (25 characters).
QString PrefijoVideo(const QDateTime& inicio);
constexpr int kLargoPrefijoVideo = 25;

// The first file of the folder, in name order, whose name begins with the
// prefix (compared with case); empty when none does.
QString BuscarVideo(const QString& carpeta, const QString& prefijo);

// What a renamed video keeps of the recorder's name: the part from its first
// "." on, or the whole name when it has none.
QString ExtensionVideo(const QString& nombre);

// An existing regular file whose type is a video.
bool EsArchivoVideo(const QString& ruta);

} // namespace zeplar
