/*
 * Creates the web application's four security tables and a set of master and movement tables, each
 * through Creacion::CrearTabla. sec_users and sec_users_groups each get one row, tying the default
 * web user from the program settings to group 1. sec_groups_apps gets one row giving group 1 every
 * right on "sec_Login", and sec_logged starts with no rows. The other tables get no rows here.
 * Most of them end or begin with an auto-increment key from Creacion::Autoincremento; maeaut has
 * no key column at all.
 */
#include "schema/TablasReserva.h"

#include "common/AjustesPrograma.h"
#include "schema/Creacion.h"

namespace zeplar {

namespace {

// The web application's default user: its login and its password.
QString UsuarioWeb()
{
    // Read again from the settings on each call. The one value serves as both login and password,
    // and it links the rows of sec_users and sec_users_groups.
    return AjustesPrograma::Leer(QStringLiteral("Usuarios/ClaveWeb"));
}

} // namespace

void CrearTablaSecUsers(Creacion& creacion)
{
    // login is itself the primary key, so this table uses no Autoincremento clause and its
    // statement is the same for every Creacion.
    creacion.CrearTabla(QStringLiteral("sec_users"),
                        QStringLiteral("CREATE TABLE sec_users ( login varchar(255) NOT NULL PRIMARY KEY,"
                                       " pswd varchar(32) NOT NULL, name varchar(64), email varchar(64),"
                                       " active varchar(1), activation_code varchar(32),"
                                       " priv_admin varchar(1) DEFAULT NULL)"));
    // login and pswd both come from UsuarioWeb. name is the generic "AyN" text cut to 64
    // characters to fit the column, and email is empty. active is "Y", activation_code is "1" and
    // priv_admin is "N".
    creacion.Insertar(QStringLiteral("INSERT INTO sec_users (login, pswd, name, email, active, activation_code, "
                                     "priv_admin) VALUES(?, ?, ?, ?, ?, ?, ?)"),
                      {UsuarioWeb(), UsuarioWeb(), creacion.Generico(QStringLiteral("AyN")).left(64), QStringLiteral(""),
                       QStringLiteral("Y"), QStringLiteral("1"), QStringLiteral("N")});
}

void CrearTablaSecUsersGroups(Creacion& creacion)
{
    // Because login is the primary key, a login can appear in only one row and so belongs to a
    // single group here.
    creacion.CrearTabla(QStringLiteral("sec_users_groups"),
                        QStringLiteral("CREATE TABLE sec_users_groups ( login varchar(255) NOT NULL PRIMARY KEY,"
                                       " group_id int NOT NULL)"));
    // Puts the default user in group 1, the group the row of sec_groups_apps grants its rights to.
    creacion.Insertar(QStringLiteral("INSERT INTO sec_users_groups (login, group_id) VALUES(?, ?)"), {UsuarioWeb(), 1});
}

void CrearTablaSecLogged(Creacion& creacion)
{
    // Has no primary key, so the same login may have several rows; no row is inserted.
    creacion.CrearTabla(QStringLiteral("sec_logged"),
                        QStringLiteral("CREATE TABLE sec_logged (  login varchar(255)  NOT NULL,"
                                       "  datetime_login varchar(128),  sc_session varchar(32),"
                                       "  ip varchar(32) DEFAULT NULL)"));
}

void CrearTablaSecGroupsApps(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("sec_groups_apps"),
                        QStringLiteral("CREATE TABLE sec_groups_apps (group_id int NOT NULL,"
                                       "app_name varchar(128) NOT NULL,priv_access varchar(1),priv_insert varchar(1),"
                                       "priv_delete varchar(1),priv_update varchar(1),priv_export varchar(1),"
                                       "priv_print varchar(1) DEFAULT NULL)"));
    // Group 1 has every right on the login part of the web application.
    const QString si = QStringLiteral("Y");
    // Eight values for eight columns: group 1, the application name, and "Y" for each of the six
    // rights.
    creacion.Insertar(QStringLiteral("INSERT INTO sec_groups_apps (group_id, app_name, priv_access, priv_insert, "
                                     "priv_delete, priv_update, priv_export, priv_print) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                      {1, QStringLiteral("sec_Login"), si, si, si, si, si, si});
}

void CrearTablaCentros(Creacion& creacion)
{
    // registro is the key and comes last, after text columns that the statement declares as text.
    creacion.CrearTabla(QStringLiteral("centros"),
                        QStringLiteral("create table centros (nombre varchar(60), direccion varchar(60), "
                                       "localidad varchar(60), zona smallint, telefonos varchar(40), "
                                       "contacto varchar(40), email varchar(50), web varchar(40), infantiles text, "
                                       "adultos text, instructor smallInt, ayudantes text, estado smallInt, "
                                       "registro smallInt not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY )"));
}

void CrearTablaMaeaut(Creacion& creacion)
{
    // No key column and no Autoincremento clause, so this statement does not depend on the
    // Creacion in use.
    creacion.CrearTabla(QStringLiteral("maeaut"),
                        QStringLiteral("create table maeaut (autcod int, autcar varchar(20), autequ varchar(10), "
                                       "autcol varchar(10), autpic varchar(255) )"));
}

void CrearTablaMaecar(Creacion& creacion)
{
    // carcod is the key and follows carnom at the end of the statement.
    creacion.CrearTabla(QStringLiteral("maecar"), QStringLiteral("create table maecar (carnom varchar(40), "
                                                                 "carcod int not null ")
                                                      + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY )"));
}

void CrearTablaMaecla(Creacion& creacion)
{
    // clacod is the key and comes first, ahead of clanom.
    creacion.CrearTabla(QStringLiteral("maecla"), QStringLiteral("create table maecla (clacod int not null ")
                                                      + creacion.Autoincremento()
                                                      + QStringLiteral(" PRIMARY KEY, clanom varchar(20) )"));
}

void CrearTablaMaeeda(Creacion& creacion)
{
    // Each row holds a name and the two ends edaini and edafin, as smallint, with edareg as the
    // key in last place.
    creacion.CrearTabla(QStringLiteral("maeeda"), QStringLiteral("create table maeeda (edanom varchar(50), "
                                                                 "edaini smallint, edafin smallint, "
                                                                 "edareg int not null ")
                                                      + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

// Same layout as maecar: a 40-character name, then the key equcod.
void CrearTablaMaeequ(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maeequ"), QStringLiteral("create table maeequ (equnom varchar(40), "
                                                                 "equcod int not null ")
                                                      + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY )"));
}

// esccod is the key and comes first, followed by the name, a 7-character abbreviation and the
// remaining columns.
void CrearTablaMaeesc(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maeesc"),
                        QStringLiteral("create table maeesc (esccod int not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY, escnom varchar(60), escabr varchar(7), escdir smallint, "
                                             "escest smallint, escpic varchar(255), esccat smallint )"));
}

// Same layout as maecla: the key nivcod first, then a 20-character name.
void CrearTablaMaeniv(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maeniv"), QStringLiteral("create table maeniv (nivcod int not null ")
                                                      + creacion.Autoincremento()
                                                      + QStringLiteral(" PRIMARY KEY, nivnom varchar(20) )"));
}

// Each row holds a sex, a category and a name as text, the two ends pesini and pesfin as smallint,
// and pesreg as the key in last place.
void CrearTablaMaepes(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maepes"), QStringLiteral("create table maepes (pessex varchar(20), "
                                                                 "pescat varchar(20), pesnom varchar(50), "
                                                                 "pesini smallint, pesfin smallint, "
                                                                 "pesreg int not null ")
                                                      + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

// tsocod is a plain smallint column, and the table's key is the separate tsoreg.
void CrearTablaMaetso(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maetso"), QStringLiteral("create table maetso (tsocod smallInt, "
                                                                 "tsonom varchar(50), tsoreg int not null ")
                                                      + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

// The key ttocod comes first, then a 50-character name.
void CrearTablaMaetto(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maetto"), QStringLiteral("create table maetto (ttocod int not null ")
                                                      + creacion.Autoincremento()
                                                      + QStringLiteral(" PRIMARY KEY, ttonom varchar(50) )"));
}

// unicod is a 6-character text column rather than the key; the key is the smallint unireg, in last
// place.
void CrearTablaMaeuni(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maeuni"), QStringLiteral("create table maeuni (unicod varchar(6), "
                                                                 "uninom varchar(20), unitip smallInt, "
                                                                 "unireg smallInt not null ")
                                                      + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY )"));
}

// exareg is the key in last place; the table holds two datetime columns, exafec and exafue.
void CrearTablaMovexa(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("movexa"),
                        QStringLiteral("create table movexa (exafec datetime, exacod int, exains smallInt, "
                                       "exagrv smallInt, exagrn smallInt, exalib varchar(2), examat varchar(2), "
                                       "exaeda smallint, exapcv varchar(2), exacat smallint, exauci varchar(12), "
                                       "exafue datetime, exapro smallint, exaest smallint, exareg int not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

// mllreg is the key in last place. The other columns come in pairs of initial and final values
// (grade, age, weight, height) alongside the bracket's fields.
void CrearTablaMovmll(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("movmll"),
                        QStringLiteral("create table movmll (mllnum smallInt, mlltco varchar(20), mllsex varchar(20), "
                                       "mllgri int, mllgrf int, mlledi smallInt, mlledf smallInt, mllpei real, "
                                       "mllpef real, mllali real, mllalf real, mlltip smallInt, mllfin varchar(2), "
                                       "mllpri varchar(50), mllseg varchar(50), mllreg int not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

} // namespace zeplar
