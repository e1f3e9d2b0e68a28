/*
 * Defines the area table from the kColumnas list, which supplies both the CREATE TABLE columns and
 * the INSERT column lists. FilaArea builds the first 55 values in that column order for both kinds
 * of row. Table creation adds 17 more values to write area 1's full 72-column row. New areas get
 * only the 55-column row, so their remaining columns stay unset. LeerOCrearArea reads without
 * locking first, and only on a miss takes an exclusive transaction, reads again and inserts the
 * default row.
 */
#include "schema/TablaAreas.h"

#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"

#include <QtCore/QDate>

#include <functional>
#include <iterator>

namespace zeplar {

namespace {

// One maeare column: its name and its SQL type, as used in CREATE TABLE.
struct ColumnaArea {
    const char* nombre;
    const char* tipo;
};

// In table order. A new area's row fills the first 55; the row that table
// creation writes fills all 72. The key arereg follows them.
const ColumnaArea kColumnas[] = {
    {"areid", "varchar(20)"},  {"arepre", "varchar(20)"}, {"arenpr", "varchar(50)"}, {"arearb", "varchar(20)"},
    {"arenar", "varchar(50)"}, {"areju1", "varchar(20)"}, {"arenj1", "varchar(50)"}, {"areju2", "varchar(20)"},
    {"arenj2", "varchar(50)"}, {"areju3", "varchar(20)"}, {"arenj3", "varchar(50)"}, {"areju4", "varchar(20)"},
    {"arenj4", "varchar(50)"}, {"areju5", "varchar(20)"}, {"arenj5", "varchar(50)"}, {"arenum", "int"},
    {"arernd", "smallint"},    {"aremin", "smallint"},    {"areseg", "smallint"},    {"areini", "smallint"},
    {"arefin", "smallint"},    {"areti1", "varchar(25)"}, {"aremi1", "smallint"},    {"aredi1", "float"},
    {"areti2", "varchar(25)"}, {"aremi2", "smallint"},    {"aredi2", "float"},       {"areti3", "varchar(25)"},
    {"aremi3", "smallint"},    {"aredi3", "float"},       {"arefre", "datetime"},    {"aremind", "int"},
    {"aresegd", "int"},        {"aremine", "int"},        {"aresege", "int"},        {"areminm", "int"},
    {"aresegm", "int"},        {"arenco", "int"},         {"arekjl", "int"},         {"arekjf", "int"},
    {"areref", "smallint"},    {"aremef", "smallint"},    {"aresef", "smallint"},    {"aresdl", "smallint"},
    {"arefpo", "smallint"},    {"areter", "varchar(1)"},  {"arerde", "smallint"},    {"aretlp", "smallint"},
    {"aretle", "smallint"},    {"aresej", "smallint"},    {"arelfd", "smallint"},    {"areffd", "smallint"},
    {"aresdf", "smallint"},    {"areniv", "smallint"},    {"arefde", "smallint"},    {"aresit", "smallint"},
    {"aresdp", "smallint"},    {"arerem", "smallint"},    {"areepo", "smallint"},    {"areipe", "smallint"},
    {"areffa", "smallint"},    {"areblk", "smallint"},    {"areldd", "smallint"},    {"aresor", "smallint"},
    {"arelpp", "smallint"},    {"arepmm", "smallint"},    {"arepms", "smallint"},    {"arepxm", "smallint"},
    {"arepxs", "smallint"},    {"arepes", "smallint"},    {"aremff", "smallint"},    {"arelda", "smallint"},
};
// Counting from areid, the 55th column is arefde; aresit, the 56th, begins the values that only
// table creation writes.
constexpr int kColumnasAreaNueva = 55;

// One scored item of the forms: the language key of its title (none for no
// item), its cap and its deduction step.
struct Item {
    // An empty title means no item. FilaArea then writes an empty text, not a translation.
    const char* titulo;
    int tope;
    double descuento;
};

// The forms items of a new area and those of area 1 as table creation writes it.
const Item kItemsAreaNueva[] = {{"ContenidoTecnico", 6, 0.2}, {"RitmoOndulancia", 2, 0.5}, {"Poder", 2, 0.5}};
// Area 1 has a single item. Each empty entry writes an empty title, a cap of 0 and a step of 0.0.
const Item kItemsTabla[] = {{"ContenidoTecnico", 10, 0.2}, {"", 0, 0.0}, {"", 0, 0.0}};

// aresit to arelda, written only by table creation.
const int kValoresFinalesTabla[] = {0, 0, 0, 3, 5, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 9};

using Generico = std::function<QString(const QString&)>;

// The values of the first 55 columns; the rows differ only in the items and in
// the number of forms judges.
QVariantList FilaArea(const Generico& generico, qint16 estacion, qint16 area, const Item (&items)[3],
                      int juecesFormas)
{
    // areid gets the station number as text. It is followed by code and name pairs: "9" with the
    // translated "Presidente" and "8" with the translated "Arbitro".
    QVariantList fila{QString::number(estacion),
                      QStringLiteral("9"), generico(QStringLiteral("Presidente")),
                      QStringLiteral("8"), generico(QStringLiteral("Arbitro"))};
    for (int juez = 1; juez <= 5; ++juez)
        fila << QString::number(juez) << generico(QStringLiteral("Juez %1").arg(juez));
    // These values fill arenum (the area number) through arefin.
    fila << area << 1 << 2 << 0 << 0 << 10;
    for (const Item& item : items)
        fila << (*item.titulo ? generico(QLatin1String(item.titulo)) : QStringLiteral("")) << item.tope << item.descuento;
    fila << QDate::currentDate();
    // The ninth value, juecesFormas, lands in arekjf: 5 for area 1 at table creation, 3 for a new
    // area.
    fila << 0 << 30 << 1 << 0 << 3 << 0 << 8 << 4 << juecesFormas;
    fila << 2 << 2 << 0 << 1 << 1 << QStringLiteral("n") << 2 << 3 << 5 << 0 << 0 << 0 << 1 << 1 << 1;
    return fila;
}

// Returns the area's row with the lowest arereg, or nothing when the area has no row.
std::optional<QSqlRecord> LeerArea(BaseDatos& base, qint16 area)
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("select * from maeare where arenum = ? order by arereg"), {area});
    if (!fila.next())
        return std::nullopt;
    return fila.record();
}

