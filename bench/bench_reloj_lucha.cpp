// The round clock's drift: a real 2:00 count-down on the event loop, as the
// scoreboard runs it (a precise single-shot timer armed for the next second),
// once idle and once beside the scoreboard's one-second tick over 5,000 journal
// rows (SQLite). For each change of the display, the lateness against start +
// n seconds; p50/p99/max, and the lateness at 00:00. Goal: 10 ms.
// Usage: zeplar_bench_reloj_lucha [seconds, default 120]

#include "apoyo_lucha.h"
#include "combat/RelojLucha.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <cstdio>
#include <memory>

using namespace zeplar;
using namespace zeplar::bench;

namespace {

void Contar(const char* titulo, int segundos, Estacion* junto)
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
    QTimer tic;
    tic.setInterval(1000);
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
    if (junto)
        QObject::connect(&tic, &QTimer::timeout, [junto] { junto->tablero.latido().Latir(); });
    reloj.Poner(segundos);
    mostrado = e.Reloj;
    desde.start();
    reloj.Arrancar();
    tcron.start(reloj.HastaSiguienteSegundo());
    if (junto)
        tic.start();
    bucle.exec();
    std::printf("%-28s changes %4zu   p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms   at 00:00 %6.2f ms\n", titulo,
                retrasos.size(), Cuantil(retrasos, 0.5), Cuantil(retrasos, 0.99), Cuantil(retrasos, 1), final);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    const int segundos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    Contar("idle", segundos, nullptr);
    QTemporaryDir carpeta;
    const DatosConexion datos{QStringLiteral("Access"), QString(), carpeta.filePath(QStringLiteral("reloj.mdb")),
                              QString(), QString()};
    {
        MensajeroDeConsola mensajero;
        BaseDatos base(mensajero);
        base.Conectar(datos);
        PrepararBase(base, 5000);
    }
    Estacion estacion(datos, 1);
    Contar("beside the tick, 5,000 rows", segundos, &estacion);
    return 0;
}
