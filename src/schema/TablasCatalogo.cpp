/*
 * Creates catalogue tables and fills most of them with default rows. Each function passes
 * CrearTabla a CREATE TABLE text whose key column uses creacion.Autoincremento, then inserts rows
 * one at a time through creacion.Insertar, usually from a static table local to the function.
 * Translated names come from creacion.Generico and are cut with left() to their column's varchar
 * length. maecdc and maecdf are created empty. miembros gets one sample row unless the session is
 * importing members.
 */
#include "schema/TablasCatalogo.h"

#include "common/Consultas.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"

namespace zeplar {

void CrearTablaMaecat(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maecat"),
                        QStringLiteral("CREATE TABLE maecat (catcod smallint not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY,catnom varchar(50) NOT NULL,catini smallint NOT NULL,"
                                             "catfin smallint NOT NULL)"));
    // One category: a language key, a band suffix appended to its translation, and an inclusive
    // age range.
    struct Categoria {
        const char* clave;
        const char* banda;
        int inicio;
        int fin;
    };
    // The first band starts at 0 and the Seniors end at 99, whatever their names say.
    static const Categoria kCategorias[] = {
        {"Infantiles", " A 4 Y 5 AÑOS", 0, 5},       {"Infantiles", " B 6 Y 7 AÑOS", 6, 7},
        {"Infantiles", " C 8 Y 9 AÑOS ", 8, 9},      {"Infantiles", " D 10 Y 11 AÑOS", 10, 11},
        {"Infantiles", " E 12 Y 13 AÑOS", 12, 13},   {"Juveniles", " A 14 A 15 AÑOS", 14, 15},
        {"Juveniles", " B 16 A 17 AÑOS", 16, 17},    {"Adultos", " 18 A 35 AÑOS", 18, 35},
        {"Seniors", " A 36 A 50 AÑOS", 36, 99},      {"Veteranos", " A 50 EN ADELANTE", 51, 99},
    };
    for (const Categoria& c : kCategorias) {
        // For example, Generico("Adultos") + " 18 A 35 AÑOS" becomes catnom, cut to 50, with the
        // range 18 to 35. The suffixes contain "Ñ", so they are read with fromUtf8.
        const QString nombre = creacion.Generico(QLatin1String(c.clave)) + QString::fromUtf8(c.banda);
        creacion.Insertar(QStringLiteral("INSERT INTO maecat (catnom, catini, catfin) VALUES (?, ?, ?)"),
                          {nombre.left(50), c.inicio, c.fin});
    }
}

// Creates the table only. cdcpro defaults to 'N', cdcgrp and cdcsum are required, and
// cdcpe1/cdcpe2 hold weights as floats.
void CrearTablaMaecdc(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maecdc"),
                        QStringLiteral("CREATE TABLE maecdc (  cdccod int not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY,  cdcsex varchar(20),  cdcgr1 smallint,  cdcgr2 smallint,"
                                             "  cdced1 smallint,  cdced2 smallint,  cdcpe1 float,  cdcpe2 float,"
                                             "  cdcpro varchar(1) NOT NULL DEFAULT 'N',  cdcgrp smallint NOT NULL,"
                                             "  cdcsum smallint NOT NULL,  cdcnom varchar(100) DEFAULT NULL,"
                                             "  cdcorg smallInt)"));
}

// Has the same shape as maecdc without the two weight columns, and with an 80-character name.
void CrearTablaMaecdf(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maecdf"),
                        QStringLiteral("CREATE TABLE maecdf (  cdfcod int not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY,  cdfsex varchar(20),  cdfgr1 smallint,  cdfgr2 smallint,"
                                             "  cdfed1 smallint,  cdfed2 smallint,"
                                             "  cdfpro varchar(1) NOT NULL DEFAULT 'N',  cdfgrp smallint NOT NULL,"
                                             "  cdfsum smallint NOT NULL,  cdfnom varchar(80) DEFAULT NULL,"
                                             "  cdforg smallInt)"));
}

