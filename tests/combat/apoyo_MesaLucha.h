#pragma once

#include "apoyo/BaseDePrueba.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "apoyo/TiempoDePrueba.h"
#include "combat/TableroLucha.h"
#include "combat/VistaLucha.h"
#include "common/ArchivoTexto.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtTest/QTest>
#include <functional>

namespace zeplar::pruebas {

// A window that records what the rules asked of it.
class VistaDePrueba : public VistaLucha {
public:
    void Refrescar() override
    {
        ++refrescos;
        if (alRefrescar)
            alRefrescar();
    }
    void TraerAlFrente() override { ++alFrente; }
    QString PreguntarCompetidor(const QString& accion) override
    {
        acciones << accion;
        return respuesta;
    }
    void Pitar() override { ++pitidos; }
    void CerrarPorInactividad() override { ++cierres; }

    QString respuesta; // what the colour dialog answers
    std::function<void()> alRefrescar; // runs at each showing (before each question too)
    QStringList acciones;
    int refrescos = 0;
    int alFrente = 0;
    int pitidos = 0;
    int cierres = 0;
};

// Rounds and brackets that record the calls they get.
class RondasDePrueba : public RondasLucha {
public:
    void ArrancarReloj() override { llamadas << QStringLiteral("arrancar"); }
    void DetenerReloj() override { llamadas << QStringLiteral("detener"); }
    void FinalizarRound() override
    {
        llamadas << QStringLiteral("finalizar");
        if (alFinalizar)
            alFinalizar();
    }
    void GrabarCombate() override { llamadas << QStringLiteral("grabar"); }
    void NuevoCombate(qint16 desdeLlave) override { llamadas << QStringLiteral("nuevo %1").arg(desdeLlave); }
    int Veces(const QString& llamada) const { return int(llamadas.count(llamada)); }

    QStringList llamadas;
    std::function<void()> alFinalizar;
};

class LlavesDePrueba : public LlavesLucha {
public:
    bool Disponible() const override { return true; }
    bool TableroDisponible() const override { return true; }
    void SiguienteCombate() override { llamadas << QStringLiteral("siguiente"); }
    qint16 ContarCompetidores(qint16, qint16) override { return competidores; }
    void CargarUltimaLlave() override { llamadas << QStringLiteral("ultima"); }
    void AvanzarLlave() override { ++avances; }

    qint16 competidores = 0;
    int avances = 0;
    QStringList llamadas;
};

// A station running the combat rules of area 1 without a window. A station
// made again on the same database (the program started again) leaves the
// tables as they are.
struct MesaLucha {
    explicit MesaLucha(BaseDePrueba& prueba, qint16 estacion = 1, bool crearTablas = true)
        : base(prueba.base()), mensajero(prueba.mensajero()), tablero(base, textos, mensajero, sonidos, sesion, tiempo)
    {
        sesion.UsuarioActual = estacion;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        sesion.parametros.ModoPruebaActivo = 1;
        if (crearTablas)
            PrepararTablasLucha(base, textos, sesion);
        tablero.PonerVista(&vista);
        tablero.PonerRondas(rondas);
        tablero.PonerLlaves(llaves);
    }

    // One step of the heartbeat, by hand.
    void Latir() { tablero.latido().Latir(); }

    // Loaded as the window loads it, with a round running.
    void EnCurso()
    {
        tablero.Cargar();
        EstadoLucha& e = tablero.EstadoEditable();
        e.Start = true;
        e.OfreceFin = e.OfreceDescalificacion = e.OfreceAbandono = true;
        e.Modo = QStringLiteral("C");
    }
    void Area(const QString& asignaciones, const QVariantList& valores = {})
    {
        base.Ejecutar(QStringLiteral("update maeare set ") + asignaciones + QStringLiteral(" where arenum = 1"), valores);
    }

    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosEspanol textos;
    SonidosDePrueba sonidos;
    TiempoDePrueba tiempo;
    VistaDePrueba vista;
    RondasDePrueba rondas;
    LlavesDePrueba llaves;
    TableroLucha tablero;
};

} // namespace zeplar::pruebas
