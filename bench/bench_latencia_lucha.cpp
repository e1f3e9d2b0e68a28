// Twenty areas at once: each thread is one station with its own connection and
// scoreboard logic, a round running over 5,000 journal rows already in its area.
// Four judges press five times a second each through the scoreboard's journal
// routine (the row written, the new rows tallied, the bout decided), and once a
// second the scoreboard's tick runs (tally, decision, the bout record saved).
// Prints, per engine, the inputs and ticks, their p50/p99/max latency and the
// errors. SQLite always; MariaDB when ZEPLAR_PRUEBA_MYSQL_* name a server.
// Usage: zeplar_bench_latencia_lucha [seconds, default 60]

#include "apoyo_lucha.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace zeplar;
using namespace zeplar::bench;

namespace {

struct Resultados {
    std::mutex cerrojo;
    std::vector<double> entradas, tics;
    std::atomic<int> errores{0};
};

void Area(const DatosConexion& datos, qint16 area, int segundos, Resultados& resultados)
{
    std::vector<double> entradas, tics;
    int errores = 0;
    {
        Estacion estacion(datos, area);
        if (!estacion.tablero.estado().Start)
            ++errores;
        const EstadoLucha& e = estacion.tablero.estado();
        QElapsedTimer reloj;
        reloj.start();
        qint64 siguienteTic = 1000;
        for (int n = 0;; ++n) {
            // 20 inputs a second: judge n % 4, alternating colours.
            const qint64 momento = qint64(n) * 50;
            if (momento >= qint64(segundos) * 1000)
                break;
            while (reloj.elapsed() < momento)
                QThread::usleep(200);
            if (reloj.elapsed() >= siguienteTic) {
                QElapsedTimer t;
                t.start();
                estacion.tablero.latido().Latir();
                tics.push_back(t.nsecsElapsed() / 1e6);
                siguienteTic += 1000;
            }
            QElapsedTimer t;
            t.start();
            estacion.tablero.RegistrarFalloLucha(QStringLiteral("sumar"), e.IdJue[n % 4], area, e.Ronda,
                                                 qint16(n / 4 % 2 + 1), 1);
            entradas.push_back(t.nsecsElapsed() / 1e6);
        }
        errores += estacion.mensajero.mensajes + estacion.tablero.Pendientes();
        if (estacion.mensajero.mensajes > 0)
            std::fprintf(stderr, "area %d: %s\n", area, qPrintable(estacion.mensajero.ultimo));
    }
    std::lock_guard<std::mutex> bloqueo(resultados.cerrojo);
    resultados.entradas.insert(resultados.entradas.end(), entradas.begin(), entradas.end());
    resultados.tics.insert(resultados.tics.end(), tics.begin(), tics.end());
    resultados.errores += errores;
}

void Medir(const char* motor, const DatosConexion& datos, int segundos, double meta)
{
    {
        MensajeroDeConsola mensajero;
        BaseDatos base(mensajero);
        base.Conectar(datos);
        if (!base.BaseConectada()) {
            std::printf("%-8s the database did not open\n", motor);
            return;
        }
        PrepararBase(base, 5000);
    }
    Resultados resultados;
    std::vector<std::thread> hilos;
    for (int area = 1; area <= kAreas; ++area)
        hilos.emplace_back(Area, datos, qint16(area), segundos, std::ref(resultados));
    for (std::thread& hilo : hilos)
        hilo.join();
    const auto linea = [](const char* que, const std::vector<double>& m) {
        std::printf("  %-7s %7zu   p50 %7.2f ms   p99 %7.2f ms   max %8.2f ms\n", que, m.size(), Cuantil(m, 0.5),
                    Cuantil(m, 0.99), Cuantil(m, 1));
    };
    std::printf("%s (20 areas, %d s, goal p99 <= %.0f ms)\n", motor, segundos, meta);
    linea("inputs", resultados.entradas);
    linea("ticks", resultados.tics);
    std::printf("  errors  %d\n", resultados.errores.load());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    const int segundos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QTemporaryDir carpeta;
    Medir("SQLite", {QStringLiteral("Access"), QString(), carpeta.filePath(QStringLiteral("lucha.mdb")), QString(), QString()},
          segundos, 2);
    const ServidorMariaDb servidor = ServidorMariaDb::DelEntorno();
    if (!servidor.Hay()) {
        std::printf("MariaDB  skipped: set ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and _CLAVE to measure it\n");
        return 0;
    }
    const QString nombre = QStringLiteral("zeplar_bench_lucha_%1").arg(QCoreApplication::applicationPid());
    Medir("MariaDB", {QStringLiteral("MySql"), servidor.servidor, nombre, servidor.usuario, servidor.clave}, segundos,
          16);
    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    base.Conectar({QStringLiteral("MySql"), servidor.servidor, nombre, servidor.usuario, servidor.clave});
    if (base.BaseConectada())
        base.Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre);
    return 0;
}
