#pragma once

// What the scoreboard benchmarks share: a database of 20 areas ready for
// sparring bouts (four judges each, with names and ids), the journal holding
// rows of other areas already; one station's scoreboard logic without a
// window; the judges' presses at the offered rate, and a station's thread
// running them beside its heartbeat, each timed from the moment it was due.

#include "apoyo_bench.h"
#include "combat/EsperaLucha.h"
#include "combat/ReglasArea.h"
#include "combat/RondasTablero.h"
#include "combat/TableroLucha.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"
#include "ui/Sonidos.h"

#include <QtCore/QThread>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace zeplar::bench {

class SinSonidos : public Sonidos {
public:
    void Reproducir(const QString&) override {}
    bool Reproduciendo() const override { return false; }
    void Detener() override {}
};

// Rests end at once.
class SinEsperas : public EsperaLucha {
public:
    QString Esperar(const DatosEspera&) override { return QStringLiteral("00:00"); }
};

// Counts what would have been shown: each is an error here.
class MensajeroContador : public Mensajero {
public:
    void TerminarPrograma() override {}
    int mensajes = 0;
    QString ultimo;

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        ++mensajes;
        ultimo = caja.texto;
        return Respuesta::Si;
    }
};

constexpr int kAreas = 20;

// The tables, one station per area (station n runs area n), 20 areas of four
// judges with one round and no tie-break (a round's start empties its area's
// journal), and a journal holding filas rows for each of 20 other areas, which
// every reading of an area must pass over.
inline void PrepararBase(BaseDatos& base, int filas)
{
    const TextosPorClave textos;
    Sesion sesion;
    sesion.UsuarioActual = 1;
    Creacion creacion(base, textos, sesion);
    for (auto creador : {CrearTablaMaeparusu, CrearTablaMaeare, CrearTablaFallos, CrearTablaMovcom, CrearTablaMaemod,
                         CrearTablaMovtemp, CrearTablaMaecdc})
        creador(creacion);
    base.Ejecutar(QStringLiteral("delete from maeparusu"));
    for (int area = 1; area <= kAreas; ++area) {
        base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parare, parcta, partdm, parmod, parldi) "
                                     "values (?, ?, 'Regresiva', 0, 0, 0)"),
                      {area, area});
        AreaLucha(base, textos, qint16(area)).LeerReglas(qint16(area));
    }
    base.Ejecutar(QStringLiteral("update maeare set arekjl = 4, areju1 = '1', areju2 = '2', areju3 = '3', "
                                 "areju4 = '4', arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', arenj4 = 'D', arernd = 1, "
                                 "arerde = 0, aremin = 5, areseg = 0, areffa = 0, areepo = 0, arefpo = 0"));
    Transaccion transaccion(base);
    for (int area = 1; area <= kAreas; ++area)
        for (int k = 0; k < filas; ++k)
            base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                         "values ('sumar', ?, ?, 1, ?, 1)"),
                          {QString::number(k % 4 + 1), kAreas + area, k % 2 + 1});
    transaccion.Confirmar();
}

// The notices of the engine as their bare text: a refusal shows what the database said.
class TextosDeBanco : public TextosPorClave {
public:
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        if (etiqueta.startsWith(QLatin1String("MarcadorFallo")) || etiqueta == QLatin1String("MarcadorSinBase"))
            return QStringLiteral("?1");
        return TextosPorClave::TraerTexto(seccion, etiqueta);
    }
};

// What a run measured: each input and each step of the heartbeat, in
// milliseconds from the moment it was due to its end (so the wait behind the
// work before it on the same thread counts; an input that had to wait in the
// station's queue counts until it is in the journal), and the refusals. Of the
// statements to a server: those cut as a lost connection, those given more
// time because their server answered; inputs still waiting at the end.
struct Medidas {
    std::vector<double> entradas;
    std::vector<double> tics;
    int errores = 0;
    int cortadas = 0;
    int prolongadas = 0;
    int sinEscribir = 0;
    QString ultimoError;

    void Error(const QString& texto)
    {
        ++errores;
        ultimoError = texto;
    }
    void Sumar(const Medidas& otra)
    {
        entradas.insert(entradas.end(), otra.entradas.begin(), otra.entradas.end());
        tics.insert(tics.end(), otra.tics.begin(), otra.tics.end());
        errores += otra.errores;
        cortadas += otra.cortadas;
        prolongadas += otra.prolongadas;
        sinEscribir += otra.sinEscribir;
        if (!otra.ultimoError.isEmpty())
            ultimoError = otra.ultimoError;
    }
};

// One station's scoreboard logic on its own connection.
struct Estacion {
    // Station n runs area n. The scoreboard copies the station's number when
    // it is made, so the session holds it before.
    Estacion(const DatosConexion& datos, qint16 area)
        : base(mensajero), sesion(SesionDe(area)), tablero(base, textos, mensajero, sonidos, sesion, tiempo),
          rondas(tablero, sonidos, textos, sesion, tiempo, esperas)
    {
        base.Conectar(datos);
        tablero.PonerRondas(rondas);
        tablero.Cargar();
    }

    // Starts the round with its button, as the operator does: a refused start
    // is counted and pressed again a moment later.
    void Empezar(Medidas& medidas)
    {
        for (int intento = 0; intento < 100 && !tablero.estado().Start; ++intento) {
            try {
                rondas.PulsarBoton1();
            } catch (const ErrorBase& error) {
                medidas.Error(error.descripcion());
                QThread::msleep(50);
            }
        }
    }

