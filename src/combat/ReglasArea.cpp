#include "combat/ReglasArea.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "schema/TablaAreas.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

constexpr int kPuntoDeLucha = 2;

template <typename Fila>
QString Texto(const Fila& fila, const char* campo)
{
    return ConvertirATexto(fila.value(QLatin1String(campo)));
}

template <typename Fila>
qint16 Entero(const Fila& fila, const char* campo)
{
    return EnteroOCero(fila.value(QLatin1String(campo)));
}

} // namespace

std::optional<ReglasAreaLucha> AreaLucha::LeerReglas(qint16 area)
{
    const std::optional<QSqlRecord> leida = LeerOCrearArea(base_, textos_, area, estacion_);
    if (!leida)
        return std::nullopt;
    const QSqlRecord& fila = *leida;
    ReglasAreaLucha r;
    r.rondas = Entero(fila, "arernd");
    r.minR = Entero(fila, "aremin");
    r.segR = Entero(fila, "areseg");
    r.minD = Entero(fila, "aremind");
    r.segD = Entero(fila, "aresegd");
    r.minE = Entero(fila, "aremine");
    r.segE = Entero(fila, "aresege");
    r.minM = Entero(fila, "areminm");
    r.segM = Entero(fila, "aresegm");
    r.rondasFinal = Entero(fila, "areref");
    r.minF = Entero(fila, "aremef");
    r.segF = Entero(fila, "aresef");
    r.jueces = JuecesLucha(Entero(fila, "arekjl"));
    const char* ids[] = {"areju1", "areju2", "areju3", "areju4"};
    const char* nombres[] = {"arenj1", "arenj2", "arenj3", "arenj4"};
    for (int k = 0; k < kJuecesLucha; ++k) {
        r.ids[k] = Texto(fila, ids[k]);
        r.nombres[k] = Texto(fila, nombres[k]);
    }
    r.idPresidente = Texto(fila, "arepre");
    r.idArbitro = Texto(fila, "arearb");
    r.nombrePresidente = Texto(fila, "arenpr");
    r.nombreArbitro = Texto(fila, "arenar");
    r.sistema = Entero(fila, "aresdl");
    r.falloDirecto = Entero(fila, "arelfd");
    r.puntoDeOro = Entero(fila, "arefpo");
    r.rondasDesempate = Entero(fila, "arerde");
    r.topePuntos = Entero(fila, "aretlp");
    r.topeEquipos = Entero(fila, "aretle");
    r.limitePuntos = LeerLimitePuntos(area);
    r.limiteAdvertencias = LeerLimiteAdvertencias(area);
    return r;
}

qint16 AreaLucha::LeerLimiteAdvertencias(qint16 area)
{
    return EnteroOCero(TraerCampo(base_, QStringLiteral("maeare"), QStringLiteral("arelda"), QStringLiteral("arenum"), area));
}

qint16 AreaLucha::LeerLimitePuntos(qint16 area)
{
    return EnteroOCero(TraerCampo(base_, QStringLiteral("maeare"), QStringLiteral("areldd"), QStringLiteral("arenum"), area));
}

qint16 AreaLucha::LeerEspera(qint16 area)
{
    return EnteroOCero(TraerCampo(base_, QStringLiteral("maeare"), QStringLiteral("areepo"), QStringLiteral("arenum"), area));
}

qint32 AreaLucha::LeerModalidad()
{
    return ConvertirALargo(BuscarValor(base_, QStringLiteral("parmod"), QStringLiteral("maeparusu"),
                                       QStringLiteral("parcod = ?"), 1, {estacion_}));
}

void AreaLucha::GuardarModalidad(qint32 modalidad)
{
    ActualizarCampo(base_, QStringLiteral("parmod"), QStringLiteral("maeparusu"), QStringLiteral("parcod = ?"),
                    modalidad, {estacion_});
}

bool AreaLucha::CopiarModalidad(qint32 modalidad, qint16 area)
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select * from maemod where modcod = ?"), {modalidad});
    if (!fila.next())
        return false;
    const char* columnas[][2] = {{"arernd", "modrnd"},   {"aremin", "modminr"}, {"areseg", "modsegr"},
                                 {"aremind", "modmind"}, {"aresegd", "modsegd"}, {"aremine", "modmine"},
                                 {"aresege", "modsege"}, {"areref", "modkrf"},  {"aremef", "modminf"},
                                 {"aresef", "modsegf"},  {"arefpo", "modoro"}};
    QStringList asignaciones;
    QVariantList valores;
    for (const auto& [area_, modalidad_] : columnas) {
        asignaciones << QLatin1String(area_) + QLatin1String(" = ?");
        valores << Entero(fila, modalidad_);
    }
    valores << area;
    base_.Ejecutar(QStringLiteral("UPDATE maeare SET ") + asignaciones.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE arenum = ?"),
                   valores);
    return true;
}

void AreaLucha::GuardarSistema(qint16 area, qint16 sistema)
{
    base_.Ejecutar(QStringLiteral("update maeare set aresdl = ?, arelfd = ? where arenum = ?"),
                   {sistema, sistema == kPuntoDeLucha ? 1 : 0, area});
}
} // namespace zeplar
