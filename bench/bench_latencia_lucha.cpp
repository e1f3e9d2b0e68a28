// A judge's input through the scoreboard against the bare work it needs, on
// the same database in the same run.
//
// Each area is one thread, as each station is one program: its own connection
// and scoreboard logic, a round started with its button, the journal holding
// 5,000 rows of each of 20 other areas besides. Four judges press five times a
// second each (at random, independently) through the scoreboard's journal
// routine (the row written, the new rows tallied, the bout decided), and once
// a second the heartbeat's step runs on the same thread (tally, decision, the
// bout record saved). Every input and step is timed from the moment it was
// due, so an input that waits behind the step counts its wait; the offered
// rate is kept whatever happens, and a refusal is counted and shown, never
// fatal.
//
// The floor: the same presses on the same database, each only one row inserted
// and one indexed read of the area's new rows, each area on its own connection
// with its two statements prepared once. Floor and scoreboard run in turns of
// a sixth of the time each (the same presses in both turns of a pair), so a
// busy moment of the machine falls on both alike.
//
// An input that waits in the station's queue (the database refused it for the
// moment) is timed until it is in the journal.
//
// Prints, per engine and number of areas: inputs p50/p99, ticks p99, errors,
// statements cut as a lost connection, statements given more time because
// their server answered, inputs still waiting at the end, the floor's p50/p99
// and errors, and the ratio of the p99s. Goal: 2 or less
// for twenty areas on MariaDB and for one area on SQLite (twenty areas on the
// embedded file are shown for what they cost).
// SQLite always; MariaDB when ZEPLAR_PRUEBA_MYSQL_* name a server.
// Usage: zeplar_bench_latencia_lucha [seconds, default 60] [seed]

#include "apoyo_lucha.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <barrier>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace zeplar;
using namespace zeplar::bench;

namespace {

constexpr int kTurnos = 6;
// The floor writes its rows under areas of its own, apart from the scoreboards'.
constexpr qint16 kAreasDelSuelo = 100;

// The bare work of an input on a station's own connection.
class Suelo {
public:
    Suelo(const DatosConexion& datos, qint16 area) : base_(mensajero_), area_(area)
    {
        base_.Conectar(datos);
        insertar_ = QSqlQuery(base_.conexion());
        leer_ = QSqlQuery(base_.conexion());
        insertar_.prepare(QStringLiteral("INSERT INTO fallos(operacion, juez, area, round, color, puntos) "
                                         "VALUES ('sumar', ?, ?, 1, ?, 1)"));
        leer_.prepare(QStringLiteral("select registro, operacion, juez, round, color, puntos from fallos "
                                     "where area = ? and registro > ? order by registro"));
    }

