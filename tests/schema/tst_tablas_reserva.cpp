/*
 * Checks the creators of the web application's sec_ tables and of the reserve master tables.
 * Table-driven rows pass each table's columns, a count and its key column to the pruebas helpers,
 * and further rows test emptying. usuarioWeb runs on each engine row and checks the seeded default
 * user and which columns reject duplicates. sentencias compares the exact statements emitted for
 * three engine names, including a drop for a table marked as existing.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "common/ErrorBase.h"
#include "schema/TablasReserva.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::AgregarCreador;
using pruebas::Fila;

class PruebaTablasReserva : public QObject {
    Q_OBJECT

    QTemporaryDir carpetaPrograma_;

private slots:
    void initTestCase() { qputenv("ZEPLAR_HOME", carpetaPrograma_.path().toUtf8()); }

    // Each row gives the table, its creator, its columns separated by spaces, a count, and the
    // auto-numbered key column (empty when there is none). The count matches the rows usuarioWeb
    // finds seeded: 1 for sec_users, sec_users_groups and sec_groups_apps, and 0 for sec_logged.
    void creadores_data()
    {
        pruebas::ColumnasDeCreadores();
        AgregarCreador("sec_users", CrearTablaSecUsers,
                       "login pswd name email active activation_code priv_admin", 1, "");
        AgregarCreador("sec_users_groups", CrearTablaSecUsersGroups, "login group_id", 1, "");
        AgregarCreador("sec_logged", CrearTablaSecLogged, "login datetime_login sc_session ip", 0, "");
        AgregarCreador("sec_groups_apps", CrearTablaSecGroupsApps,
                       "group_id app_name priv_access priv_insert priv_delete priv_update priv_export priv_print", 1,
                       "");
        AgregarCreador("centros", CrearTablaCentros,
                       "nombre direccion localidad zona telefonos contacto email web infantiles adultos instructor "
                       "ayudantes estado registro",
                       0, "registro");
        AgregarCreador("maeaut", CrearTablaMaeaut, "autcod autcar autequ autcol autpic", 0, "");
        AgregarCreador("maecar", CrearTablaMaecar, "carnom carcod", 0, "carcod");
        AgregarCreador("maecla", CrearTablaMaecla, "clacod clanom", 0, "clacod");
        AgregarCreador("maeeda", CrearTablaMaeeda, "edanom edaini edafin edareg", 0, "edareg");
        AgregarCreador("maeequ", CrearTablaMaeequ, "equnom equcod", 0, "equcod");
        AgregarCreador("maeesc", CrearTablaMaeesc, "esccod escnom escabr escdir escest escpic esccat", 0, "esccod");
        AgregarCreador("maeniv", CrearTablaMaeniv, "nivcod nivnom", 0, "nivcod");
        AgregarCreador("maepes", CrearTablaMaepes, "pessex pescat pesnom pesini pesfin pesreg", 0, "pesreg");
        AgregarCreador("maetso", CrearTablaMaetso, "tsocod tsonom tsoreg", 0, "tsoreg");
        AgregarCreador("maetto", CrearTablaMaetto, "ttocod ttonom", 0, "ttocod");
        AgregarCreador("maeuni", CrearTablaMaeuni, "unicod uninom unitip unireg", 0, "unireg");
        AgregarCreador("movexa", CrearTablaMovexa,
                       "exafec exacod exains exagrv exagrn exalib examat exaeda exapcv exacat exauci exafue exapro "
                       "exaest exareg",
                       0, "exareg");
        AgregarCreador("movmll", CrearTablaMovmll,
                       "mllnum mlltco mllsex mllgri mllgrf mlledi mlledf mllpei mllpef mllali mllalf mlltip mllfin "
                       "mllpri mllseg mllreg",
                       0, "mllreg");
    }
    void creadores() { pruebas::ComprobarCreador(); }

    // The import empties the schools; the keyed tables number from 1 again.
    void vaciado_data()
    {
        pruebas::ColumnasDeVaciado();
        // Each row inserts one row without its key so the key numbering can be checked after the
        // creator empties the table.
        pruebas::AgregarVaciado("maeesc", CrearTablaMaeesc, "insert into maeesc (escnom, escabr) values ('Sur', 'S')",
                                "esccod");
        pruebas::AgregarVaciado("maeuni", CrearTablaMaeuni, "insert into maeuni (unicod, unitip) values ('kg', 1)",
                                "unireg");
        pruebas::AgregarVaciado("centros", CrearTablaCentros, "insert into centros (nombre) values ('Norte')",
                                "registro");
    }
    void vaciado() { pruebas::ComprobarVaciado(); }

    // The web application's default user, in its group with every right; the
    // rows keep their letter case on every engine.
    void usuarioWeb_data() { pruebas::AgregarMotores(); }
    // Runs once per engine row. It creates the four sec_ tables, then checks their seeded rows and
    // which inserts they reject.
    void usuarioWeb()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        for (pruebas::Creador creador :
             {CrearTablaSecUsers, CrearTablaSecUsersGroups, CrearTablaSecLogged, CrearTablaSecGroupsApps})
            creador(creacion);
        // Each value must come back in the exact letter case it was seeded with.
        QCOMPARE(Fila(base, "select login, pswd, name, email, active, activation_code, priv_admin from sec_users"),
                 (QStringList{"7350", "7350", "AyN", "", "Y", "1", "N"}));
        QCOMPARE(Fila(base, "select login, group_id from sec_users_groups"), (QStringList{"7350", "1"}));
        QCOMPARE(Fila(base, "select * from sec_groups_apps"),
                 (QStringList{"1", "sec_Login", "Y", "Y", "Y", "Y", "Y", "Y"}));

        // A login is a key; log-ins and rights are not.
        QVERIFY_THROWS_EXCEPTION(ErrorBase, base.Ejecutar("insert into sec_users (login, pswd) values ('7350', 'x')"));
        // A second group for the same login is rejected, so login is a key in sec_users_groups
        // too.
        QVERIFY_THROWS_EXCEPTION(ErrorBase,
                                 base.Ejecutar("insert into sec_users_groups (login, group_id) values ('7350', 2)"));
        // Two identical inserts into each table succeed, showing neither has a unique key on these
        // columns.
        for (int vez = 0; vez < 2; ++vez) {
            base.Ejecutar("insert into sec_logged (login, ip) values ('7350', '10.0.0.1')");
            base.Ejecutar("insert into sec_groups_apps (group_id, app_name) values (1, 'sec_Login')");
        }
        QCOMPARE(pruebas::Contar(base, "sec_logged"), 2);
        // 3 = the seeded row + the two inserted ones. sec_logged started empty, so it holds 2.
        QCOMPARE(pruebas::Contar(base, "sec_groups_apps"), 3);
    }

    // Expected text per engine name. The Access row expects lowercase keywords, collate nocase on
    // text columns and an integer autoincrement key.
    void sentencias_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("secLogged");
        QTest::addColumn<QString>("maeesc");
        QTest::addColumn<QString>("maeuni");
        QTest::newRow("Sql Server 2008")
            << "Sql Server 2008"
            << "CREATE TABLE sec_logged (  login varchar(255)  NOT NULL,  datetime_login varchar(128),"
               "  sc_session varchar(32),  ip varchar(32) DEFAULT NULL)"
            << "create table maeesc (esccod int not null IDENTITY PRIMARY KEY, escnom varchar(60), escabr varchar(7), "
               "escdir smallint, escest smallint, escpic varchar(255), esccat smallint )"
            << "create table maeuni (unicod varchar(6), uninom varchar(20), unitip smallInt, "
               "unireg int not null IDENTITY PRIMARY KEY )";
        QTest::newRow("MySql")
            << "MySql"
            << "CREATE TABLE sec_logged (  login varchar(255)  NOT NULL,  datetime_login varchar(128),"
               "  sc_session varchar(32),  ip varchar(32) DEFAULT NULL)"
            << "create table maeesc (esccod int not null AUTO_INCREMENT PRIMARY KEY, escnom varchar(60), "
               "escabr varchar(7), escdir smallint, escest smallint, escpic varchar(255), esccat smallint )"
            << "create table maeuni (unicod varchar(6), uninom varchar(20), unitip smallInt, "
               "unireg int not null AUTO_INCREMENT PRIMARY KEY )";
        QTest::newRow("Access")
            << "Access"
            << "create table sec_logged (  login varchar(255) collate nocase  not null,"
               "  datetime_login varchar(128) collate nocase,  sc_session varchar(32) collate nocase,"
               "  ip varchar(32) collate nocase default null)"
            << "create table maeesc (esccod integer primary key autoincrement, escnom varchar(60) collate nocase, "
               "escabr varchar(7) collate nocase, escdir smallint, escest smallint, escpic varchar(255) collate nocase, "
               "esccat smallint )"
            << "create table maeuni (unicod varchar(6) collate nocase, uninom varchar(20) collate nocase, "
               "unitip smallint, unireg integer primary key autoincrement )";
    }
    void sentencias()
    {
        QFETCH(QString, motor);
        QFETCH(QString, secLogged);
        QFETCH(QString, maeesc);
        QFETCH(QString, maeuni);
        pruebas::CreacionEnTexto texto(motor);
        // Only maeesc is marked as existing, so it alone is dropped before being created again.
        texto.existentes.insert(QStringLiteral("maeesc"));
        CrearTablaSecLogged(texto);
        CrearTablaMaeesc(texto);
        CrearTablaMaeuni(texto);
        // The statements come out in call order: sec_logged, maeesc's drop and create, then
        // maeuni.
        QCOMPARE(texto.sentencias, (QStringList{secLogged, QStringLiteral("drop table maeesc"), maeesc, maeuni}));
    }
};

QTEST_GUILESS_MAIN(PruebaTablasReserva)
#include "tst_tablas_reserva.moc"
