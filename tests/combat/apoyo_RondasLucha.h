#pragma once

#include "apoyo/TiempoDePrueba.h"
#include "apoyo_MesaLucha.h"
#include "scoreboard/RelojMarcha.h"
#include "combat/RondasTablero.h"
#include "common/ParametrosUsuario.h"

#include <QtCore/QStringList>

namespace zeplar::pruebas {

// The countdowns answer at once with the time left the test chose ("" = all of it).
class EsperaDePrueba : public EsperaLucha {
public:
    QString Esperar(const DatosEspera& datos) override
    {
        esperas << datos;
        modos << datos.modo;
        const QString resto = restos.isEmpty() ? QString() : restos.takeFirst();
        return resto.isEmpty() ? QStringLiteral("%1:%2").arg(datos.min, 2, 10, QLatin1Char('0')).arg(datos.seg, 2, 10, QLatin1Char('0'))
                               : resto;
    }
    QList<DatosEspera> esperas;
    QStringList modos;
    QStringList restos; // the time left each wait answers, in order
};

// A recorder that records, running once a round has started.
class GrabadorDePrueba : public Grabador {
public:
    bool Disponible() const override { return true; }
    void DiferirFin() override { llamadas << QStringLiteral("fin"); }
    void IniciarRound() override
    {
        llamadas << QStringLiteral("iniciar");
        grabando = true;
    }
    bool Grabando() const override { return grabando; }
    void Pausar() override { llamadas << QStringLiteral("pausar"); }
    void Reanudar() override { llamadas << QStringLiteral("reanudar"); }
    QStringList llamadas;
    bool grabando = false;
};

// A station running whole bouts of area 1 without a window: three judges with
// names and ids, one-minute rounds, a minute's rest, tie-break rounds of 30 s.
struct MesaRondas : MesaLucha {
    explicit MesaRondas(BaseDePrueba& prueba, qint16 estacion = 1, bool crearTablas = true)
        : MesaLucha(prueba, estacion, crearTablas), juego(tablero, sonidos, textos, sesion, tiempo, espera)
    {
        tablero.PonerRondas(juego);
        tablero.PonerGrabador(grabador);
        Area(QStringLiteral("arekjl = 3, areju1 = '1', areju2 = '2', areju3 = '3', arenj1 = 'Ana', arenj2 = 'Bea', "
                            "arenj3 = 'Cid', aremin = 1, areseg = 0, aremind = 1, aresegd = 0, aremine = 0, "
                            "aresege = 30, areepo = 0, areffa = 0, arernd = 1, arerde = 0, arefpo = 0"));
    }

    const EstadoLucha& e() const { return tablero.estado(); }
    // A judge's points for a colour, as a phone or the mouse writes them.
    void Puntos(int juez, qint16 color, qint16 puntos = 1)
    {
        tablero.RegistrarFalloLucha(operacion::sumar, QString::number(juez + 1), e().Area, e().Ronda, color, puntos);
    }
    // Every judge gives the colour a point.
    void Todos(qint16 color)
    {
        for (int j = 0; j <= e().Maxjueces; ++j)
            Puntos(j, color);
    }
    QVariant Columna(const QString& columna, qint32 numero)
    {
        return PrimerValor(base, QStringLiteral("select ") + columna +
                                     QStringLiteral(" from movcom where comnco = ? order by comreg desc"),
                           {numero});
    }

    EsperaDePrueba espera;
    GrabadorDePrueba grabador;
    RondasTablero juego;
};

} // namespace zeplar::pruebas
