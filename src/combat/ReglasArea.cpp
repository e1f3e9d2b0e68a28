/*
 * Reads and writes the combat rules that each area keeps in maeare, and the station's chosen
 * modality in maeparusu. LeerReglas copies one area row, created first when it is missing, field
 * by field into ReglasAreaLucha. CopiarModalidad lays a maemod row over the area's rounds and
 * times, and GuardarSistema writes the fight system together with the direct verdict that goes
 * with it. Every statement passes its values as bound parameters.
 */
#include "combat/ReglasArea.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "schema/TablaAreas.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// These helpers are templates so that they serve both the QSqlRecord in LeerReglas and the
// QSqlQuery in CopiarModalidad, since both read a column through value().
template <typename Fila>
QString CampoTexto(const Fila& fila, const char* campo)
{
    return ConvertirATexto(fila.value(QLatin1String(campo)));
}

template <typename Fila>
qint16 CampoEntero(const Fila& fila, const char* campo)
{
    // A null or unreadable column reads 0, so an empty field leaves that rule at 0.
    return EnteroOCero(fila.value(QLatin1String(campo)));
}

} // namespace

std::optional<ReglasAreaLucha> AreaLucha::LeerReglas(qint16 area)
{
    // An area without a row gets one created first; none comes back only when the row still cannot
    // be read.
    const std::optional<QSqlRecord> leida = LeerOCrearArea(base_, textos_, area, estacion_);
    if (!leida)
        return std::nullopt;
    const QSqlRecord& fila = *leida;
    ReglasAreaLucha r;
    r.rondas = CampoEntero(fila, "arernd");
    r.minR = CampoEntero(fila, "aremin");
    r.segR = CampoEntero(fila, "areseg");
    r.minD = CampoEntero(fila, "aremind");
    r.segD = CampoEntero(fila, "aresegd");
    r.minE = CampoEntero(fila, "aremine");
    r.segE = CampoEntero(fila, "aresege");
    r.minM = CampoEntero(fila, "areminm");
    r.segM = CampoEntero(fila, "aresegm");
    r.reiniciaMedico = CampoEntero(fila, "arerem");
    r.parpadeo = CampoEntero(fila, "areblk");
    r.rondasFinal = CampoEntero(fila, "areref");
    r.minF = CampoEntero(fila, "aremef");
    r.segF = CampoEntero(fila, "aresef");
    // The stored judge count is mapped to 3 or 4: any value below 4 (0 included) means 3 judges.
    r.jueces = JuecesLucha(CampoEntero(fila, "arekjl"));
    // The column lists are in judge order, so index k fills the fields of frame k.
    const char* ids[] = {"areju1", "areju2", "areju3", "areju4"};
    const char* nombres[] = {"arenj1", "arenj2", "arenj3", "arenj4"};
    for (int k = 0; k < kJuecesLucha; ++k) {
        r.ids[k] = CampoTexto(fila, ids[k]);
        r.nombres[k] = CampoTexto(fila, nombres[k]);
    }
    r.idPresidente = CampoTexto(fila, "arepre");
    r.idArbitro = CampoTexto(fila, "arearb");
    r.nombrePresidente = CampoTexto(fila, "arenpr");
    r.nombreArbitro = CampoTexto(fila, "arenar");
    r.sistema = CampoEntero(fila, "aresdl");
    r.falloDirecto = CampoEntero(fila, "arelfd");
    r.puntoDeOro = CampoEntero(fila, "arefpo");
    r.rondasDesempate = CampoEntero(fila, "arerde");
    r.topePuntos = CampoEntero(fila, "aretlp");
    r.topeEquipos = CampoEntero(fila, "aretle");
    r.limitePuntos = CampoEntero(fila, "areldd");
    r.limiteAdvertencias = CampoEntero(fila, "arelda");
    r.espera = CampoEntero(fila, "areepo");
    return r;
}

qint32 AreaLucha::LeerModalidad()
{
    // The station's row is looked up by parcod; a station with no row reads modality 1.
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
    // When the modality has no row, the area is not touched and the caller gets false.
    if (!fila.next())
        return false;
    // Each pair gives an area column and the modality column it is copied from. The loop below
    // builds the assignments and the values in the same order, so each "?" gets its own value.
    const char* columnas[][2] = {{"arernd", "modrnd"},   {"aremin", "modminr"}, {"areseg", "modsegr"},
                                 {"aremind", "modmind"}, {"aresegd", "modsegd"}, {"aremine", "modmine"},
                                 {"aresege", "modsege"}, {"areref", "modkrf"},  {"aremef", "modminf"},
                                 {"aresef", "modsegf"},  {"arefpo", "modoro"}};
    QStringList asignaciones;
    QVariantList valores;
    for (const auto& [area_, modalidad_] : columnas) {
        asignaciones << QLatin1String(area_) + QLatin1String(" = ?");
        valores << CampoEntero(fila, modalidad_);
    }
    // The area number is appended last because it fills the WHERE placeholder, which comes after
    // all the SET ones.
    valores << area;
    base_.Ejecutar(QStringLiteral("UPDATE maeare SET ") + asignaciones.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE arenum = ?"),
                   valores);
    return true;
}

void AreaLucha::GuardarSistema(qint16 area, qint16 sistema)
{
    // The direct verdict follows the system: 1 only for the point fight (2), 0 otherwise. Changing
    // the system therefore always overwrites arelfd; for example, system 3 stores 0.
    base_.Ejecutar(QStringLiteral("update maeare set aresdl = ?, arelfd = ? where arenum = ?"),
                   {sistema, sistema == sistema_lucha::kPuntoDeLucha ? 1 : 0, area});
}
} // namespace zeplar
