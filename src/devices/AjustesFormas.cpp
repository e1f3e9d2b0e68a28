/*
 * Loads and saves the forms settings of an area, turning each area column into an AjustesFormas
 * member and back. Cargar reads the station row for its area and judges option, then converts the
 * area row with LeerAjustesFormas. Grabar builds one column list from the settings and writes it,
 * with the station option, the station's area and the officials' registrations, inside one
 * Transaccion. DefectosDeSistema and TiemposAlElegirPreestablecida give the values to fill in when
 * a system is chosen.
 */
#include "devices/AjustesFormas.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/JuecesFormas.h"
#include "common/Textos.h"
#include "common/Transaccion.h"

namespace zeplar {

namespace {

// A step as the decimal it was written: the column may be single precision,
// whose binary noise (0.200000003) must not show or be saved back.
double PasoGuardado(const QVariant& valor)
{
    // Rounding to 7 significant digits: a stored 0.200000003 prints as "0.2" and reads back as
    // 0.2.
    return QString::number(ConvertirADoble(valor), 'g', 7).toDouble();
}

AjustesFormas LeerAjustesFormas(const QSqlRecord& fila, const Autoridades& autoridades)
{
    const auto n = [&fila](const QString& columna) { return EnteroGuardado(fila.value(columna)); };
    // A flag is true for any nonzero stored integer.
    const auto b = [&n](const char* columna) { return n(QLatin1String(columna)) != 0; };
    AjustesFormas a;
    a.Nco = n(QStringLiteral("arenco"));
    a.Rondas = n(QStringLiteral("arernd"));
    a.Minimo = n(QStringLiteral("areini"));
    a.Maximo = n(QStringLiteral("arefin"));
    a.Kjue = JuecesFormas(n(QStringLiteral("arekjf")));
    // Columns are numbered from 1, so index 0 reads areti1, aremi1 and aredi1.
    for (int i = 0; i < 3; ++i) {
        a.Ti[i] = ConvertirATexto(fila.value(QStringLiteral("areti%1").arg(i + 1)));
        a.mi[i] = n(QStringLiteral("aremi%1").arg(i + 1));
        a.di[i] = PasoGuardado(fila.value(QStringLiteral("aredi%1").arg(i + 1)));
    }
    a.Puntuacion = n(QStringLiteral("aresdp"));
    a.autoridades = autoridades;
    // Only a lower-case "y" counts as true.
    a.Terminos = ConvertirATexto(fila.value(QStringLiteral("areter"))) == QLatin1String("y");
    // Seguridad needs the text "1", unlike the flags read through b, which accept any nonzero
    // number.
    a.Seguridad = ConvertirATexto(fila.value(QStringLiteral("aresej"))) == QLatin1String("1");
    a.FalloDirecto = b("areffd");
    a.Sistema = n(QStringLiteral("aresdf"));
    a.MinS = n(QStringLiteral("areipe"));
    a.Blinking = b("areblk");
    a.Sorteo = b("aresor");
    a.ChkPro = b("arelpp");
    a.LpMinMin = n(QStringLiteral("arepmm"));
    a.LpMinSeg = n(QStringLiteral("arepms"));
    a.LpMaxMin = n(QStringLiteral("arepxm"));
    a.LpMaxSeg = n(QStringLiteral("arepxs"));
    a.LpState = b("arepes");
    a.MostrarFallo = b("aremff");
    return a;
}

} // namespace

std::optional<DefectosSistema> DefectosDeSistema(qint32 sistema, const FuenteTextos& textos)
{
    const auto texto = [&textos](const char* clave) {
        return textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    const QString contenido = texto("ContenidoTecnico");
    const QString puntos = texto("Puntos");
    switch (sistema) {
    case kItf1:
    // The values follow DefectosSistema's order: caps, steps, titles, minimum, maximum, sign. ITF
    // 1 and teams score one item capped at 10 in steps of 0.2, ranging from 0 to 10 with sign "-".
    case kEquipos: return DefectosSistema{{10, 0, 0}, {0.2, 0, 0}, {contenido, {}, {}}, 0, 10, 0};
    // The sum system caps one item at 10 in steps of 1, from 10 down to 0, with sign "+".
    case kSuma: return DefectosSistema{{10, 0, 0}, {1, 0, 0}, {puntos, {}, {}}, 10, 0, 1};
    case kItf2:
        // ITF 2 scores three items of 5 each in steps of 1, ranging from 0 to 15.
        return DefectosSistema{{5, 5, 5},
                               {1, 1, 1},
                               {texto("Poder"), texto("Ritmo"), contenido},
                               0,
                               15,
                               0};
    case kPreestablecida: return DefectosSistema{{10, 0, 0}, {0.2, 0, 0}, {puntos, {}, {}}, 0, 10, 0};
    default: return std::nullopt;
    }
}

TiemposPreestablecidos TiemposAlElegirPreestablecida(const TiemposPreestablecidos& actuales)
{
    // Any nonzero time keeps all four times and the switch as they are. Only all zeros give 0:30
    // minimum and 1:15 maximum, switched on.
    if (actuales.minMin != 0 || actuales.minSeg != 0 || actuales.maxMin != 0 || actuales.maxSeg != 0)
        return actuales;
    return {0, 30, 1, 15, true};
}

CargaFormas EdicionAjustesFormas::Cargar(std::optional<qint16> area)
{
    const FilaEstacion estacion = LeerEstacion();
    CargaFormas carga;
    // With no area asked for, the station's area is shown; the station flag is read only when its
    // row exists.
    carga.area = area.value_or(estacion.area);
    if (estacion.existe)
        carga.OcultarJueces = EnteroGuardado(estacion.fila.value(QStringLiteral("parofj"))) != 0;
    if (const std::optional<QSqlRecord> fila = LeerArea(carga.area))
        carga.ajustes = LeerAjustesFormas(*fila, LeerAutoridades(*fila, kJueces));
    return carga;
}

void EdicionAjustesFormas::Grabar(qint16 area, const AjustesFormas& a, bool ocultarJueces)
{
    QList<QPair<QString, QVariant>> columnas = ColumnasAutoridades(a.autoridades);
    // With a direct decision the round count is saved as 1, whatever Rondas holds.
    columnas << qMakePair(QStringLiteral("arernd"), QVariant(a.FalloDirecto ? 1 : a.Rondas))
             << qMakePair(QStringLiteral("areini"), QVariant(a.Minimo))
             << qMakePair(QStringLiteral("arefin"), QVariant(a.Maximo))
             << qMakePair(QStringLiteral("aresdp"), QVariant(a.Puntuacion));
    for (int i = 0; i < 3; ++i)
        columnas << qMakePair(QStringLiteral("areti%1").arg(i + 1), QVariant(a.Ti[i]))
                 << qMakePair(QStringLiteral("aremi%1").arg(i + 1), QVariant(a.mi[i]))
                 << qMakePair(QStringLiteral("aredi%1").arg(i + 1), QVariant(a.di[i]));
    // Flags are saved as 0 or 1 and Terminos as "y" or "n", the forms LeerAjustesFormas reads
    // back.
    const std::pair<const char*, QVariant> resto[] = {
        {"arenco", a.Nco},
        {"arekjf", a.Kjue},
        {"areter", a.Terminos ? QStringLiteral("y") : QStringLiteral("n")},
        {"aresej", int(a.Seguridad)},
        {"areffd", int(a.FalloDirecto)},
        {"aresdf", a.Sistema},
        {"areipe", a.MinS},
        {"areblk", int(a.Blinking)},
        {"aresor", int(a.Sorteo)},
        {"arelpp", int(a.ChkPro)},
        {"arepes", int(a.LpState)},
        {"aremff", int(a.MostrarFallo)},
        {"arepmm", a.LpMinMin},
        {"arepms", a.LpMinSeg},
        {"arepxm", a.LpMaxMin},
        {"arepxs", a.LpMaxSeg},
    };
    for (const auto& [columna, valor] : resto)
        columnas << qMakePair(QString::fromLatin1(columna), valor);

    // If any write below throws, the destructor undoes the earlier ones; Confirmar is reached only
    // after all have succeeded.
    Transaccion transaccion(base_);
    ActualizarArea(area, columnas);
    ActualizarEstacion(QStringLiteral("parofj"), int(ocultarJueces));
    CambiarArea(area);
    ReescribirRegistros(a.autoridades, area);
    transaccion.Confirmar();
}

EdicionArea::PalabrasAutoridades EdicionAjustesFormas::Palabras() const
{
    return {QStringLiteral("Presidente"), QStringLiteral("Arbitro"), QStringLiteral("Juez")};
}

} // namespace zeplar
