#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// A file's bytes as they stand; empty when it cannot be read.
inline QByteArray Contenido(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The file made to hold exactly these bytes.
inline void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

} // namespace zeplar::pruebas
