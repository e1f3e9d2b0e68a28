#pragma once

#include "apoyo/BaseDePrueba.h"
#include "apoyo/SonidosDePrueba.h"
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

// The Spanish texts of the shipped language files; a missing text is its label.
class TextosEspanol : public FuenteTextos {
public:
    TextosEspanol()
    {
        for (const char* archivo : {"mensajes.csv", "formularios.csv"}) {
            QFile csv(QFINDTESTDATA(QStringLiteral("../../data/Languages/") + QLatin1String(archivo)));
            if (!csv.open(QIODevice::ReadOnly))
                continue;
            for (const QString& linea : QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"))) {
                const QStringList campos = linea.split(QLatin1Char(';'));
                if (campos.size() >= 3)
                    textos_.insert(campos[0] + QLatin1Char('|') + campos[1], campos[2]);
            }
        }
    }
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        return textos_.value(seccion + QLatin1Char('|') + etiqueta, etiqueta);
    }

private:
    QHash<QString, QString> textos_;
};

// The tables the combat scoreboard reads, with the station's row (area 1, the clock
// counting down, phones and mouse, test mode on) and area 1 as table creation writes it.
inline void PrepararTablasLucha(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
{
    Creacion creacion(base, textos, sesion);
    for (auto creador : {CrearTablaMaeparusu, CrearTablaMaeare, CrearTablaFallos, CrearTablaMovcom, CrearTablaMaemod,
                         CrearTablaMovtemp, CrearTablaMaecdc})
        creador(creacion);
    base.Ejecutar(QStringLiteral("update maeparusu set parare = 1, parcta = 'Regresiva', partdm = 0, parmod = 0 "
                                 "where parcod = ?"),
                  {sesion.UsuarioActual});
}

// A journal row as a judge's phone writes it.
inline void FilaTelefono(BaseDatos& base, const QString& operacion, const QString& juez, qint16 color, double puntos,
                         qint16 area = 1)
{
    base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                 "values (?, ?, ?, 1, ?, ?)"),
                  {operacion, juez, area, color, puntos});
}

// The journal in key order, one "operation judge area round colour points" per row.
inline QString FilasDiario(BaseDatos& base)
{
    QSqlQuery filas = base.Ejecutar(
        QStringLiteral("select operacion, juez, area, round, color, puntos from fallos order by registro"));
    QStringList texto;
    while (filas.next())
        texto << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(filas.value(0).toString(), filas.value(1).toString())
                     .arg(filas.value(2).toInt())
                     .arg(filas.value(3).toInt())
                     .arg(filas.value(4).toInt())
                     .arg(filas.value(5).toDouble());
    return texto.join(QStringLiteral(", "));
}

inline qint64 Cuenta(BaseDatos& base, const QString& condicion, const QVariantList& valores = {})
{
    return PrimerValor(base, QStringLiteral("select count(*) from fallos where ") + condicion, valores).toLongLong();
}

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

// A station running the combat rules of area 1 without a window.
struct MesaLucha {
    explicit MesaLucha(BaseDePrueba& prueba, qint16 estacion = 1)
        : base(prueba.base()), mensajero(prueba.mensajero()), tablero(base, textos, mensajero, sonidos, sesion, tiempo)
    {
        sesion.UsuarioActual = estacion;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        sesion.parametros.ModoPruebaActivo = 1;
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