    // One judge's press (0 to 3) through the scoreboard: the row written, the
    // new rows tallied, the bout decided. False while it waits in the
    // station's queue (the database refused it for now).
    bool Pulsar(int juez, qint16 color, Medidas& medidas)
    {
        const qint64 fallos = tablero.vigia().Fallos();
        const EstadoLucha& e = tablero.estado();
        tablero.RegistrarFalloLucha(QStringLiteral("sumar"), e.IdJue[juez], e.Area, e.Ronda, color, 1);
        Anotar(fallos, medidas);
        return AlDia();
    }

    // One step of the heartbeat, as its timer runs it.
    void Latir(Medidas& medidas)
    {
        const qint64 fallos = tablero.vigia().Fallos();
        tablero.latido().Latir();
        Anotar(fallos, medidas);
    }

    // No input waits in the station's queue.
    bool AlDia() const { return tablero.Pendientes() == 0; }

    // The message boxes the run would have shown: each is an error here.
    void Terminar(Medidas& medidas) const
    {
        medidas.cortadas += base.SentenciasCortadas();
        medidas.prolongadas += base.SentenciasProlongadas();
        medidas.sinEscribir += tablero.Pendientes();
        medidas.errores += mensajero.mensajes;
        if (mensajero.mensajes > 0)
            medidas.ultimoError = mensajero.ultimo;
    }

    MensajeroContador mensajero;
    BaseDatos base;
    TextosDeBanco textos;
    Sesion sesion;
    SinSonidos sonidos;
    SinEsperas esperas;
    TiempoMonotono tiempo;
    TableroLucha tablero;
    RondasTablero rondas;

private:
    static Sesion SesionDe(qint16 estacion)
    {
        Sesion sesion;
        sesion.UsuarioActual = estacion;
        sesion.TituloMensajes = QStringLiteral("bench");
        return sesion;
    }

    void Anotar(qint64 fallosAntes, Medidas& medidas)
    {
        if (tablero.vigia().Fallos() != fallosAntes)
            medidas.Error(tablero.estado().AvisoBase);
    }
};

// A judge's press: when (milliseconds from the start), which judge (0 to 3), which colour.
struct Pulsacion {
    qint64 momento;
    int juez;
    qint16 color;
};

// Four judges pressing five times a second each, independently of each other
// and of the heartbeat (each judge's presses a Poisson stream), for that long.
inline std::vector<Pulsacion> Pulsaciones(quint64 semilla, qint64 milisegundos)
{
    constexpr double kPorMilisegundo = 5.0 / 1000;
    std::mt19937_64 azar(semilla);
    std::exponential_distribution<double> pausa(kPorMilisegundo);
    std::vector<Pulsacion> pulsaciones;
    for (int juez = 0; juez < 4; ++juez) {
        qint16 color = 1;
        for (double momento = pausa(azar); momento < double(milisegundos); momento += pausa(azar)) {
            pulsaciones.push_back({qint64(momento), juez, color});
            color = qint16(3 - color);
        }
    }
    std::sort(pulsaciones.begin(), pulsaciones.end(),
              [](const Pulsacion& a, const Pulsacion& b) { return a.momento < b.momento; });
    return pulsaciones;
}

// Runs the presses on this thread, each at its moment, and the heartbeat's step
// (when given) at every whole second, in the order they fall due: what falls
// due while other work runs waits for it, and the wait counts. Nothing is
// skipped to catch up. A press pulsar says is not in the journal yet (it
// waits in the station's queue) is timed until alDia says nothing waits.
inline void Correr(const std::vector<Pulsacion>& pulsaciones, qint64 milisegundos,
                   const std::function<bool(const Pulsacion&)>& pulsar, const std::function<void()>& latir,
                   const std::function<bool()>& alDia, Medidas& medidas)
{
    using Reloj = std::chrono::steady_clock;
    const Reloj::time_point inicio = Reloj::now();
    const auto desde = [](Reloj::time_point momento) {
        return std::chrono::duration<double, std::milli>(Reloj::now() - momento).count();
    };
    std::vector<Reloj::time_point> enEspera; // due moments of presses still in the queue
    size_t siguiente = 0;
    qint64 tic = latir ? 1000 : milisegundos + 1;
    while (siguiente < pulsaciones.size() || tic <= milisegundos) {
        const bool esTic = tic <= milisegundos &&
                           (siguiente == pulsaciones.size() || tic <= pulsaciones[siguiente].momento);
        const Reloj::time_point momento =
            inicio + std::chrono::milliseconds(esTic ? tic : pulsaciones[siguiente].momento);
        std::this_thread::sleep_until(momento);
        if (esTic) {
            latir();
            medidas.tics.push_back(desde(momento));
            tic += 1000;
        } else if (pulsar(pulsaciones[siguiente++])) {
            medidas.entradas.push_back(desde(momento));
        } else {
            enEspera.push_back(momento);
        }
        if (!enEspera.empty() && alDia()) {
            for (const Reloj::time_point esperaba : enEspera)
                medidas.entradas.push_back(desde(esperaba));
            enEspera.clear();
        }
    }
}

// Milliseconds at a share (0.5, 0.99, 1) of the sorted sample.
inline double Cuantil(std::vector<double> muestras, double parte)
{
    if (muestras.empty())
        return 0;
    std::sort(muestras.begin(), muestras.end());
    const size_t indice = std::min(muestras.size() - 1, size_t(parte * double(muestras.size() - 1) + 0.5));
    return muestras[indice];
}

} // namespace zeplar::bench