// Takes the first columnas names of kColumnas. 55 gives the new-area insert and
// std::size(kColumnas) gives the full one. arereg is always left to the auto-increment.
QString Insercion(int columnas)
{
    QStringList nombres;
    QStringList marcas;
    for (int i = 0; i < columnas; ++i) {
        nombres << QString::fromLatin1(kColumnas[i].nombre);
        marcas << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO maeare (%1) VALUES (%2)").arg(nombres.join(QStringLiteral(", ")),
                                                                   marcas.join(QStringLiteral(", ")));
}

} // namespace

void CrearTablaMaeare(Creacion& creacion)
{
    QString sentencia = QStringLiteral("CREATE TABLE maeare (");
    // Each column ends with a comma, so the auto-increment key arereg closes the column list.
    for (const ColumnaArea& columna : kColumnas)
        sentencia += QStringLiteral("%1 %2,").arg(QString::fromLatin1(columna.nombre), QString::fromLatin1(columna.tipo));
    sentencia += QStringLiteral("arereg smallint not null ") + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY ) ");
    creacion.CrearTabla(QStringLiteral("maeare"), sentencia);
    // The index on arenum is created before the first row is written.
    CrearIndiceAreas(creacion);

    const qint16 estacion = creacion.sesion().UsuarioActual;
    // The lambda adapts creacion.Generico to the Generico type that FilaArea expects. FilaArea's
    // 55 values plus the 17 of kValoresFinalesTabla make the 72 values of the full insert.
    QVariantList fila = FilaArea([&creacion](const QString& clave) { return creacion.Generico(clave); }, estacion, 1,
                                 kItemsTabla, 5);
    for (int valor : kValoresFinalesTabla)
        fila << valor;
    creacion.Insertar(Insercion(static_cast<int>(std::size(kColumnas))), fila);
    // The station starts in test mode.
    creacion.Insertar(QStringLiteral("update maeparusu set parmdp = ? where parcod = ?"), {1, estacion});
}

void CrearIndiceAreas(Creacion& creacion)
{
    creacion.CrearIndice(QStringLiteral("maeare"), QLatin1String(kIndiceAreas), QStringLiteral("arenum"));
}

void CrearAreaPorDefecto(BaseDatos& base, const FuenteTextos& textos, qint16 area, qint16 estacion)
{
    // Area numbers below 1 add nothing.
    if (area < 1)
        return;
    const Generico generico = [&textos](const QString& clave) {
        return textos.TraerTexto(QStringLiteral("Generic"), clave);
    };
    // Runs directly on base without a transaction of its own. LeerOCrearArea supplies the
    // transaction when it calls this.
    base.Ejecutar(Insercion(kColumnasAreaNueva), FilaArea(generico, estacion, area, kItemsAreaNueva, 3));
}

std::optional<QSqlRecord> LeerOCrearArea(BaseDatos& base, const FuenteTextos& textos, qint16 area, qint16 estacion)
{
    // The common case, an existing row, returns without taking the exclusive transaction.
    if (std::optional<QSqlRecord> fila = LeerArea(base, area))
        return fila;
    // An area number below 1 with no row returns nothing and never takes the transaction.
    if (area < 1)
        return std::nullopt;
    Transaccion transaccion(base, QStringLiteral("maeare"));
    // Reads again under the lock, because another station may have added the row between the first
    // read and the transaction.
    std::optional<QSqlRecord> fila = LeerArea(base, area);
    if (!fila) {
        CrearAreaPorDefecto(base, textos, area, estacion);
        fila = LeerArea(base, area);
    }
    transaccion.Confirmar();
    return fila;
}

} // namespace zeplar
