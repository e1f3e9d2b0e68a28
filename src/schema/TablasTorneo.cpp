/*
 * Creates the forms catalogue, the picture table and the championships table through Creacion,
 * which runs each statement and gives the autoincrement clause for the key column. Each creator
 * issues its CREATE TABLE before any insert. Key columns are left to autoincrement, so the rows'
 * codes follow insertion order.
 */
#include "schema/TablasTorneo.h"

#include "schema/Creacion.h"

#include <QtCore/QDate>

namespace zeplar {

namespace {

// One catalogue row: the form's name, stored in fornom (at most 20 characters), and its grade,
// stored in forgra.
struct Forma {
    const char* nombre;
    int grado;
};

// In the order that numbers them.
const Forma kFormas[] = {
    {"Chon-Ji", 2},     {"Dan-Gun", 3},    {"Do-San", 4},       {"Won-Hyo", 5},     {"Yul-Gok", 6},
    {"Joong-Gun", 7},   {"Toy-Gye", 8},    {"Hwa-Rang", 9},     {"Choong-Moo", 10}, {"Kwang-Gae", 11},
    {"Po-Eun", 11},     {"Ge-Baek", 11},   {"Eui-Am", 12},      {"Choong-Jang", 12}, {"Juche", 12},
    {"Sam-Il", 13},     {"Yoo-Sin", 13},   {"Choi-Yong", 13},   {"Yon-Gae", 14},    {"Ul-Ji", 14},
    {"Moon-Moo", 14},   {"So-San", 15},    {"Se-Jong", 15},     {"Tong-Il", 16},
};

} // namespace

void CrearTablaFormas(Creacion& creacion)
{
    // The key column's autoincrement clause comes from Creacion, so it matches the database
    // Creacion writes to.
    creacion.CrearTabla(QStringLiteral("formas"),
                        QStringLiteral("CREATE TABLE formas (forcod smallint not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY,fornom varchar(20) NOT NULL,forgra smallint NOT NULL)"));
    // Only name and grade are bound and forcod is left to autoincrement, so a form's position in
    // kFormas gives its code: Chon-Ji, first, gets the first code and Tong-Il, twenty-fourth, the
    // last.
    for (const Forma& forma : kFormas)
        creacion.Insertar(QStringLiteral("INSERT INTO formas (fornom, forgra) VALUES (?, ?)"),
                          {QString::fromUtf8(forma.nombre), forma.grado});
}

void CrearTablaImagenes(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("imagenes"),
                        QStringLiteral("CREATE TABLE imagenes (id varchar(20) NOT NULL,imagen varchar(255) DEFAULT NULL)"));
}

void CrearTablaMaeact(Creacion& creacion)
{
    creacion.CrearTabla(
        QStringLiteral("maeact"),
        QStringLiteral("create table maeact (actcod int not null ") + creacion.Autoincremento()
            + QStringLiteral(" PRIMARY KEY, actnom varchar(80), acttda int, actfec datetime, actfef datetime, "
                             "actfte datetime, actart varchar(10), actlug varchar(50), acttit varchar(80), "
                             "acttx1 varchar(80), acttx2 varchar(80), actpic varchar(255), actreg varchar(1), "
                             "acthab varchar(1), actdir smallInt, actasi varchar(30), actvis varchar(1), actobs text, "
                             "actlnk varchar(60), actcer varchar(255), actcre varchar(255))"));
    // A single reading of today's date fills actfec, actfef and actfte, so the default
    // championship's three dates always agree.
    const QDate hoy = QDate::currentDate();
    const QString vacio = QStringLiteral("");
    const QString si = QStringLiteral("Y");
    // Sixteen placeholders, bound in the column list's order. The name and actasi come from
    // Creacion's Generico, the other texts and the picture are empty, and actreg, acthab and
    // actvis are all Y.
    creacion.Insertar(QStringLiteral("INSERT INTO maeact (actnom, acttda, actdir, actfec, actlug, acttit, acttx1, "
                                     "acttx2, actasi, actpic, actreg, acthab, actvis, actobs, actfef, actfte) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {creacion.Generico(QStringLiteral("Torneonacional")), 1, 3, hoy, vacio, vacio, vacio, vacio,
                       creacion.Generico(QStringLiteral("Participante")), vacio, si, si, si, vacio, hoy, hoy});
}

} // namespace zeplar
