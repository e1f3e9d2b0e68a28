#pragma once

#include "apoyo/TiempoDePrueba.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/SonidosDePrueba.h"
#include "scoreboard/RelojMarcha.h"
#include "combat/apoyo_MesaLucha.h"
#include "forms/TableroFormas.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasCombate.h"

#include <QtTest/QTest>

namespace zeplar::pruebas {

// The windows the forms rules open, answering as the test says and recording the calls.
class VentanasDePrueba : public VentanasFormas {
public:
    bool HistorialDisponible() const override { return true; }
    qint32 ElegirCombate() override
    {
        llamadas << QStringLiteral("historial");
        return registro;
    }
    bool SorteoDisponible() const override { return true; }
    bool AbrirSorteo(QString& forma) override
    {
        llamadas << QStringLiteral("sorteo");
        forma = formaSorteada;
        return !formaSorteada.isEmpty();
    }
    void Cargar_Imagen(qint16 color) override { llamadas << QStringLiteral("imagen %1").arg(color); }
    void Pitar() override { llamadas << QStringLiteral("pitido"); }

    qint32 registro = 0;
    QString formaSorteada;
    QStringList llamadas;
};

// A station running the forms rules of area 1 without a window: three judges
// J1 to J3, scores 0 to 10, the officials named, test mode on. A second station
// on the same database leaves the tables as they are.
struct MesaFormas {
    explicit MesaFormas(BaseDePrueba& prueba, qint16 estacion = 1, bool crearTablas = true)
        : base(prueba.base()), mensajero(prueba.mensajero()), sesion(SesionDe(estacion)),
          tablero(base, textos, mensajero, sonidos, sesion, tiempo)
    {
        tablero.PonerVentanas(ventanas);
        if (!crearTablas)
            return;
        PrepararTablasLucha(base, textos, sesion);
        Creacion creacion(base, textos, sesion);
        CrearTablaMovdll(creacion);
        Area(QStringLiteral("areju1 = 'J1', areju2 = 'J2', areju3 = 'J3', areju4 = 'J4', areju5 = 'J5', "
                            "arepre = 'P', arenpr = 'Presidente', arearb = 'A', arenar = 'Arbitro', arekjf = 3, "
                            "areini = 0, arefin = 10, aresdf = 1, areffd = 0, arernd = 1, aredi1 = 0.1, "
                            "aredi2 = 0.3, aredi3 = 0.5, aresdp = 0, aresor = 0, arelpp = 0"));
    }

    // The station's session: the rules read the station number when they are made.
    static Sesion SesionDe(qint16 estacion)
    {
        Sesion sesion;
        sesion.UsuarioActual = estacion;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        sesion.parametros.ModoPruebaActivo = 1;
        return sesion;
    }

    void Area(const QString& asignaciones, const QVariantList& valores = {}, qint16 area = 1)
    {
        QVariantList todos = valores;
        todos << area;
        if (PrimerValor(base, QStringLiteral("select count(*) from maeare where arenum = ?"), {area}).toInt() == 0)
            CrearAreaPorDefecto(base, textos, area, sesion.UsuarioActual);
        base.Ejecutar(QStringLiteral("update maeare set ") + asignaciones + QStringLiteral(" where arenum = ?"), todos);
    }
    // Loaded as the window loads it.
    void Cargar() { tablero.Cargar(); }
    // A round started by the operator's Boton1.
    void Iniciar()
    {
        tablero.PulsarBoton1();
        QVERIFY(tablero.estado().RondaIniciada);
    }
    void Fila(const QString& operacion, const QString& juez, qint16 color, double puntos, qint16 area = 1)
    {
        FilaTelefono(base, operacion, juez, color, puntos, area);
    }

    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosEspanol textos;
    SonidosDePrueba sonidos;
    TiempoDePrueba tiempo;
    VentanasDePrueba ventanas;
    TableroFormas tablero;
};

} // namespace zeplar::pruebas