    void Pulsar(const Pulsacion& p, Medidas& medidas)
    {
        insertar_.bindValue(0, QString::number(p.juez + 1));
        insertar_.bindValue(1, area_);
        insertar_.bindValue(2, p.color);
        if (!insertar_.exec()) {
            medidas.Error(insertar_.lastError().text());
            return;
        }
        leer_.bindValue(0, area_);
        leer_.bindValue(1, ultimo_);
        if (!leer_.exec()) {
            medidas.Error(leer_.lastError().text());
            return;
        }
        while (leer_.next())
            ultimo_ = leer_.value(0).toInt();
        leer_.finish();
    }

private:
    MensajeroDeConsola mensajero_;
    BaseDatos base_;
    qint16 area_;
    QSqlQuery insertar_;
    QSqlQuery leer_;
    qint32 ultimo_ = 0;
};

struct Resultado {
    Medidas tablero;
    Medidas suelo;
};

void Area(const DatosConexion& datos, qint16 area, qint64 turno, quint64 semilla, std::barrier<>& paso,
          std::mutex& cerrojo, Resultado& resultado)
{
    Medidas tablero;
    Medidas suelo;
    {
        Estacion estacion(datos, area);
        Suelo bare(datos, qint16(kAreasDelSuelo + area));
        estacion.Empezar(tablero);
        for (int vuelta = 0; vuelta < kTurnos; ++vuelta) {
            const std::vector<Pulsacion> pulsaciones = Pulsaciones(semilla + quint64(area) * 1000 + vuelta, turno);
            paso.arrive_and_wait();
            Correr(
                pulsaciones, turno,
                [&](const Pulsacion& p) {
                    bare.Pulsar(p, suelo);
                    return true;
                },
                {}, [] { return true; }, suelo);
            paso.arrive_and_wait();
            Correr(pulsaciones, turno, [&](const Pulsacion& p) { return estacion.Pulsar(p.juez, p.color, tablero); },
                   [&] { estacion.Latir(tablero); }, [&] { return estacion.AlDia(); }, tablero);
        }
        estacion.Terminar(tablero);
    }
    std::lock_guard<std::mutex> bloqueo(cerrojo);
    resultado.tablero.Sumar(tablero);
    resultado.suelo.Sumar(suelo);
}

void Medir(const char* motor, const DatosConexion& datos, int areas, int segundos, quint64 semilla)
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
    const qint64 turno = std::max<qint64>(1000, qint64(segundos) * 1000 / kTurnos);
    Resultado resultado;
    std::mutex cerrojo;
    std::barrier<> paso(areas);
    std::vector<std::thread> hilos;
    for (int area = 1; area <= areas; ++area)
        hilos.emplace_back(Area, datos, qint16(area), turno, semilla, std::ref(paso), std::ref(cerrojo),
                           std::ref(resultado));
    for (std::thread& hilo : hilos)
        hilo.join();
    const Medidas& t = resultado.tablero;
    const Medidas& s = resultado.suelo;
    const double p99 = Cuantil(t.entradas, 0.99);
    const double sueloP99 = Cuantil(s.entradas, 0.99);
    std::printf("%-8s %5d %7zu %8.2f %8.2f %9.2f %7d %5d %6d %7d %9.2f %9.2f %7d %7.1f\n", motor, areas,
                t.entradas.size(), Cuantil(t.entradas, 0.5), p99, Cuantil(t.tics, 0.99), t.errores, t.cortadas,
                t.prolongadas, t.sinEscribir, Cuantil(s.entradas, 0.5), sueloP99, s.errores,
                sueloP99 > 0 ? p99 / sueloP99 : 0.0);
    if (!t.ultimoError.isEmpty())
        std::printf("         last refusal on the scoreboard: %s\n", qPrintable(t.ultimoError.simplified()));
    if (!s.ultimoError.isEmpty())
        std::printf("         last refusal on the floor: %s\n", qPrintable(s.ultimoError.simplified()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    // The stations' own files (their queues of waiting inputs) in a folder of the run's.
    const QTemporaryDir programa;
    qputenv("ZEPLAR_HOME", programa.path().toUtf8());
    const int segundos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const quint64 semilla = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : quint64(QDateTime::currentMSecsSinceEpoch());
    std::printf("%d s of inputs per engine and number of areas, as much again on the floor; seed %llu\n", segundos,
                static_cast<unsigned long long>(semilla));
    std::printf("%-8s %5s %7s %8s %8s %9s %7s %5s %6s %7s %9s %9s %7s %7s\n", "", "areas", "inputs", "p50 ms",
                "p99 ms", "ticks p99", "errors", "cut", "longer", "waiting", "floor p50", "floor p99", "errors",
                "ratio");
    std::fflush(stdout);
    for (const int areas : {1, kAreas}) {
        QTemporaryDir carpeta;
        Medir("SQLite", {QStringLiteral("Access"), QString(), carpeta.filePath(QStringLiteral("lucha.mdb")), QString(),
                         QString()},
              areas, segundos, semilla);
    }
    const ServidorMariaDb servidor = ServidorMariaDb::DelEntorno();
    if (!servidor.Hay()) {
        std::printf("MariaDB  skipped: set ZEPLAR_PRUEBA_MYSQL_SERVIDOR, _USUARIO and _CLAVE to measure it\n");
        return 0;
    }
    const QString nombre = QStringLiteral("zeplar_bench_lucha_%1").arg(QCoreApplication::applicationPid());
    const DatosConexion datos{QStringLiteral("MySql"), servidor.servidor, nombre, servidor.usuario, servidor.clave};
    Medir("MariaDB", datos, kAreas, segundos, semilla);
    MensajeroDeConsola mensajero;
    BaseDatos base(mensajero);
    base.Conectar(datos);
    if (base.BaseConectada())
        base.Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + nombre);
    return 0;
}
