#pragma once

#include "app/EntornoVentanas.h"
#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/InterfacesMarcador.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QHash>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

namespace zeplar::pruebas {

// The windows keep their design texts; the general words are these.
class TextosAjustes : public FuenteTextos {
public:
    QHash<QString, QString> genericos{
        {QStringLiteral("Presidente"), QStringLiteral("Presidente")},
        {QStringLiteral("Arbitro"), QStringLiteral("Árbitro")},
        {QStringLiteral("juez"), QStringLiteral("Juez")},
        {QStringLiteral("luchaindividual"), QStringLiteral("Lucha individual")},
        {QStringLiteral("luchaalpunto"), QStringLiteral("Lucha al punto")},
        {QStringLiteral("luchaenequipos"), QStringLiteral("Lucha en equipos")},
        {QStringLiteral("FormasIndividuales"), QStringLiteral("Formas individuales")},
        {QStringLiteral("FormasEquipo"), QStringLiteral("Formas por equipo")},
        {QStringLiteral("LuchaPreestablecida"), QStringLiteral("Lucha preestablecida")},
        // The forms items' titles in another language than the program's own.
        {QStringLiteral("ContenidoTecnico"), QStringLiteral("Technical Content")},
        {QStringLiteral("RitmoOndulancia"), QStringLiteral("Rhythm and Sine Wave")},
        {QStringLiteral("Poder"), QStringLiteral("Power")},
        {QStringLiteral("Ritmo"), QStringLiteral("Rhythm")},
        {QStringLiteral("Puntos"), QStringLiteral("Points")},
    };
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        return seccion == QLatin1String("Generic") ? genericos.value(etiqueta, etiqueta) : etiqueta;
    }
};

// A scoreboard as the windows see it: its judges' count, and how often it
// was told to reload its area.
class MarcadorDePrueba : public QObject, public JuecesDelMarcador, public AreaDelMarcador {
public:
    int jueces = 4;
    int recargas = 0;
    int CantidadJueces() const override { return jueces; }
    void RecargarArea() override { ++recargas; }
};

// A station with the tables the area settings read and write: its parameter
// row (area = the station number), area 1 as table creation leaves it, the
// settings store, window geometry and the judge-input journal.
struct PuestoAjustes {
    explicit PuestoAjustes(BaseDePrueba& prueba, qint16 estacion = 3)
        : base(prueba.base()), mensajero(prueba.mensajero()), contexto(base, sesion, textos),
          entorno{contexto, mensajero, {}, {}}
    {
        sesion.UsuarioActual = estacion;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        Creacion creacion(base, textos, sesion);
        for (auto creador : {CrearTablaMovtemp, CrearTablaMaefrm, CrearTablaMaegrd, CrearTablaMaeparusu,
                             CrearTablaMaeare, CrearTablaFallos})
            creador(creacion);
    }

    QVariant Area(qint16 area, const char* columna)
    {
        return PrimerValor(base, QStringLiteral("select %1 from maeare where arenum = ?").arg(QLatin1String(columna)),
                           {area});
    }
    void PonerArea(qint16 area, const char* columna, const QVariant& valor)
    {
        base.Ejecutar(QStringLiteral("update maeare set %1 = ? where arenum = ?").arg(QLatin1String(columna)),
                      {valor, area});
    }
    QVariant Estacion(const char* columna)
    {
        return PrimerValor(base,
                           QStringLiteral("select %1 from maeparusu where parcod = ?").arg(QLatin1String(columna)),
                           {sesion.UsuarioActual});
    }
    void PonerEstacion(const char* columna, const QVariant& valor)
    {
        base.Ejecutar(QStringLiteral("update maeparusu set %1 = ? where parcod = ?").arg(QLatin1String(columna)),
                      {valor, sesion.UsuarioActual});
    }
    // A phone's registration, as the phone side writes it.
    void Registrar(const QString& id, const QString& detalle = QStringLiteral("JUEZ=1 AREA=01 ID=telefono"),
                   qint16 estacion = 9)
    {
        base.Ejecutar(QStringLiteral("insert into movtemp (tmpkey, tmpdet, tmpusr) values (?, ?, ?)"),
                      {QStringLiteral("IP: ") + id, detalle, estacion});
    }
    // The detail of a registration; "(none)" when the judge has no row.
    QString Registro(const QString& id)
    {
        const QVariant detalle =
            PrimerValor(base, QStringLiteral("select tmpdet from movtemp where tmpkey = ?"), {QStringLiteral("IP: ") + id});
        return detalle.isValid() ? detalle.toString() : QStringLiteral("(none)");
    }
    qint64 Filas(const QString& tabla)
    {
        return PrimerValor(base, QStringLiteral("select count(*) from ") + tabla).toLongLong();
    }

    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosAjustes textos;
    ContextoVentanas contexto;
    EntornoVentanas entorno;
};

// The operator picks the entry of a list holding the number.
inline void Elegir(QComboBox* lista, int numero)
{
    const int indice = lista->findData(numero);
    QVERIFY(indice >= 0);
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

} // namespace zeplar::pruebas
