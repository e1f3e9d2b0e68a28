// Creating and seeding every table of a new database through Zeplar, against the
// engine's own client loading a dump of the same finished database. Runs on the
// embedded engine (sqlite3) and, when ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and
// _CLAVE name a server, on MariaDB (mariadb, mariadb-dump). Each side is timed
// three times, on a new database each time, and its best time counts.

#include "apoyo_bench.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/ChequeoTablas.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>

#include <cstdio>

using namespace zeplar;
using bench::Ejecutar;
using bench::MensajeroDeConsola;

namespace {

// Seconds that Zeplar takes to make a new database complete: the tables of the
// login window and the table check.
double CrearConZeplar(BaseDatos& base)
{
    const TextosPorClave textos;
    const Sesion sesion;
    Creacion creacion(base, textos, sesion);
    QElapsedTimer reloj;
    reloj.start();
    CrearTablaFormularios(creacion);
    CrearTablaMensajes(creacion);
    CrearTablaMovtemp(creacion);
    CrearTablaMaeemp(creacion);
    ChequearTablas(creacion);
    return reloj.nsecsElapsed() / 1e9;
}

void Informar(const char* motor, const char* cliente, double zeplar, double carga)
{
    std::printf("%-8s Zeplar %8.3f s   %-13s loading the dump %8.3f s   ratio %6.1f\n", motor, zeplar, cliente, carga,
                carga > 0 ? zeplar / carga : 0.0);
}

void MedirSqlite(const QTemporaryDir& carpeta)
{
    const QString volcado = carpeta.filePath(QStringLiteral("sqlite.sql"));
    QString archivo;
    int vuelta = 0;
    const double zeplar = bench::Mejor([&] {
        archivo = carpeta.filePath(QStringLiteral("zeplar_%1.mdb").arg(++vuelta));
        MensajeroDeConsola mensajero;
        BaseDatos base(mensajero);
        base.Conectar({QStringLiteral("Access"), QString(), archivo, QString(), QString()});
        if (!base.BaseConectada())
            throw std::runtime_error("the database file did not open");
        return CrearConZeplar(base);
    });
    Ejecutar(QStringLiteral("sqlite3"), {archivo, QStringLiteral(".dump")}, QString(), volcado);
    const double carga = bench::Mejor([&] {
        return Ejecutar(QStringLiteral("sqlite3"), {carpeta.filePath(QStringLiteral("copia_%1.db").arg(++vuelta))},
                        volcado, QString());
    });
    Informar("SQLite", "sqlite3", zeplar, carga);
}

void MedirMariaDb(const QTemporaryDir& carpeta)
{
    const bench::ServidorMariaDb servidor = bench::ServidorMariaDb::DelEntorno();
    if (!servidor.Hay()) {
        std::printf("MariaDB  skipped: set ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and _CLAVE to measure it\n");
        return;
    }
    const QString prefijo = QStringLiteral("zeplar_bench_%1_").arg(QCoreApplication::applicationPid());
    const QString volcado = carpeta.filePath(QStringLiteral("mariadb.sql"));

    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    QStringList bases;
    const auto borrar = [&] {
        for (const QString& nombre : std::as_const(bases))
            base.Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre);
    };
    try {
        const double zeplar = bench::Mejor([&] {
            bases << prefijo + QString::number(bases.size());
            base.Conectar({QStringLiteral("MySql"), servidor.servidor, bases.last(), servidor.usuario, servidor.clave});
            if (!base.BaseConectada())
                throw std::runtime_error("the MariaDB server did not open the database");
            return CrearConZeplar(base);
        });
        Ejecutar(QStringLiteral("mariadb-dump"), servidor.conexion + QStringList{bases.last()}, QString(), volcado,
                 servidor.entorno);
        const double carga = bench::Mejor([&] {
            bases << prefijo + QString::number(bases.size());
            base.Ejecutar(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
                              .arg(bases.last()));
            return Ejecutar(QStringLiteral("mariadb"), servidor.conexion + QStringList{bases.last()}, volcado,
                            QString(), servidor.entorno);
        });
        Informar("MariaDB", "mariadb", zeplar, carga);
    } catch (...) {
        borrar();
        throw;
    }
    borrar();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    // The program folder of the run, for the settings files the creators read.
    qputenv("ZEPLAR_HOME", carpeta.path().toUtf8());
    try {
        MedirSqlite(carpeta);
        MedirMariaDb(carpeta);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