void CrearTablaMaegra(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maegra"),
                        QStringLiteral("CREATE TABLE maegra (gracod smallint NOT NULL,granom varchar(50),"
                                       "graabr varchar(5),gratit varchar(20),grareg smallint not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    // One grade: a language key for its name, an abbreviation and a title, both stored
    // untranslated. The title is empty below the dans.
    struct Grado {
        const char* clave;
        const char* abreviatura;
        const char* titulo;
    };
    // From the lowest coloured belt (10th gup) to the ninth dan.
    static const Grado kGrados[] = {
        {"Blanco", "10", ""},          {"BlancoPuntaAmarilla", "9", ""}, {"Amarillo", "8", ""},
        {"AmarilloPuntaVerde", "7", ""}, {"Verde", "6", ""},             {"VerdePuntaAzul", "5", ""},
        {"Azul", "4", ""},             {"AzulPuntaRoja", "3", ""},       {"Rojo", "2", ""},
        {"RojoPuntaNegra", "1", ""},   {"PrimerDan", "I", "SABON"},      {"SegundoDan", "II", "SABON"},
        {"TercerDan", "III", "SABON"}, {"CuartoDan", "IV", "SABONIN"},   {"QuintoDan", "V", "SABONIN"},
        {"SextoDan", "VI", "SABONIN"}, {"SeptimoDan", "VII", "SAJIONIM"}, {"OctavoDan", "VIII", "SAJIONIM"},
        {"NovenoDan", "IX", "SASONIM"},
    };
    // gracod is written explicitly as 1 to 19 in array order, since the pre-increment gives
    // "Blanco" 1 and "NovenoDan" 19. It is separate from the auto-increment key grareg.
    int codigo = 0;
    for (const Grado& g : kGrados)
        creacion.Insertar(QStringLiteral("INSERT INTO maegra (gracod, granom, graabr, gratit) VALUES (?, ?, ?, ?)"),
                          {++codigo, creacion.Generico(QLatin1String(g.clave)).left(50),
                           QLatin1String(g.abreviatura), QLatin1String(g.titulo)});
}

void CrearTablaMaejoy(Creacion& creacion)
{
    // joypic is NOT NULL, so every insert into this table must supply a picture text, even an
    // empty one.
    creacion.CrearTabla(QStringLiteral("maejoy"),
                        QStringLiteral("create table maejoy (joycod smallint, joynom varchar(50), joybas smallint, "
                                       "joybai smallint, joybad smallint, joybab smallint, joybrs smallint, "
                                       "joybri smallint, joybrd smallint, joybrb smallint, "
                                       "joypic varchar(255) NOT NULL, joyreg int not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    // A gamepad model: its product code, its name, eight button numbers in the order of the joyb*
    // columns, and a picture text.
    struct Modelo {
        int producto;
        const char* nombre;
        int botones[8]; // blue up, blue low, blue minus, blue clear, red up, red low, red minus, red clear
        const char* foto;
    };
    static const Modelo kModelos[] = {
        {0x3033, "Genius Wi", {6, 7, 2, 10, 4, 5, 1, 11}, "0"},
        {0x0268, "Genius Wix", {6, 7, 10, 1, 4, 5, 11, 0}, "0"},
        {0x0006, "SPEED", {8, 6, 2, 12, 7, 5, 4, 11}, ""},
        {0x3035, "GENIUS CA", {8, 8, 6, 3, 7, 7, 4, 1}, ""},
        {0x0523, "Noganet", {6, 8, 2, 3, 5, 7, 4, 1}, "0"},
    };
    for (const Modelo& m : kModelos) {
        // The values follow the insert's column order: code, name, eight buttons, picture, for
        // eleven placeholders.
        QVariantList valores{m.producto, QLatin1String(m.nombre)};
        for (int boton : m.botones)
            valores << boton;
        valores << QLatin1String(m.foto);
        creacion.Insertar(QStringLiteral("INSERT INTO maejoy (joycod, joynom, joybas, joybai, joybad, joybab, joybrs, "
                                         "joybri, joybrd, joybrb, joypic) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          valores);
    }
}

void CrearTablaMaemod(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maemod"),
                        QStringLiteral("create table maemod (modcod smallint not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY, modden varchar(30) NOT NULL, modrnd smallint NOT NULL, "
                                             "modminr smallint NOT NULL, modsegr smallint NOT NULL, "
                                             "modmind smallint NOT NULL, modsegd smallint NOT NULL, "
                                             "modmine smallint NOT NULL, modsege smallint NOT NULL, "
                                             "modoro varchar(1) NOT NULL, modkrf smallint NOT NULL, "
                                             "modminf smallint NOT NULL, modsegf smallint NOT NULL, "
                                             "modmdf smallint NOT NULL, modsdf smallint NOT NULL)"));
    // A mode: a language key, a round count, and round, descanso and desempate times, followed by
    // the final's round count, round time and descanso. Each time is a pair.
    struct Modalidad {
        const char* clave;
        int rounds;
        int round[2];
        int descanso[2];
        int desempate[2];
        int roundsFinal;
        int final_[2];
        int descansoFinal[2];
    };
    // Times as minutes and seconds.
    static const Modalidad kModalidades[] = {
        {"Danes", 1, {2, 0}, {0, 30}, {1, 0}, 2, {1, 30}, {0, 30}},
        {"GupsInfantiles", 1, {1, 0}, {0, 30}, {1, 0}, 1, {2, 0}, {0, 30}},
        {"GupsJuveniles", 1, {1, 30}, {0, 30}, {1, 0}, 1, {1, 0}, {0, 30}},
        {"GupsAdultos", 1, {2, 0}, {0, 30}, {1, 0}, 2, {1, 0}, {0, 30}},
    };
    // modden is the translated key cut to 30. modoro gets an empty non-null text to satisfy its
    // NOT NULL. For example, "Danes" stores 1 round of 2:00, descanso 0:30 and desempate 1:00,
    // then a final of 2 rounds of 1:30 with descanso 0:30.
    for (const Modalidad& m : kModalidades)
        creacion.Insertar(
            QStringLiteral("INSERT INTO maemod (modden, modrnd, modminr, modsegr, modmind, modsegd, modmine, modsege, "
                           "modoro, modkrf, modminf, modsegf, modmdf, modsdf) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {creacion.Generico(QLatin1String(m.clave)).left(30), m.rounds, m.round[0], m.round[1], m.descanso[0],
             m.descanso[1], m.desempate[0], m.desempate[1], QStringLiteral(""), m.roundsFinal, m.final_[0], m.final_[1],
             m.descansoFinal[0], m.descansoFinal[1]});
}

void CrearTablaMaesex(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maesex"),
                        QStringLiteral("create table maesex (sexcod int not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY, sexnom varchar(10), sexabr varchar(1))"));
    const QString insertar = QStringLiteral("INSERT INTO maesex (sexnom, sexabr) VALUES (?, ?)");
    // Names are translated and cut to 10; the abbreviations "M" and "F" are fixed.
    creacion.Insertar(insertar, {creacion.Generico(QStringLiteral("Masculino")).left(10), QStringLiteral("M")});
    creacion.Insertar(insertar, {creacion.Generico(QStringLiteral("Femenino")).left(10), QStringLiteral("F")});
}

void CrearTablaMaetdc(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maetdc"),
                        QStringLiteral("create table maetdc (tdccod int not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY, tdcnom varchar(20))"));
    // The order gives the codes the whole program relies on: 1 forms, 2 sparring.
    for (const QString& clave : ClavesTiposCompetencia())
        creacion.Insertar(QStringLiteral("INSERT INTO maetdc (tdcnom) VALUES (?)"),
                          {creacion.Generico(clave).left(20)});
}

void CrearTablaMiembros(Creacion& creacion)
{
    creacion.CrearTabla(
        QStringLiteral("miembros"),
        QStringLiteral("CREATE TABLE miembros (registro smallint not null ") + creacion.Autoincremento()
            + QStringLiteral(" PRIMARY KEY, apellido varchar(20), nombres varchar(30), nacimiento datetime, "
                             "sexo varchar(10), documento varchar(4), numero bigint, profesion varchar(50), "
                             "telefono varchar(50), movil varchar(50), graduacion smallInt, email varchar(50), "
                             "instructor smallInt, nacionalidad varchar(20), ecivil smallInt, domicilio varchar(50), "
                             "codigopostal varchar(8), localidad varchar(30), nombrepadre varchar(50), "
                             "ocupacionpadre varchar(50), telefono2 varchar(50), email2 varchar(50), "
                             "nombremadre varchar(50), ocupacionmadre varchar(50), telefono3 varchar(50), "
                             "email3 varchar(50), lugar smallInt, clase smallInt, matricula smallInt, "
                             "password varchar(20), nivel smallInt, estado varchar(1), escuela int, "
                             "registracion datetime, foto varchar(255))"));
    // During a member import the table is left empty, so only imported rows reach it.
    if (creacion.sesion().ImportandoMiembros)
        return;
    // The sample row sets only apellido and nombres, and the other columns take their default.
    creacion.Insertar(QStringLiteral("INSERT INTO miembros (apellido, nombres) VALUES (?, ?)"),
                      {QStringLiteral("GARCIA"), QStringLiteral("JUAN")});
}

} // namespace zeplar
