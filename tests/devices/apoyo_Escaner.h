#pragma once

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

namespace zeplar::pruebas {

// What a phone's scanner reads from a picture of a code (zbarimg, raw).
inline QByteArray Escanear(const QImage& imagen)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("codigo.png"));
    if (!imagen.save(ruta))
        return "(not saved)";
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), ruta});
    if (!zbar.waitForFinished(60000))
        return "(no answer)";
    QByteArray leido = zbar.readAllStandardOutput();
    if (leido.endsWith('\n'))
        leido.chop(1);
    return leido;
}

} // namespace zeplar::pruebas
