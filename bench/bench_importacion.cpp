// Importing a registrations file of 10,000 lines through Zeplar (reading, checking
// every line, re-creating the table and writing the rows), against the engine's
// own bulk loader on the same file into the same empty table: ".import" in
// sqlite3 and, when ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and _CLAVE name a
// server, LOAD DATA LOCAL INFILE through the mariadb client. The two sides are
// timed in turns, five times each; the medians and their ratio are printed,
// with the spread of each side's timings.

#include "apoyo_bench.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/ImportacionCsv.h"
#include "schema/TablasCombate.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>

using namespace zeplar;
using bench::Ejecutar;
using bench::MensajeroDeConsola;

namespace {

constexpr int kLineas = 10000;

// Fields 1 to 30 in the order of the table's columns after its key.
const QString kColumnas = QStringLiteral(
    "torcod, torsoc, torndo, torins, torgra, toreda, torsex, toralt, torpes, torclu, torcfo, torcrp, torcrh, "
    "torcdc, torcdf, torlla, torord, torllf, tororf, torfre, torare, torgrl, torgrf, torpai, torlte, torayn, "
    "toritf, torpic, torape, tornom");

// A registrations file as an organiser exports it: one line per competitor,
// field 0 numbering the lines, UTF-8, CR LF.
void EscribirInscriptos(const QString& ruta)
{
    QByteArray texto;
    for (int i = 1; i <= kLineas; ++i) {
        const QString linea =
            QStringLiteral("%1;7;%2;%3;0;%4;%5;%6;1.%7;%8.5;SI;NO;NO;NO;%9;%10;0;0;0;0;2024-03-15;%11;0;0;32;0;"
                           "NÚÑEZ José %1;ITF;foto%1.jpg;Núñez;José %1\r\n")
                .arg(i)
                .arg(1000 + i)
                .arg(20000000 + i)
                .arg(i % 19 + 1)
                .arg(i % 60 + 6)
                .arg(i % 2 ? QStringLiteral("M") : QStringLiteral("F"))
                .arg(i % 90 + 10)
                .arg(i % 80 + 20)
                .arg(i % 40 + 1)
                .arg(i % 20 + 1)
                .arg(i % 4 + 1);
        texto += linea.toUtf8();
    }
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || archivo.write(texto) != texto.size())
        throw std::runtime_error("the registrations file could not be written");
}

// Seconds Zeplar takes to bring the file into movtor: reading it as the import
// window does, then importing it. The file read stays with the window, so
// releasing it is not counted.
double ImportarConZeplar(BaseDatos& base, const QString& ruta)
{
    Sesion sesion;
    const TextosPorClave textos;
    MensajeroDeConsola mensajero;
    ImportacionCsv importacion(base, sesion, textos, mensajero);
    QElapsedTimer reloj;
    reloj.start();
    const std::optional<ArchivoImportado> archivo = importacion.LeerArchivoCsv(ruta);
    if (!archivo || !importacion.ImportarTabla(TablaImportada::Inscriptos, *archivo))
        throw std::runtime_error("Zeplar did not import the file");
    return reloj.nsecsElapsed() / 1e9;
}

void PrepararTablaVacia(BaseDatos& base)
{
    const TextosPorClave textos;
    const Sesion sesion;
    Creacion creacion(base, textos, sesion);
    CrearTablaMovtor(creacion);
}

void ComprobarFilas(BaseDatos& base, const char* quien)
{
    if (base.ContarFilasConsulta(QStringLiteral("movtor")) != kLineas)
        throw std::runtime_error(std::string(quien) + " did not load every line");
}

constexpr int kVeces = 5;

// Zeplar's side of a comparison: the import, then the rows it left checked.
double ImportarYComprobar(BaseDatos& base, const QString& ruta)
{
    const double segundos = ImportarConZeplar(base, ruta);
    ComprobarFilas(base, "Zeplar");
    return segundos;
}

void Informar(const char* motor, const char* cargador, const bench::Comparacion& c)
{
    std::printf("%-8s Zeplar %7.3f s (%.3f-%.3f)   %-22s %7.3f s (%.3f-%.3f)   ratio of medians %5.2f\n", motor,
                c.zeplar, c.zeplarMenor, c.zeplarMayor, cargador, c.otro, c.otroMenor, c.otroMayor,
                c.otro > 0 ? c.zeplar / c.otro : 0.0);
}

void MedirSqlite(const QTemporaryDir& carpeta, const QString& inscriptos)
{
    const DatosConexion datos{QStringLiteral("Access"), QString(), carpeta.filePath(QStringLiteral("zeplar.mdb")),
                              QString(), QString()};
    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    base.Conectar(datos);
    if (!base.BaseConectada())
        throw std::runtime_error("the database file did not open");
    const QString ordenes = carpeta.filePath(QStringLiteral("importar.sqlite"));
    QFile archivo(ordenes);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("the sqlite3 commands could not be written");
    archivo.write(QStringLiteral(".mode csv\n.separator ;\n.import '%1' movtor\n").arg(inscriptos).toUtf8());
    archivo.close();
    const bench::Comparacion c = bench::CompararMedianas(
        [&] { return ImportarYComprobar(base, inscriptos); },
        [&] {
            PrepararTablaVacia(base);
            base.Cerrar();
            const double segundos = Ejecutar(QStringLiteral("sqlite3"), {datos.baseDeDatos}, ordenes, QString());
            base.Conectar(datos);
            ComprobarFilas(base, "sqlite3 .import");
            return segundos;
        },
        kVeces);
    Informar("SQLite", "sqlite3 .import", c);
}

void MedirMariaDb(const QString& inscriptos)
{
    const bench::ServidorMariaDb servidor = bench::ServidorMariaDb::DelEntorno();
    if (!servidor.Hay()) {
        std::printf("MariaDB  skipped: set ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and _CLAVE to measure it\n");
        return;
    }
    const QString nombre = QStringLiteral("zeplar_bench_importacion_%1").arg(QCoreApplication::applicationPid());
    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    base.Conectar({QStringLiteral("MySql"), servidor.servidor, nombre, servidor.usuario, servidor.clave});
    if (!base.BaseConectada())
        throw std::runtime_error("the MariaDB server did not open the database");
    try {
        const QString carga = QStringLiteral("LOAD DATA LOCAL INFILE '%1' INTO TABLE movtor CHARACTER SET utf8mb4 "
                                             "FIELDS TERMINATED BY ';' LINES TERMINATED BY '\\r\\n' (@campo0, %2)")
                                  .arg(inscriptos, kColumnas);
        const bench::Comparacion c = bench::CompararMedianas(
            [&] { return ImportarYComprobar(base, inscriptos); },
            [&] {
                PrepararTablaVacia(base);
                const double segundos =
                    Ejecutar(QStringLiteral("mariadb"),
                             servidor.conexion + QStringList{QStringLiteral("--local-infile=1"), nombre,
                                                             QStringLiteral("--execute=") + carga},
                             QString(), QString(), servidor.entorno);
                ComprobarFilas(base, "LOAD DATA LOCAL INFILE");
                return segundos;
            },
            kVeces);
        Informar("MariaDB", "LOAD DATA LOCAL INFILE", c);
    } catch (...) {
        base.Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre);
        throw;
    }
    base.Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    qputenv("ZEPLAR_HOME", carpeta.path().toUtf8());
    try {
        const QString inscriptos = carpeta.filePath(QStringLiteral("inscriptos.csv"));
        EscribirInscriptos(inscriptos);
        std::printf("Importing %d registrations\n", kLineas);
        MedirSqlite(carpeta, inscriptos);
        MedirMariaDb(inscriptos);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
