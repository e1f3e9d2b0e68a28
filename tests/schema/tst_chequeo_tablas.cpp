/*
 * Tests ChequearTablas, which brings a database up to the program's full set of tables, on real
 * engines through CreacionVigilada and on SQL Server as text through ChequeoEnTexto. kTablas lists
 * the tables in the order the check creates them, with their default row counts. Conteos turns a
 * live database into the same "name count" lines, so one comparison covers every table. Each test
 * first runs the four creators of the login window, as the program does. It then checks fresh,
 * repeated, partly dropped and failing runs, plus AgregarIndices and AgregarColumnas, which
 * upgrade tables made with an older layout.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "common/Consultas.h"
#include "schema/ChequeoTablas.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::Contar;
using pruebas::Fila;

namespace {

// Every table of the program with its default rows on a new database (the
// settings' one: the bout table's creation stamp).
const QList<QPair<const char*, int>> kTablas = {
    {"formularios", 0}, {"mensajes", 0},        {"movtemp", 1},          {"maeemp", 1},        {"config", 1},
    {"maeusu", 2},      {"maeact", 1},          {"maemod", 4},           {"miembros", 1},      {"maeparusu", 1},
    {"maecdc", 0},      {"maegra", 19},         {"maeare", 1},           {"movcom", 0},        {"fallos", 0},
    {"movdll", 0},      {"maetdc", 4},          {"movtor", 0},           {"maecat", 10},       {"maecdf", 0},
    {"formas", 24},     {"maejoy", 5},          {"sec_users", 1},        {"sec_users_groups", 1},
    {"sec_logged", 0},  {"sec_groups_apps", 1}, {"imagenes", 0},         {"maebra", 528},      {"maesex", 2},
    {"maecla", 0},      {"centros", 0},         {"maeniv", 0},           {"maetso", 0},        {"movexa", 0},
    {"maeaut", 0},      {"maetto", 2},          {"maeesc", 0},           {"movmll", 0},        {"maecar", 6},
    {"maeequ", 6},      {"maepes", 23},         {"maeeda", 8},           {"maegrd", 0},        {"maefrm", 0},
    {"maeuni", 0},
};

// Records the statements that reach the engine; can make the n-th statement
// that begins with a given text fail as the engine would.
class CreacionVigilada : public Creacion {
public:
    using Creacion::Creacion;

    // Only statements that got past the failure test are recorded, so the one made to fail never
    // appears here.
    QStringList sentencias;
    // Empty means no statement is made to fail.
    QString fallarEn;
    // How many matching statements are let through before one fails.
    int fallarTras = 0;

protected:
    void Ejecutar(const QString& sentencia, const QVariantList& valores) override
    {
        // The counter only moves on matching statements. With fallarTras 4 it is compared as 4, 3,
        // 2, 1 and then 0, so the fifth match fails. Afterwards it stays below zero, so a setting
        // fails one statement only.
        if (!fallarEn.isEmpty() && sentencia.startsWith(fallarEn, Qt::CaseInsensitive) && fallarTras-- == 0)
            throw ErrorBase(QSqlError(QStringLiteral("refused"), QString(), QSqlError::StatementError), ClaseFallo::Otro);
        sentencias << sentencia;
        // Once recorded, the statement really runs, so the database ends as the check left it.
        Creacion::Ejecutar(sentencia, valores);
    }
};

// What the login window creates before the check.
void CrearTablasDelIngreso(Creacion& creacion)
{
    // These four are the first four entries of kTablas, the ones ordenEnSqlServer marks as
    // existing instead.
    CrearTablaFormularios(creacion);
    CrearTablaMensajes(creacion);
    CrearTablaMovtemp(creacion);
    CrearTablaMaeemp(creacion);
}

// An index dropped as each engine writes it, as a table made by an earlier
// version of the program lacks it.
void BorrarIndice(BaseDatos& base, const QString& motor, const QString& tabla, const QString& indice)
{
    // MySQL's DROP INDEX needs the table's name; the other engine's form takes the index name
    // alone.
    base.Ejecutar(motor == QLatin1String("MySql") ? QStringLiteral("drop index %1 on %2").arg(indice, tabla)
                                                  : QStringLiteral("drop index %1").arg(indice));
    // Confirms the index is gone, so the later check has to make it again.
    QVERIFY(!base.dialecto().ExisteIndice(base, tabla, indice));
}

// A missing table shows as -1, so it can never pass for an empty one; the lines follow kTablas'
// order.
QStringList Conteos(BaseDatos& base)
{
    QStringList conteos;
    for (const auto& [tabla, filas] : kTablas)
        conteos << QStringLiteral("%1 %2").arg(QLatin1String(tabla)).arg(
            ExisteTabla(base, QLatin1String(tabla)) ? Contar(base, QLatin1String(tabla)) : -1);
    return conteos;
}

// The text statements of a check, with the tables they create taken as made.
class ChequeoEnTexto : public pruebas::CreacionEnTexto {
public:
    using CreacionEnTexto::CreacionEnTexto;
    QStringList creadas;

protected:
    void Ejecutar(const QString& sentencia, const QVariantList& valores) override
    {
        // Both patterns are static, so they are compiled once for all calls.
        static const QRegularExpression creacion(QStringLiteral("^create table (\\w+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression indice(QStringLiteral("^create index (\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
        const auto encontrada = creacion.match(sentencia);
        if (encontrada.hasMatch()) {
            creadas << encontrada.captured(1).toLower();
            // Marking the new table as existing lets the check's later Existe calls see it, as a
            // real engine would; the index set below works the same for HayIndice.
            existentes.insert(creadas.last());
        }
        if (const auto nuevo = indice.match(sentencia); nuevo.hasMatch())
            indices.insert(nuevo.captured(1).toLower());
        // The base class records the statement and also notes columns added by "alter table ...
        // add".
        CreacionEnTexto::Ejecutar(sentencia, valores);
    }
};

} // namespace

class PruebaChequeoTablas : public QObject {
    Q_OBJECT

private slots:
    // An empty database becomes a complete one: every table with exactly its
    // default rows; a second check sends no statement and changes nothing; a
    // check after two tables were lost makes those two again.
    void baseVacia_data() { pruebas::AgregarMotores(); }
    void baseVacia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        Sesion sesion;
        // Station 3 shows up below in config.codigo, in maeparusu.parcod and parare, and in
        // maeare.areid.
        sesion.UsuarioActual = 3;
        CreacionVigilada creacion(base, textos, sesion);
        CrearTablasDelIngreso(creacion);
        ChequearTablas(creacion);

        QStringList esperados;
        for (const auto& [tabla, filas] : kTablas)
            esperados << QStringLiteral("%1 %2").arg(QLatin1String(tabla)).arg(filas);
        QCOMPARE(Conteos(base), esperados);
        QCOMPARE(Fila(base, "select codigo, inicio, recuerda from config"), (QStringList{"3", "0", "1"}));
        QCOMPARE(Fila(base, "select parcod, parare, parmdp, parfil from maeparusu"), (QStringList{"3", "3", "1", "nuevo"}));
        QCOMPARE(Fila(base, "select areid, arenum from maeare"), (QStringList{"3", "1"}));
        QCOMPARE(Fila(base, "select joynom from maejoy where joyreg = 3"), QStringList{"SPEED"});
        QCOMPARE(Fila(base, "select carnom from maecar where carcod = 4"), QStringList{"JEFE DE AREA"});
        QCOMPARE(Fila(base, "select ttonom from maetto where ttocod = 2"), QStringList{"CADETES Y ADULTOS"});
        QCOMPARE(Fila(base, "select bracol from maebra where branum = 20 and braitm = 4"), QStringList{"2"});
        QCOMPARE(Fila(base, "select usunom, usukey from maeusu where usureg = 2"), (QStringList{"Administrador", "7350"}));

        creacion.sentencias.clear();
        // Every table now exists with its indexes and columns, so the second check must not send a
        // single statement.
        ChequearTablas(creacion);
        QCOMPARE(creacion.sentencias, QStringList());
        QCOMPARE(Conteos(base), esperados);

        // Only the missing tables are made, each once although tested twice.
        base.Ejecutar(QStringLiteral("drop table fallos"));
        base.Ejecutar(QStringLiteral("drop table maejoy"));
        ChequearTablas(creacion);
        const QStringList creadas = creacion.sentencias.filter(
            QRegularExpression(QStringLiteral("^create table"), QRegularExpression::CaseInsensitiveOption));
        // Exactly two: no table that survived the drop is created again.
        QCOMPARE(creadas.size(), 2);
        QVERIFY(creadas.at(0).startsWith(QStringLiteral("create table fallos"), Qt::CaseInsensitive));
        QVERIFY(creadas.at(1).startsWith(QStringLiteral("create table maejoy"), Qt::CaseInsensitive));
        // fallos is back with no rows and maejoy with its five default rows.
        QCOMPARE(Conteos(base), esperados);
    }

    // A creator that fails stops the check at its step: its table is not left
    // half-made, later steps are not run, and the next check completes.
    void creadorQueFalla_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<int>("tras");
        QTest::addColumn<int>("paso");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("siguiente");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // In each row, siguiente is the table that follows the failing one in kTablas; its
            // absence afterwards proves no later step ran. For the formas, maeare and fallos rows,
            // paso equals the table's place in kTablas counted from config as 1.
            QTest::addRow("%s, fifth form", motor) << m << "INSERT INTO formas" << 4 << 17 << "formas" << "maejoy";
            QTest::addRow("%s, second role", motor) << m << "INSERT INTO maecar" << 1 << 37 << "maecar" << "maeequ";
            // The first create index the check sends is maeare's and the second is fallos' (see
            // ordenEnSqlServer), so tras 0 and 1 pick those two.
            QTest::addRow("%s, areas index", motor) << m << "create index" << 0 << 9 << "maeare" << "movcom";
            QTest::addRow("%s, journal index", motor) << m << "create index" << 1 << 11 << "fallos" << "movdll";
        }
    }
    void creadorQueFalla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, sentencia);
        QFETCH(int, tras);
        QFETCH(int, paso);
        QFETCH(QString, tabla);
        QFETCH(QString, siguiente);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        CreacionVigilada creacion(base, textos, sesion);
        CrearTablasDelIngreso(creacion);
        creacion.fallarEn = sentencia;
        creacion.fallarTras = tras;
        try {
            ChequearTablas(creacion);
            QFAIL("the check went on past a failing creator");
        } catch (const ErrorChequeo& error) {
            QCOMPARE(error.paso(), paso);
            QCOMPARE(error.tabla(), tabla);
            QCOMPARE(error.descripcion(), QStringLiteral("refused"));
        }
        // The failing table must be gone even when only its index failed after its CREATE TABLE
        // had succeeded.
        QVERIFY(!ExisteTabla(base, tabla));
        QVERIFY(!ExisteTabla(base, siguiente));
        // config is the first table the check makes, so the steps before the failure are kept.
        QVERIFY(ExisteTabla(base, QStringLiteral("config")));

        creacion.fallarEn.clear();
        // With the failure switched off, the next check completes, and every table, including the
        // interrupted one, has exactly its default rows, not twice as many.
        ChequearTablas(creacion);
        for (const auto& [nombre, filas] : kTablas)
            QCOMPARE(Contar(base, QLatin1String(nombre)), filas);
    }

    // On SQL Server the check creates the 41 tables in its order, every
    // auto-number key at least 32-bit.
    void ordenEnSqlServer()
    {
        // No server is involved: the engine's name only selects the dialect whose statements are
        // collected.
        ChequeoEnTexto texto(QStringLiteral("Sql Server 2008"));
        for (const char* tabla : {"formularios", "mensajes", "movtemp", "maeemp"})
            texto.existentes.insert(QString::fromLatin1(tabla));
        ChequearTablas(texto);
        QStringList esperadas;
        // The four login tables already count as existing, so the remaining 41 of the 45 entries
        // must be created, in this order.
        for (const auto& [tabla, filas] : kTablas.mid(4))
            esperadas << QString::fromLatin1(tabla);
        QCOMPARE(texto.creadas, esperadas);
        // Nothing exists beyond the login tables, so no statement should drop a table.
        QCOMPARE(texto.sentencias.filter(QStringLiteral("drop table")), QStringList());
        const QString indice = QStringLiteral("create index fallos_area_registro on fallos (area, registro)");
        QCOMPARE(texto.sentencias.filter(QStringLiteral("create index")),
                 (QStringList{QStringLiteral("create index maeare_arenum on maeare (arenum)"), indice}));
        const qsizetype tablaFallos = texto.sentencias.indexOf(
            QRegularExpression(QStringLiteral("create table fallos .*"), QRegularExpression::CaseInsensitiveOption));
        QVERIFY(tablaFallos >= 0);
        // The journal's index must come straight after its table is created.
        QCOMPARE(texto.sentencias.value(tablaFallos + 1), indice);
        // A 16-bit auto-number key would show as smallint with IDENTITY, so no statement may
        // contain that text.
        QCOMPARE(texto.sentencias.filter(QRegularExpression(QStringLiteral("smallint not null IDENTITY"),
                                                            QRegularExpression::CaseInsensitiveOption)),
                 QStringList());
    }

    // A table made before it had its index (the journal's, the areas') gets
    // the index from the check, and keeps its rows; a check that cannot make
    // the index says so and leaves the table as it was.
    void indiceQueFalta_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("columnas");
        QTest::addColumn<int>("paso");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, journal", motor) << m << "fallos" << "fallos_area_registro" << "area, registro" << 11;
            QTest::addRow("%s, areas", motor) << m << "maeare" << "maeare_arenum" << "arenum" << 9;
        }
    }
    void indiceQueFalta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, tabla);
        QFETCH(QString, indice);
        QFETCH(QString, columnas);
        QFETCH(int, paso);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        CreacionVigilada creacion(base, textos, sesion);
        CrearTablasDelIngreso(creacion);
        ChequearTablas(creacion);
        QVERIFY(base.dialecto().ExisteIndice(base, tabla, indice));

        BorrarIndice(base, motor, tabla, indice);
        // This row always goes into fallos. For the areas row, maeare already holds its default
        // row, so filas > 0 holds in both cases.
        base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                     "values ('sumar', '1', 2, 1, 1, 1)"));
        const int filas = Contar(base, tabla);
        QVERIFY(filas > 0);
        // fallarTras is still 0, so the first create index fails. In the journal row, maeare keeps
        // its index, so that first statement is fallos' own.
        creacion.fallarEn = QStringLiteral("create index");
        try {
            ChequearTablas(creacion);
            QFAIL("the check went on past an index it could not make");
        } catch (const ErrorChequeo& error) {
            QCOMPARE(error.paso(), paso);
            QCOMPARE(error.tabla(), tabla);
        }
        QCOMPARE(Contar(base, tabla), filas);

        creacion.fallarEn.clear();
        creacion.sentencias.clear();
        ChequearTablas(creacion);
        // Exactly one statement: the dropped index is rebuilt, and no other table or index is
        // touched.
        QCOMPARE(creacion.sentencias, QStringList{QStringLiteral("create index %1 on %2 (%3)").arg(indice, tabla, columnas)});
        QVERIFY(base.dialecto().ExisteIndice(base, tabla, indice));
        QCOMPARE(Contar(base, tabla), filas);
        creacion.sentencias.clear();
        // The index now exists, so a third check sends nothing.
        ChequearTablas(creacion);
        QCOMPARE(creacion.sentencias, QStringList());
    }

    // The stations' settings, made before they had their index, get it when
    // the program starts on them, their rows kept; once only.
    void indiceDeAjustes_data() { pruebas::AgregarMotores(); }
    void indiceDeAjustes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        CreacionVigilada creacion(base, textos, sesion);
        CrearTablasDelIngreso(creacion);
        const QString movtemp = QStringLiteral("movtemp");
        const QString indice = QStringLiteral("movtemp_tmpusr_tmpkey");
        // The login's movtemp creator already makes this index, so dropping it mimics a table from
        // before the index existed.
        QVERIFY(base.dialecto().ExisteIndice(base, movtemp, indice));
        BorrarIndice(base, motor, movtemp, indice);
        base.Ejecutar(QStringLiteral("insert into movtemp (tmpkey, tmpdet, tmpusr) values ('Clave', 'valor', 3)"));

        creacion.sentencias.clear();
        // AgregarIndices alone, outside a full check, has to add the index.
        AgregarIndices(creacion, movtemp);
        QCOMPARE(creacion.sentencias,
                 QStringList{QStringLiteral("create index movtemp_tmpusr_tmpkey on movtemp (tmpusr, tmpkey)")});
        QVERIFY(base.dialecto().ExisteIndice(base, movtemp, indice));
        QCOMPARE(Contar(base, movtemp), 1);
        creacion.sentencias.clear();
        AgregarIndices(creacion, movtemp);
        QCOMPARE(creacion.sentencias, QStringList());
    }

    // On SQL Server too, a journal and an areas table without their indexes
    // get them, and nothing else.
    void indiceDelDiarioEnSqlServer()
    {
        ChequeoEnTexto texto(QStringLiteral("Sql Server 2008"));
        // Every table counts as existing, but no index or column is registered, so the check adds
        // exactly the missing ones, following the order of kTablas: maeare, movcom, fallos.
        for (const auto& [tabla, filas] : kTablas)
            texto.existentes.insert(QString::fromLatin1(tabla));
        ChequearTablas(texto);
        QCOMPARE(texto.sentencias, (QStringList{QStringLiteral("create index maeare_arenum on maeare (arenum)"),
                                                QStringLiteral("alter table movcom add comlat bigint"),
                                                QStringLiteral("alter table movcom add comest varchar(40)"),
                                                QStringLiteral("create index fallos_area_registro on fallos (area, registro)")}));
        texto.sentencias.clear();
        // The indexes were noted by ChequeoEnTexto. Each alter splits into "alter table movcom add
        // comlat bigint", whose fifth word is inserted as movcom.comlat, so the second check finds
        // everything.
        ChequearTablas(texto);
        QCOMPARE(texto.sentencias, QStringList());
    }

    // A bout table made by an earlier version gets the columns that say who
    // saved each record last, its rows kept; once only.
    void columnasDelSello_data() { pruebas::AgregarMotores(); }
    void columnasDelSello()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        CreacionVigilada creacion(base, textos, sesion);
        creacion.BorrarTabla(QStringLiteral("movcom"));
        // movcom is rebuilt with an older layout that has neither comlat nor comest, and one row
        // is added so the upgrade can be seen keeping it.
        base.Ejecutar(QStringLiteral("create table movcom (comnco int, comrec varchar(30), comreg int not null primary key)"));
        base.Ejecutar(QStringLiteral("insert into movcom (comnco, comrec, comreg) values (7, 'P', 1)"));
        const QString movcom = QStringLiteral("movcom");
        QVERIFY(!base.dialecto().ExisteColumna(base, movcom, QStringLiteral("comlat")));

        creacion.sentencias.clear();
        AgregarColumnas(creacion, movcom);
        // One ALTER statement for each missing column.
        QCOMPARE(creacion.sentencias.size(), 2);
        for (const char* columna : {"comlat", "comest"})
            QVERIFY(base.dialecto().ExisteColumna(base, movcom, QLatin1String(columna)));
        // The old row keeps its values and gets nulls in both new columns.
        QCOMPARE(pruebas::FilasUnidas(base, QStringLiteral("select comnco, comrec, comlat, comest from movcom")),
                 QStringList{QStringLiteral("7|P|null|null")});
        creacion.sentencias.clear();
        // Both columns now exist, so a second call sends nothing.
        AgregarColumnas(creacion, movcom);
        QCOMPARE(creacion.sentencias, QStringList());
    }
};

QTEST_GUILESS_MAIN(PruebaChequeoTablas)
#include "tst_chequeo_tablas.moc"
