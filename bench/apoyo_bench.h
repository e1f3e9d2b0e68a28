#pragma once

// What the speed comparisons share: a messenger for a terminal, running the
// engines' own clients, and the MariaDB server named by the environment.

#include "common/Mensajero.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zeplar::bench {

// Messages go to the terminal; nobody is there to answer them.
class MensajeroDeConsola : public Mensajero {
public:
    void TerminarPrograma() override { std::exit(1); }

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caja.titulo), qPrintable(caja.texto));
        return Respuesta::Cancelar;
    }
};

// The best of three timings: what is left once other work on the machine is
// out of the way.
inline double Mejor(const std::function<double()>& medir)
{
    double mejor = std::numeric_limits<double>::infinity();
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        mejor = std::min(mejor, medir());
    return mejor;
}

// Two ways of doing the same work, timed in turns (so that a slow moment of
// the machine falls on both alike), the given number of times each: the
// median of each, and the spread of its timings.
struct Comparacion {
    double zeplar;
    double otro;
    double zeplarMenor;
    double zeplarMayor;
    double otroMenor;
    double otroMayor;
};

inline double Mediana(std::vector<double> tiempos)
{
    std::sort(tiempos.begin(), tiempos.end());
    const size_t mitad = tiempos.size() / 2;
    return tiempos.size() % 2 ? tiempos[mitad] : (tiempos[mitad - 1] + tiempos[mitad]) / 2;
}

inline Comparacion CompararMedianas(const std::function<double()>& zeplar, const std::function<double()>& otro,
                                    int veces = 5)
{
    std::vector<double> a;
    std::vector<double> b;
    for (int vuelta = 0; vuelta < veces; ++vuelta) {
        a.push_back(zeplar());
        b.push_back(otro());
    }
    return {Mediana(a), Mediana(b), *std::min_element(a.begin(), a.end()), *std::max_element(a.begin(), a.end()),
            *std::min_element(b.begin(), b.end()), *std::max_element(b.begin(), b.end())};
}

// Runs a client with its input and output files (empty for none); seconds taken.
inline double Ejecutar(const QString& programa, const QStringList& argumentos, const QString& entrada,
                       const QString& salida,
                       const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment())
{
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    if (!entrada.isEmpty())
        proceso.setStandardInputFile(entrada);
    if (!salida.isEmpty())
        proceso.setStandardOutputFile(salida);
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer reloj;
    reloj.start();
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        throw std::runtime_error(qPrintable(QStringLiteral("%1 failed: %2").arg(programa, proceso.errorString())));
    return reloj.nsecsElapsed() / 1e9;
}

// The server of ZEPLAR_PRUEBA_MYSQL_SERVIDOR ("host" or "host:port"), _USUARIO and _CLAVE.
struct ServidorMariaDb {
    QString servidor;
    QString usuario;
    QString clave;
    // The clients' connection arguments; the password reaches them through their
    // environment, not their arguments.
    QStringList conexion;
    QProcessEnvironment entorno;

    bool Hay() const { return !servidor.isEmpty(); }

    static ServidorMariaDb DelEntorno()
    {
        ServidorMariaDb s;
        s.servidor = qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_SERVIDOR");
        s.usuario = qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_USUARIO");
        s.clave = qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_CLAVE");
        const QString anfitrion = s.servidor.section(QLatin1Char(':'), 0, 0);
        const QString puerto = s.servidor.contains(QLatin1Char(':')) ? s.servidor.section(QLatin1Char(':'), 1)
                                                                    : QStringLiteral("3306");
        s.entorno = QProcessEnvironment::systemEnvironment();
        s.entorno.insert(QStringLiteral("MYSQL_PWD"), s.clave);
        s.conexion = {QStringLiteral("--no-defaults"), QStringLiteral("--host=") + anfitrion,
                      QStringLiteral("--port=") + puerto, QStringLiteral("--user=") + s.usuario};
        return s;
    }
};

} // namespace zeplar::bench
