/*
 * Reads and writes one device model's button map in the maejoy table, where a model may have
 * several rows keyed by joyreg and only the lowest one is used. Reading selects the name, the
 * photo and the eight button columns in that order. Writing binds the name, the eight buttons and
 * the photo, then either the row key for an update or the model code for an insert. Every
 * statement therefore has to follow the column order of kColumnas.
 */
#include "devices/MapaJoystick.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"

namespace zeplar {

namespace {

// The button column of each action, in action order.
constexpr const char* kColumnas[kAccionesJoystick] = {"joybrs", "joybri", "joybrd", "joybrb",
                                                      "joybas", "joybai", "joybad", "joybab"};
// Matches the 50-character limit of the tester's Marca box.
constexpr int kLargoMarca = 50;

// Joins the columns with commas, as in "joybrs, joybri, ..., joybab", for the select and insert
// column lists.
QString ColumnasBotones()
{
    QStringList columnas;
    for (const char* columna : kColumnas)
        columnas << QLatin1String(columna);
    return columnas.join(QStringLiteral(", "));
}

// The first row of the model: its key, or none.
std::optional<qint32> PrimeraFilaModelo(BaseDatos& base, qint16 modelo)
{
    // Ordering by joyreg makes the first row the lowest key, the same row LeerMapaJoystick reads.
    QSqlQuery consulta =
        base.Ejecutar(QStringLiteral("select joyreg from maejoy where joycod = ? order by joyreg"), {modelo});
    if (!consulta.next())
        return std::nullopt;
    return consulta.value(0).toInt();
}

} // namespace

bool TieneFoto(const QString& foto)
{
    return !foto.isEmpty() && foto != QLatin1String("0");
}

std::optional<MapaJoystick> LeerMapaJoystick(BaseDatos& base, qint16 modelo)
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("select joynom, joypic, ") + ColumnasBotones()
                                           + QStringLiteral(" from maejoy where joycod = ? order by joyreg"),
                                       {modelo});
    if (!consulta.next())
        return std::nullopt;
    MapaJoystick mapa;
    mapa.modelo = modelo;
    mapa.marca = ConvertirATexto(consulta.value(0));
    mapa.foto = ConvertirATexto(consulta.value(1));
    for (int accion = 0; accion < kAccionesJoystick; ++accion)
        mapa.botones[size_t(accion)] = ConvertirAEntero(consulta.value(2 + accion));
    return mapa;
}

BotonesAcciones BotonesDelModelo(BaseDatos& base, qint16 modelo)
{
    const std::optional<MapaJoystick> mapa = LeerMapaJoystick(base, modelo);
    return mapa ? mapa->botones : BotonesAcciones{};
}

void GrabarMapaJoystick(BaseDatos& base, const MapaJoystick& mapa)
{
    // Texts go in as texts, never as NULL.
    const auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    // The name goes first to match joynom, the first placeholder in both statements.
    QVariantList valores{texto(mapa.marca.left(kLargoMarca))};
    for (qint16 boton : mapa.botones)
        valores << boton;
    valores << texto(mapa.foto);
    // Only that row is overwritten; any other rows of the model stay as they are.
    if (const std::optional<qint32> fila = PrimeraFilaModelo(base, mapa.modelo)) {
        QStringList asignaciones{QStringLiteral("joynom = ?")};
        for (const char* columna : kColumnas)
            asignaciones << QLatin1String(columna) + QStringLiteral(" = ?");
        asignaciones << QStringLiteral("joypic = ?");
        // Eleven values bind here: the name, eight buttons, the photo, and the row key for the
        // where clause.
        base.Ejecutar(QStringLiteral("update maejoy set ") + asignaciones.join(QStringLiteral(", "))
                          + QStringLiteral(" where joyreg = ?"),
                      valores << *fila);
        return;
    }
    // Eleven columns take eleven values, with the model code last for joycod.
    base.Ejecutar(QStringLiteral("insert into maejoy (joynom, ") + ColumnasBotones()
                      + QStringLiteral(", joypic, joycod) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  valores << mapa.modelo);
}

void ReiniciarMapasJoystick(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
{
    Creacion creacion(base, textos, sesion);
    // The table is recreated inside Creacion's transaction helper.
    creacion.EnUnaTransaccion([&creacion] { CrearTablaMaejoy(creacion); });
}

} // namespace zeplar
