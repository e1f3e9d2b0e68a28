/*
 * Seeds default rows for catalogue tables and for a station's parameter row. Fixed data come from
 * the static tables below, and texts that depend on the language come from creacion.Generico. Most
 * procedures first create their table through its creator in TablasCatalogo or TablasReserva, then
 * insert one row per entry through creacion.Insertar. CrearUsuarios and CrearParametrosUsuario
 * create no table and only insert, so their table must already exist. CrearJoysticks runs
 * CrearTablaMaejoy, which inserts its own five models, and then adds the five of kMandos.
 */
#include "schema/Semillas.h"

#include "common/AjustesPrograma.h"
#include "common/Carpetas.h"
#include "common/ProgramaGrabadora.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasReserva.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QSysInfo>

namespace zeplar {

namespace {

// One age group: the language key of its label, a suffix appended to the translated label, and an
// inclusive age range. For example, {"Infantiles", " 6 a 7 años", 6, 7} becomes
// Generico("Infantiles") + " 6 a 7 años", covering ages 6 to 7.
struct Edad {
    const char* etiqueta;
    const char* sufijo;
    int desde;
    int hasta;
};

// The suffixes contain "ñ", so CrearEdades reads them with fromUtf8. The open last band is stored
// with an upper bound of 99.
const Edad kEdades[] = {
    {"Infantiles", " hasta 5 años", 0, 5},    {"Infantiles", " 6 a 7 años", 6, 7},
    {"Infantiles", " 8 a 9 años", 8, 9},      {"Infantiles", " 10 a 11 años", 10, 11},
    {"Infantiles", " 12 a 13 años", 12, 13},  {"Juveniles", " 14 a 17 años", 14, 17},
    {"Adultos", " 18 a 34 años", 18, 34},     {"Seniors", " 35 años en adelante", 35, 99},
};

// One weight class: sex and category as stored, the display name, and a range in kg. Adjacent
// classes share a bound; for example, 55 ends MICRO and starts LIVIANOS.
struct Peso {
    const char* sexo;
    const char* categoria;
    const char* nombre; // trailing blanks belong to the name
    int desde;
    int hasta;
};

// Male seniors have three classes and every other sex and category pair has four, which makes 23
// rows. Open-ended classes are stored with an upper bound of 180.
const Peso kPesos[] = {
    {"MASCULINO", "JUVENILES", "MICRO Hasta 55 kg         ", 0, 55},
    {"MASCULINO", "JUVENILES", "LIVIANOS De 55 a 62 kg       ", 55, 62},
    {"MASCULINO", "JUVENILES", "MEDIANOS De 62 a 69 kg      ", 62, 69},
    {"MASCULINO", "JUVENILES", "PESADOS De 69 en adelante ", 69, 180},
    {"FEMENINO", "JUVENILES", "MICRO Hasta 55 kg         ", 0, 55},
    {"FEMENINO", "JUVENILES", "LIVIANOS De 55 a 62 kg       ", 55, 62},
    {"FEMENINO", "JUVENILES", "MEDIANOS De 62 a 69 kg      ", 62, 69},
    {"FEMENINO", "JUVENILES", "PESADOS De 69 en adelante ", 69, 180},
    {"MASCULINO", "ADULTOS", "LIVIANOS Hasta 63 kg         ", 0, 63},
    {"MASCULINO", "ADULTOS", "MEDIANOS De 63 a 70 kg       ", 63, 70},
    {"MASCULINO", "ADULTOS", "PESADOS De 70 a 77 kg      ", 70, 77},
    {"MASCULINO", "ADULTOS", "SUPERPESADOS De 77 kg en adelante", 77, 180},
    {"FEMENINO", "ADULTOS", "MICRO Hasta 55 kg         ", 0, 55},
    {"FEMENINO", "ADULTOS", "LIVIANOS De 55 a 62 kg       ", 55, 62},
    {"FEMENINO", "ADULTOS", "MEDIANOS De 62 a 69 kg      ", 62, 69},
    {"FEMENINO", "ADULTOS", "PESADOS De 69 en adelante ", 69, 180},
    {"MASCULINO", "SENIORS", "LIVIANOS Hasta 67 kg         ", 0, 67},
    {"MASCULINO", "SENIORS", "MEDIANOS De 67 a 77 kg       ", 67, 77},
    {"MASCULINO", "SENIORS", "PESADOS De 77 KG en adelante", 77, 180},
    {"FEMENINO", "SENIORS", "MICRO Hasta 55 kg         ", 0, 55},
    {"FEMENINO", "SENIORS", "LIVIANOS De 55 a 62 kg       ", 55, 62},
    {"FEMENINO", "SENIORS", "MEDIANOS De 62 a 69 kg      ", 62, 69},
    {"FEMENINO", "SENIORS", "PESADOS De 69 en adelante ", 69, 180},
};

// A gamepad model: its product code, its name, and one button number for each of the eight joyb*
// columns, in the order the comment lists.
struct Mando {
    int producto;
    const char* nombre;
    int botones[8]; // joybas, joybai, joybad, joybab, joybrs, joybri, joybrd, joybrb
};

const Mando kMandos[] = {
    {0x3033, "Genius Wi", {6, 7, 2, 10, 4, 5, 1, 11}},  {0x0268, "Genius Wix", {6, 7, 10, 1, 4, 5, 11, 0}},
    {0x0006, "Speed", {6, 4, 3, 10, 7, 5, 1, 11}},      {0x3035, "Genius Ca", {6, 6, 3, 0, 7, 7, 5, 2}},
    {0x0523, "Noganet", {6, 4, 3, 10, 7, 5, 1, 11}},
};

// Bound values of an empty text: a null QString would reach the engine as NULL.
const QString kVacio = QStringLiteral("");

// The columns of a station's parameter row, in the order they are written.
const char* const kColumnasParametros =
    "parcod, parden, parubi, parimg, partor, parfto, parare, parcdi, paradc, paralt, paranc, parmdc, parfdc, "
    "parmod, parcta, parpex, parcsd, partdm, parofj, parcpe, parmdp, parsdg, paragr, pardgr, parcdv, pardif, "
    "parsdf, parsde, parvim, parvfo, pared1, pared2, parpe1, parpe2, paral1, paral2, parnto, pardto, parlto, "
    "parldi, paravi, parpbx, parudp, paruda, parfil";

// Returns 45 values, one per column of kColumnasParametros and in the same order, so a column
// added to that list needs its value at the same position here. The station number appears twice,
// for parcod and parare, and partor gets the current year as text.
QVariantList ValoresParametros(Creacion& creacion)
{
    // The current user number is used as the station number.
    const qint16 estacion = creacion.sesion().UsuarioActual;
    const QString programa = CarpetaPrograma();
    const QDate hoy = QDate::currentDate();
    constexpr int kTeclaF12 = 123;
    constexpr int kTeclaF11 = 122;
    // Words longer than their column are cut to it.
    return {estacion,
            QSysInfo::machineHostName().trimmed().left(50),
            programa,
            programa + QStringLiteral("/Imagenes/Fondo_Sistema.jpg"),
            QString::number(hoy.year()),
            hoy,
            estacion,
            programa + QStringLiteral("/Logos/"),
            1, 280, 3000, 1.0, 8, 0,
            creacion.Generico(QStringLiteral("Regresiva")).left(10),
            1, 0, 1, 0,
            QStringLiteral("azul"),
            1,
            ProgramaGrabadoraSembrado(),
            kTeclaF12, kTeclaF11,
            QDir::homePath() + QStringLiteral("/Videos"),
            5,
            programa + QStringLiteral("/Sonidos/Bounce.wav"),
            programa + QStringLiteral("/Sonidos/bell.mp3"),
            kTeclaF12, kTeclaF11,
            0, 999, 0, 999, 0.0, 2.2,
            kVacio, kVacio, kVacio,
            10, 1, 0, 1, 3,
            QStringLiteral("nuevo")};
}

} // namespace

void CrearUsuarios(Creacion& creacion, const QString& administrador)
{
    const QString insercion = QStringLiteral("INSERT INTO maeusu (usunom, usukey, usupri) VALUES (?, ?, ?)");
    // The keys are read from the program settings and converted with toLongLong, so a setting that
    // is not a number is stored as 0.
    creacion.Insertar(insercion, {AjustesPrograma::Leer(QStringLiteral("Usuarios/NombreQV")),
                                  AjustesPrograma::Leer(QStringLiteral("Usuarios/ClaveQV")).toLongLong(), 1});
    creacion.Insertar(insercion, {administrador,
                                  AjustesPrograma::Leer(QStringLiteral("Usuarios/ClaveAdministrador")).toLongLong(), 1});
}

void CrearParametrosUsuario(Creacion& creacion)
{
    // A row of station 0 is taken over: the new row goes in only when there is
    // none, and then every row of station 0 is rewritten for this station.
    const QVariantList valores = ValoresParametros(creacion);
    // Both the "?" placeholders and the "column = ?" pairs come from the same column list split on
    // ", ". This lets the insert and the update bind the same value list in the same order.
    const QString columnas = QString::fromLatin1(kColumnasParametros);
    QStringList marcas;
    QStringList asignaciones;
    for (const QString& columna : columnas.split(QStringLiteral(", "))) {
        marcas << QStringLiteral("?");
        asignaciones << columna + QStringLiteral(" = ?");
    }
    // Selecting from a one-row derived table lets the NOT EXISTS guard decide whether exactly one
    // row goes in, or none when a row with parcod 0 already exists.
    creacion.Insertar(QStringLiteral("INSERT INTO maeparusu (%1) SELECT %2 FROM (SELECT 1 AS uno) fila "
                                     "WHERE NOT EXISTS (SELECT parcod FROM maeparusu WHERE parcod = 0)")
                          .arg(columnas, marcas.join(QStringLiteral(", "))),
                      valores);
    // This update rewrites any parcod 0 row with this station's values, including parcod itself.
    // After the insert has run, no parcod 0 row remains for a nonzero station, so the update
    // changes nothing.
    creacion.Insertar(QStringLiteral("UPDATE maeparusu SET %1 WHERE parcod = 0").arg(asignaciones.join(QStringLiteral(", "))),
                      valores);
}

void CrearCargos(Creacion& creacion)
{
    CrearTablaMaecar(creacion);
    // The first three roles are translated and the last three are fixed. trimmed() removes blanks
    // around the translated texts before they are stored.
    const QStringList cargos{creacion.Generico(QStringLiteral("juez")), creacion.Generico(QStringLiteral("Arbitro")),
                             creacion.Generico(QStringLiteral("Presidente")), QStringLiteral("JEFE DE AREA"),
                             QStringLiteral("DIRECTOR"), QStringLiteral("AUXILIAR")};
    for (const QString& cargo : cargos)
        creacion.Insertar(QStringLiteral("INSERT INTO maecar (carnom) VALUES (?)"), {cargo.trimmed()});
}

void CrearEdades(Creacion& creacion)
{
    // The names are built in kEdades order, so nombres[i] pairs with the range of kEdades[i] in
    // the loop below.
    QStringList nombres;
    for (const Edad& edad : kEdades)
        nombres << creacion.Generico(QString::fromUtf8(edad.etiqueta)) + QString::fromUtf8(edad.sufijo);
    CrearTablaMaeeda(creacion);
    for (qsizetype i = 0; i < nombres.size(); ++i)
        creacion.Insertar(QStringLiteral("INSERT INTO maeeda (edanom, edaini, edafin) VALUES (?, ?, ?)"),
                          {nombres[i], kEdades[i].desde, kEdades[i].hasta});
}

void CrearColores(Creacion& creacion)
{
    CrearTablaMaeequ(creacion);
    // Inserts the six fixed colour names, one row each, in this order.
    for (const char* color : {"ROJO", "AZUL", "BLANCO", "NEGRO", "VERDE", "AMARILLO"})
        creacion.Insertar(QStringLiteral("INSERT INTO maeequ (equnom) VALUES (?)"), {QString::fromLatin1(color)});
}

void CrearPesos(Creacion& creacion)
{
    CrearTablaMaepes(creacion);
    // Inserts one row per kPesos entry, keeping the blanks in each name as they are.
    for (const Peso& peso : kPesos)
        creacion.Insertar(
            QStringLiteral("INSERT INTO maepes (pessex, pescat, pesnom, pesini, pesfin) VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(peso.sexo), QString::fromLatin1(peso.categoria), QString::fromLatin1(peso.nombre),
             peso.desde, peso.hasta});
}

void CrearTiposTorneo(Creacion& creacion)
{
    CrearTablaMaetto(creacion);
    // Inserts the two types in this order, one row each.
    for (const char* tipo : {"INFANTILES", "CADETES Y ADULTOS"})
        creacion.Insertar(QStringLiteral("INSERT INTO maetto (ttonom) VALUES (?)"), {QString::fromLatin1(tipo)});
}

void CrearJoysticks(Creacion& creacion)
{
    CrearTablaMaejoy(creacion);
    for (const Mando& mando : kMandos) {
        QVariantList valores{mando.producto, QString::fromLatin1(mando.nombre)};
        for (int boton : mando.botones)
            valores << boton;
        // joypic is declared NOT NULL by CrearTablaMaejoy, so an empty but non-null text is bound
        // instead of NULL.
        valores << kVacio;
        // The eleven values are bound in order: code, name, eight buttons, picture.
        creacion.Insertar(QStringLiteral("INSERT INTO maejoy (joycod, joynom, joybas, joybai, joybad, joybab, joybrs, "
                                         "joybri, joybrd, joybrb, joypic) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          valores);
    }
}

} // namespace zeplar
