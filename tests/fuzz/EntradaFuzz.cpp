/*
 * Shared setup for fuzz targets: a Qt core application, one temporary folder for the run, files
 * holding each input's bytes, and one database kept in that folder. Function-local statics build
 * each piece on its first call and reuse it afterwards. Any failure goes through Incumplido, which
 * prints to stderr and aborts.
 */
#include "EntradaFuzz.h"

#include "apoyo/MensajeroDePrueba.h"
#include "common/BaseDatos.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace zeplar::fuzz {

void IniciarQt()
{
    // Static because QCoreApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char nombre[] = "zeplar_fuzz";
    static char* argv[] = {nombre, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives as long as the run
}

QString RutaFuzz(const QString& relativa)
{
    // The XXXXXX becomes a unique suffix, and the folder is made only once per process.
    static QTemporaryDir carpeta(QDir::temp().filePath(QStringLiteral("zeplar-fuzz.XXXXXX")));
    if (!carpeta.isValid())
        Incumplido("the run's folder could not be made");
    return carpeta.filePath(relativa);
}

QString EscribirEntrada(const uint8_t* datos, size_t tamano, const QString& relativa)
{
    const QString ruta = RutaFuzz(relativa);
    // Makes parent folders, so relativa may hold subfolders such as "a/b.bin".
    QDir().mkpath(QFileInfo(ruta).path());
    QFile archivo(ruta);
    // A short write counts as a failure, just as a failed open does.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archivo.write(reinterpret_cast<const char*>(datos), qint64(tamano)) != qint64(tamano))
        Incumplido("the input could not be written to its file");
    return ruta;
}

BaseDatos& BaseFuzz()
{
    static pruebas::MensajeroDePrueba mensajero;
    // The lambda runs only on the first call.
    static BaseDatos* base = [] {
        auto* nueva = new BaseDatos(mensajero); // lives as long as the run
        nueva->ConectarAccess(RutaFuzz(QStringLiteral("fuzz.mdb")), QString());
        if (!nueva->BaseConectada())
            Incumplido("the run's database did not open");
        nueva->Ejecutar(QStringLiteral("pragma synchronous = off"));
        nueva->Ejecutar(QStringLiteral("pragma journal_mode = memory"));
        return nueva;
    }();
    return *base;
}

void Incumplido(const char* promesa)
{
    std::fprintf(stderr, "zeplar fuzz: %s\n", promesa);
    // Never returns.
    std::abort();
}

} // namespace zeplar::fuzz
