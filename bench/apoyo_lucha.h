#pragma once

// What the scoreboard benchmarks share: a database of 20 areas ready for
// sparring bouts (four judges each, with names and ids), each area's journal
// holding rows already, and one station's scoreboard logic without a window.

#include "apoyo_bench.h"
#include "combat/EsperaLucha.h"
#include "combat/ReglasArea.h"
#include "combat/RondasTablero.h"
#include "combat/TableroLucha.h"
#include "common/BaseDatos.h"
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

#include <algorithm>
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
// judges with one round and no tie-break, and filas journal rows per area.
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
                          {QString::number(k % 4 + 1), area, k % 2 + 1});
    transaccion.Confirmar();
}

// One station's scoreboard logic on its own connection, a round running.
struct Estacion {
    Estacion(const DatosConexion& datos, qint16 area)
        : base(mensajero), tablero(base, textos, mensajero, sonidos, sesion),
          rondas(tablero, sonidos, textos, sesion, tiempo, esperas)
    {
        sesion.UsuarioActual = area;
        sesion.TituloMensajes = QStringLiteral("bench");
        base.Conectar(datos);
        tablero.PonerRondas(rondas);
        tablero.Cargar();
        rondas.PulsarBoton1();
    }

    MensajeroContador mensajero;
    BaseDatos base;
    TextosPorClave textos;
    Sesion sesion;
    SinSonidos sonidos;
    SinEsperas esperas;
    TiempoMonotono tiempo;
    TableroLucha tablero;
    RondasTablero rondas;
};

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
