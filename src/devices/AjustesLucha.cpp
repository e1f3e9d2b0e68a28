/*
 * Loads and saves the fight settings of an area and the station options that go with them. Cargar
 * reads four station options into OpcionesLucha and the area row into AjustesLucha; EnLista
 * replaces list values outside their range with that list's default. Grabar writes the area
 * columns and officials, four station options, the station's area and the registrations in one
 * transaction. HabilitarOpcionesLucha and TipoDeFallo are small mappings used by the window.
 */
#include "devices/AjustesLucha.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Textos.h"
#include "common/Transaccion.h"

namespace zeplar {

namespace {

// The value when the list holds it, else the list's own.
qint32 EnLista(qint32 valor, qint32 desde, qint32 hasta, qint32 porDefecto)
{
    // EnLista(7, 2, 5, 5) gives 5; EnLista(3, 2, 5, 5) gives 3.
    return valor >= desde && valor <= hasta ? valor : porDefecto;
}

AjustesLucha LeerAjustesLucha(const QSqlRecord& fila, const Autoridades& autoridades)
{
    const auto n = [&fila](const char* columna) { return EnteroGuardado(fila.value(QLatin1String(columna))); };
    AjustesLucha a;
    a.Sistema = n("aresdl");
    a.Kjue = JuecesPermitidos(n("arekjl"), 3, 4);
    a.Rondas = n("arernd");
    a.MinR = n("aremin");
    a.SegR = n("areseg");
    a.MinD = n("aremind");
    a.SegD = n("aresegd");
    // Krd keeps 1 or 2 and turns anything else into 2.
    a.Krd = EnLista(n("arerde"), 1, 2, 2);
    a.MinE = n("aremine");
    a.SegE = n("aresege");
    a.Puntodeoro = n("arefpo") != 0;
    a.Segp = n("areepo");
    a.Krf = n("areref");
    a.Minf = n("aremef");
    a.SegF = n("aresef");
    a.Minm = n("areminm");
    a.Segm = n("aresegm");
    a.Rstmed = n("arerem") != 0;
    a.Ldd = n("areldd");
    a.Lda = n("arelda");
    a.Fallo1 = n("arelfd") != 0;
    // TopeLp keeps 0 to 5, else 0; TopeLe keeps 2 to 5, else 5.
    a.TopeLp = EnLista(n("aretlp"), 0, 5, 0);
    a.TopeLe = EnLista(n("aretle"), 2, 5, 5);
    a.Terminos = ConvertirATexto(fila.value(QStringLiteral("areter"))) == QLatin1String("y");
    a.Blinking = n("areblk") != 0;
    a.MinX = n("areipe");
    a.SegT = n("areffa");
    a.autoridades = autoridades;
    // Only a stored 1 turns Seguridad on; any other nonzero value does not, unlike the flags
    // above.
    a.Seguridad = n("aresej") == 1;
    return a;
}

} // namespace

HabilitacionLucha HabilitarOpcionesLucha(qint32 tipo)
{
    // Types 2 and 3 give opposite patterns, and any other type gives a value-initialized result.
    switch (tipo) {
    case 2: return {true, false, true};
    case 3: return {false, true, false};
    default: return {};
    }
}

qint32 TipoDeFallo(bool falloDirecto)
{
    // A direct decision maps to 2; otherwise the result is 1.
    return falloDirecto ? 2 : 1;
}

CargaLucha EdicionAjustesLucha::Cargar(std::optional<qint16> area)
{
    const FilaEstacion estacion = LeerEstacion();
    CargaLucha carga;
    carga.area = area.value_or(estacion.area);
    if (estacion.existe) {
        const QSqlRecord& fila = estacion.fila;
        carga.opciones.OcultarJueces = EnteroGuardado(fila.value(QStringLiteral("parofj"))) != 0;
        // Posicion0 is true only for the text "azul"; Grabar writes "azul" or "rojo" back.
        carga.opciones.Posicion0 = fila.value(QStringLiteral("parcpe")).toString() == QLatin1String("azul");
        carga.opciones.AvisoCompetidores = EnteroGuardado(fila.value(QStringLiteral("paradc"))) != 0;
        // Avisos needs exactly 1, while the two flags above accept any nonzero value.
        carga.opciones.Avisos = EnteroGuardado(fila.value(QStringLiteral("paravi"))) == 1;
    }
    if (const std::optional<QSqlRecord> fila = LeerArea(carga.area))
        carga.ajustes = LeerAjustesLucha(*fila, LeerAutoridades(*fila, kJueces));
    return carga;
}

void EdicionAjustesLucha::Grabar(qint16 area, const AjustesLucha& a, const OpcionesLucha& opciones)
{
    QList<QPair<QString, QVariant>> columnas{
        {QStringLiteral("aresdl"), a.Sistema},   {QStringLiteral("arekjl"), a.Kjue},
        {QStringLiteral("arernd"), a.Rondas},    {QStringLiteral("aremin"), a.MinR},
        {QStringLiteral("areseg"), a.SegR},      {QStringLiteral("aremind"), a.MinD},
        {QStringLiteral("aresegd"), a.SegD},     {QStringLiteral("arerde"), a.Krd},
        {QStringLiteral("aremine"), a.MinE},     {QStringLiteral("aresege"), a.SegE},
        {QStringLiteral("arefpo"), int(a.Puntodeoro)}, {QStringLiteral("areepo"), a.Segp},
        {QStringLiteral("areref"), a.Krf},       {QStringLiteral("aremef"), a.Minf},
        {QStringLiteral("aresef"), a.SegF},      {QStringLiteral("areminm"), a.Minm},
        {QStringLiteral("aresegm"), a.Segm},     {QStringLiteral("arerem"), int(a.Rstmed)},
        {QStringLiteral("areldd"), a.Ldd},       {QStringLiteral("arelda"), a.Lda},
        {QStringLiteral("arelfd"), int(a.Fallo1)}, {QStringLiteral("aretlp"), a.TopeLp},
        {QStringLiteral("aretle"), a.TopeLe},
        {QStringLiteral("areter"), a.Terminos ? QStringLiteral("y") : QStringLiteral("n")},
        {QStringLiteral("areblk"), int(a.Blinking)}, {QStringLiteral("areipe"), a.MinX},
        {QStringLiteral("areffa"), a.SegT}};
    // Officials follow the fixed columns and Seguridad comes last; the list goes to ActualizarArea
    // in this order.
    columnas += ColumnasAutoridades(a.autoridades);
    columnas.append({QStringLiteral("aresej"), int(a.Seguridad)});

    // If any write below throws, the destructor undoes the earlier ones; nothing is kept until
    // Confirmar.
    Transaccion transaccion(base_);
    ActualizarArea(area, columnas);
    ActualizarEstacion(QStringLiteral("parofj"), int(opciones.OcultarJueces));
    ActualizarEstacion(QStringLiteral("parcpe"), opciones.Posicion0 ? QStringLiteral("azul") : QStringLiteral("rojo"));
    ActualizarEstacion(QStringLiteral("paradc"), int(opciones.AvisoCompetidores));
    ActualizarEstacion(QStringLiteral("paravi"), int(opciones.Avisos));
    CambiarArea(area);
    ReescribirRegistros(a.autoridades, area);
    transaccion.Confirmar();
}

EdicionArea::PalabrasAutoridades EdicionAjustesLucha::Palabras() const
{
    const auto generico = [this](const char* clave) {
        return textos_.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    // These default officials come from the "Generic" language texts; the judge's key is the
    // lower-case "juez".
    return {generico("Presidente"), generico("Arbitro"), generico("juez")};
}

} // namespace zeplar
