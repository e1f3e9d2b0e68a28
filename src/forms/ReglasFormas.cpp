/*
 * Reads an area's forms rules and judges from its maeare row and writes single columns back. Small
 * helpers turn record fields into integers and texts by column name. CalcularPuntajesIniciales
 * derives each judge's starting scores from the rounds, the system and the score limits.
 * AreaFormas holds the database, the texts and the station number, and passes the last two on when
 * LeerOCrearArea reads the area's row.
 */
#include "forms/ReglasFormas.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/JuecesFormas.h"
#include "schema/TablaAreas.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace zeplar {

namespace {

QString Tiempo(qint16 minutos, qint16 segundos)
{
    // Two minutes and five seconds give "00:02:05"; the hours are always 00.
    return QStringLiteral("00:%1:%2").arg(minutos, 2, 10, QLatin1Char('0')).arg(segundos, 2, 10, QLatin1Char('0'));
}

QVariant Campo(const QSqlRecord& fila, const QString& campo)
{
    return fila.value(campo);
}

qint16 CampoEntero(const QSqlRecord& fila, const char* campo)
{
    return EnteroOCero(Campo(fila, QLatin1String(campo)));
}

QString CampoTexto(const QSqlRecord& fila, const char* campo)
{
    return ConvertirATexto(Campo(fila, QLatin1String(campo)));
}

JuecesArea Jueces(const QSqlRecord& fila)
{
    JuecesArea jueces;
    // The index of the last judge is one less than the count JuecesFormas returns for arekjf.
    jueces.maxjueces = qint16(JuecesFormas(CampoEntero(fila, "arekjf")) - 1);
    for (int j = 0; j <= jueces.maxjueces; ++j)
        jueces.ids[j] = CampoTexto(fila, QStringLiteral("areju%1").arg(j + 1).toLatin1().constData());
    return jueces;
}

} // namespace

QString ReglasAreaFormas::TiempoMinimo() const
{
    return Tiempo(minR, segR);
}

QString ReglasAreaFormas::TiempoMaximo() const
{
    return Tiempo(mint, segT);
}

std::optional<PuntajesIniciales> CalcularPuntajesIniciales(qint16 rondas, qint16 sistema, qint32 pmf, qint32 ptf)
{
    // One round: round 1 and the total start at ptf and round 2 at 0, so ptf 10 gives {10, 0, 10}.
    if (rondas == 1)
        return PuntajesIniciales{double(ptf), 0, double(ptf)};
    if (rondas == 2) {
        // ITF 2 starts each round at pmf, the others at ptf: with pmf 5 and ptf 10, system 4 gives
        // {5, 5, 10} and any other system gives {10, 10, 20}.
        const double inicio = sistema == sistema_formas::kItf2 ? pmf : ptf;
        return PuntajesIniciales{inicio, inicio, 2 * inicio};
    }
    return std::nullopt;
}

std::optional<ReglasAreaFormas> AreaFormas::LeerReglas(qint16 area)
{
    const std::optional<QSqlRecord> leida = LeerOCrearArea(base_, textos_, area, estacion_);
    if (!leida)
        return std::nullopt;
    const QSqlRecord& fila = *leida;
    ReglasAreaFormas r;
    r.minR = CampoEntero(fila, "arepmm");
    r.segR = CampoEntero(fila, "arepms");
    r.mint = CampoEntero(fila, "arepxm");
    r.segT = CampoEntero(fila, "arepxs");
    r.rondas = CampoEntero(fila, "arernd");
    const JuecesArea jueces = Jueces(fila);
    r.maxjueces = jueces.maxjueces;
    r.ids = jueces.ids;
    r.idPresidente = CampoTexto(fila, "arepre");
    r.nombrePresidente = CampoTexto(fila, "arenpr");
    r.idArbitro = CampoTexto(fila, "arearb");
    r.nombreArbitro = CampoTexto(fila, "arenar");
    r.pmf = ConvertirOCero(ConvertirALargo, Campo(fila, QStringLiteral("areini")));
    r.ptf = ConvertirOCero(ConvertirALargo, Campo(fila, QStringLiteral("arefin")));
    // Level columns are numbered 1 to 3 and fill indexes 0 to 2.
    for (int k = 0; k < 3; ++k) {
        r.descuentos[k] = ConvertirOCero(ConvertirASimple, Campo(fila, QStringLiteral("aredi%1").arg(k + 1)));
        r.topes[k] = EnteroOCero(Campo(fila, QStringLiteral("aremi%1").arg(k + 1)));
        r.titulos[k] = ConvertirATexto(Campo(fila, QStringLiteral("areti%1").arg(k + 1)));
    }
    r.falloDirecto = CampoEntero(fila, "areffd");
    r.sistema = CampoEntero(fila, "aresdf");
    r.puntuacion = CampoEntero(fila, "aresdp");
    r.pes = CampoEntero(fila, "arepes");
    r.parpadeo = CampoEntero(fila, "areblk");
    return r;
}

std::optional<JuecesArea> AreaFormas::LeerJueces(qint16 area)
{
    // Only the judge columns are read, and the shared Jueces helper keeps the mapping the same as
    // in LeerReglas.
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select arekjf, areju1, areju2, areju3, areju4, areju5 "
                                                   "from maeare where arenum = ?"),
                                    {area});
    if (!fila.next())
        return std::nullopt;
    return Jueces(fila.record());
}

qint16 AreaFormas::LeerNivel(qint16 area)
{
    const qint16 nivel = EnteroOCero(BuscarValor(base_, QStringLiteral("areniv"), QStringLiteral("maeare"),
                                                 QStringLiteral("arenum = ?"), 1, {area}));
    // Same clamp as NivelDelArea: 0, 4 or a missing value read as 1.
    return nivel >= 1 && nivel <= 3 ? nivel : 1;
}

void AreaFormas::GrabarNivel(qint16 area, qint16 nivel)
{
    // No range check happens here; LeerNivel reads any stored value outside 1 to 3 as 1.
    ActualizarCampo(base_, QStringLiteral("areniv"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), nivel,
                    {area});
}

void AreaFormas::GrabarSistema(qint16 area, qint16 sistema)
{
    ActualizarCampo(base_, QStringLiteral("aresdf"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), sistema,
                    {area});
}

void AreaFormas::GrabarFormaSorteada(qint16 area, qint32 forma)
{
    ActualizarCampo(base_, QStringLiteral("arefde"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), forma,
                    {area});
}

qint16 AreaFormas::LeerEntero(qint16 area, const QString& columna)
{
    // The caller supplies the column name; it goes to TraerCampo as given.
    return EnteroOCero(TraerCampo(base_, QStringLiteral("maeare"), columna, QStringLiteral("arenum"), area));
}

} // namespace zeplar
