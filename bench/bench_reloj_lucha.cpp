// The round clock's drift: a real 2:00 count-down on the event loop, as the
// scoreboard runs it (a precise single-shot timer armed for the next second).
// Three times: idle; beside a station's own work on the same thread, as the
// program has it (the engine's heartbeat, a journal holding 100,000 rows of
// other areas, and four judges pressing five times a second each, SQLite); and the same on MariaDB
// while nineteen other areas run theirs on the same server. For each change of
// the display, the lateness against start + n seconds; p50/p99/max, and the
// drift: the lateness at 00:00. Goal: 10 ms.
// Usage: zeplar_bench_reloj_lucha [seconds, default 120]

#include "apoyo_lucha.h"
#include "combat/RelojLucha.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <cstdio>
#include <latch>
#include <mutex>
#include <thread>

using namespace zeplar;
using namespace zeplar::bench;

namespace {

// medidas: what the station measured before (its round's start).
void Contar(const char* titulo, int segundos, Estacion* junto, Medidas medidas = {})
{
    EstadoLucha e;
    e.Cuenta = QStringLiteral("R");
    TiempoMonotono tiempo;
    SinSonidos sonidos;
    TextosPorClave textos;
    RelojLucha reloj(e, tiempo, sonidos, textos, [](const QString&, qint16) {});
    std::vector<double> retrasos;
    double final = 0;
    QEventLoop bucle;
    QTimer tcron;
    tcron.setTimerType(Qt::PreciseTimer);
    tcron.setSingleShot(true);
    QElapsedTimer desde;
    QString mostrado;
    QObject::connect(&tcron, &QTimer::timeout, [&] {
        reloj.Tic();
        if (e.Reloj != mostrado) {
            mostrado = e.Reloj;
            const double n = segundos - e.Cronometro;
            const double retraso = desde.nsecsElapsed() / 1e6 - n * 1000;
            retrasos.push_back(retraso);
            if (e.Cronometro == 0) {
                final = retraso;
                bucle.quit();
                return;
            }
        }
        tcron.start(reloj.HastaSiguienteSegundo());
    });
    // The station's judges, on this thread as its devices are.
    const std::vector<Pulsacion> pulsaciones = Pulsaciones(1, qint64(segundos) * 1000);
    size_t siguiente = 0;
    QTimer pulsador;
    pulsador.setTimerType(Qt::PreciseTimer);
    pulsador.setSingleShot(true);
    const auto armar = [&] {
        if (siguiente < pulsaciones.size())
            pulsador.start(int(std::max<qint64>(0, pulsaciones[siguiente].momento - desde.elapsed())));
    };
    QObject::connect(&pulsador, &QTimer::timeout, [&] {
        junto->Pulsar(pulsaciones[siguiente].juez, pulsaciones[siguiente].color, medidas);
        ++siguiente;
        armar();
    });
    reloj.Poner(segundos);
    mostrado = e.Reloj;
    desde.start();
    reloj.Arrancar();
    tcron.start(reloj.HastaSiguienteSegundo());
    if (junto) {
        junto->tablero.Encender();
        armar();
    }
    bucle.exec();
    if (junto) {
        junto->tablero.Apagar();
        junto->Terminar(medidas);
    }
    std::printf("%-34s changes %4zu   p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms   drift at 00:00 %6.2f ms", titulo,
                retrasos.size(), Cuantil(retrasos, 0.5), Cuantil(retrasos, 0.99), Cuantil(retrasos, 1), final);
    if (junto)
        std::printf("   inputs %zu, errors %d", siguiente, medidas.errores);
    std::printf("\n");
    if (!medidas.ultimoError.isEmpty())
        std::printf("  last refusal: %s\n", qPrintable(medidas.ultimoError.simplified()));
    std::fflush(stdout);
}

// The clock beside area 1's station while areas 2 to 20 run theirs, each on
// its own thread and connection, for as long as the count lasts.
void JuntoAVeinte(const DatosConexion& datos, int segundos)
{
    std::latch listas(kAreas);
    std::mutex cerrojo;
    Medidas otras;
    std::vector<std::thread> hilos;
    for (int area = 2; area <= kAreas; ++area)
        hilos.emplace_back([&, area] {
            Medidas medidas;
            Estacion estacion(datos, qint16(area));
            estacion.Empezar(medidas);
            listas.count_down();
            const qint64 milisegundos = qint64(segundos + 2) * 1000;
            Correr(Pulsaciones(quint64(area), milisegundos), milisegundos,
                   [&](const Pulsacion& p) { return estacion.Pulsar(p.juez, p.color, medidas); },
                   [&] { estacion.Latir(medidas); }, [&] { return estacion.AlDia(); }, medidas);
            estacion.Terminar(medidas);
            std::lock_guard<std::mutex> bloqueo(cerrojo);
            otras.Sumar(medidas);
        });
    {
        Medidas medidas;
        Estacion estacion(datos, 1);
        estacion.Empezar(medidas);
        listas.arrive_and_wait();
        Contar("beside twenty areas (MariaDB)", segundos, &estacion, std::move(medidas));
    }
    for (std::thread& hilo : hilos)
        hilo.join();
    std::printf("  the other 19 areas: inputs %zu (p99 %.2f ms), ticks p99 %.2f ms, errors %d\n", otras.entradas.size(),
                Cuantil(otras.entradas, 0.99), Cuantil(otras.tics, 0.99), otras.errores);
    if (!otras.ultimoError.isEmpty())
        std::printf("  last refusal: %s\n", qPrintable(otras.ultimoError.simplified()));
}

bool Preparar(const DatosConexion& datos)
{
    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    base.Conectar(datos);
    if (!base.BaseConectada())
        return false;
    PrepararBase(base, 5000);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    // The stations' own files (their queues of waiting inputs) in a folder of the run's.
    const QTemporaryDir programa;
    qputenv("ZEPLAR_HOME", programa.path().toUtf8());
    const int segundos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    Contar("idle", segundos, nullptr);
    {
        QTemporaryDir carpeta;
        const DatosConexion datos{QStringLiteral("Access"), QString(), carpeta.filePath(QStringLiteral("reloj.mdb")),
                                  QString(), QString()};
        if (Preparar(datos)) {
            Medidas medidas;
            Estacion estacion(datos, 1);
            estacion.Empezar(medidas);
            Contar("beside its station (SQLite)", segundos, &estacion, std::move(medidas));
        }
    }
    const ServidorMariaDb servidor = ServidorMariaDb::DelEntorno();
    if (!servidor.Hay()) {
        std::printf("MariaDB skipped: set ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and _CLAVE to measure it\n");
        return 0;
    }
    const QString nombre = QStringLiteral("zeplar_bench_reloj_%1").arg(QCoreApplication::applicationPid());
    const DatosConexion datos{QStringLiteral("MySql"), servidor.servidor, nombre, servidor.usuario, servidor.clave};
    if (Preparar(datos))
        JuntoAVeinte(datos, segundos);
    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    base.Conectar(datos);
    if (base.BaseConectada())
        base.Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre);
    return 0;
}
