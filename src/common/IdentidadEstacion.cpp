#include "common/IdentidadEstacion.h"

#include "common/Carpetas.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSaveFile>
#include <QtCore/QUuid>

namespace zeplar {

namespace {

QString Leida(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    const QUuid uuid = QUuid::fromString(QString::fromLatin1(archivo.read(64)).trimmed());
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces);
}

QString Nueva()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

QString IdentidadEstacion()
{
    // Asked from the stations' threads of a test as from the window's.
    static QMutex cerrojo;
    static QHash<QString, QString> vistas;
    const QMutexLocker bloqueo(&cerrojo);
    const QString ruta = RutaPrograma(QStringLiteral("Estacion.id"));
    if (const auto vista = vistas.constFind(ruta); vista != vistas.constEnd())
        return *vista;
    QString identidad = Leida(ruta);
    if (identidad.isEmpty()) {
        QSaveFile archivo(ruta);
        if (archivo.open(QIODevice::WriteOnly)) {
            archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            archivo.write(Nueva().toLatin1() + '\n');
            archivo.commit();
        }
        // Another copy making it at the same moment may have won: its own is read.
        identidad = Leida(ruta);
    }
    if (identidad.isEmpty())
        identidad = Nueva();
    vistas.insert(ruta, identidad);
    return identidad;
}

} // namespace zeplar
