/*
 * Creates the tables of station parameters, institutions and users, then fills each with its
 * default rows. maeparusu gets its rows from CrearParametrosUsuario, and maeusu gets its users
 * from CrearUsuarios with the administrator name chosen here. maeemp gets one institution row
 * built from the station's Setup file and the program settings. Texts bound into these rows are
 * cut with left() to their column widths where that is done explicitly.
 */
#include "schema/TablasEstacionUsuarios.h"

#include "common/AjustesPrograma.h"
#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/Semillas.h"

namespace zeplar {

namespace {

// The client the station was set up for: key "Cliente" of section
// "Configuracion" in the station's Setup.NNN; "0" when the file or the key is
// missing, and also when the file cannot be read.
QString NombreCliente(const Sesion& sesion)
{
    // The station number is padded to three digits: station 7 gives "Setup.007" and station 12
    // gives "Setup.012". A number of four digits or more is kept whole, so 1234 gives
    // "Setup.1234".
    const QString ruta = RutaPrograma(QStringLiteral("Setup.%1").arg(sesion.UsuarioActual, 3, 10, QLatin1Char('0')));
    // Only an ErrorArchivo is turned into "0"; any other exception passes on to the caller of the
    // creator.
    try {
        return LeerIni(ruta, QStringLiteral("Configuracion"), QStringLiteral("Cliente"));
    } catch (const ErrorArchivo&) {
        return QStringLiteral("0");
    }
}

} // namespace

void CrearTablaMaeparusu(Creacion& creacion)
{
    // One statement with parreg as the key in last place. The rows come afterwards, because the
    // table has to exist before they are inserted.
    creacion.CrearTabla(
        QStringLiteral("maeparusu"),
        QStringLiteral("create table maeparusu (parcod smallInt, parden varchar(50), parubi varchar(255), "
                       "parimg varchar(255), partor varchar(5), parfto datetime, parare smallInt, "
                       "parcdi varchar(255), paradc smallInt, paralt smallInt, paranc smallInt, parmdc float, "
                       "parfdc smallint, parmod smallint, parcta varchar(10), parpex smallint, parcsd smallint, "
                       "partdm smallint, parofj smallInt, parcpe varchar(10), parmdp smallInt, parsdg varchar(255), "
                       "paragr smallInt, pardgr smallInt, parcdv varchar(255), pardif smallInt, parsdf varchar(255), "
                       "parsde varchar(255), parvim smallInt, parvfo smallInt, pared1 smallInt, pared2 smallInt, "
                       "parpe1 smallInt, parpe2 smallInt, paral1 float, paral2 float, parnto varchar(60), "
                       "pardto varchar(60), parlto varchar(60), parldi smallInt, paravi smallInt, parpbx smallInt, "
                       "parudp smallInt, paruda smallInt, parfil varchar(30), parreg int not null ")
            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    // Called right after the table is created, so maeparusu holds the rows CrearParametrosUsuario
    // inserts.
    CrearParametrosUsuario(creacion);
}

void CrearTablaMaeemp(Creacion& creacion)
{
    // empcod is the key and comes first. The insert below fills every NOT NULL column: empty
    // strings for the picture and e-mail, the client name cut to 50 characters for empnom, the
    // settings password, the administrator name cut to 20 characters for empusr, and empest "Y".
    creacion.CrearTabla(QStringLiteral("maeemp"),
                        QStringLiteral("CREATE TABLE maeemp (empcod smallint not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY,empnom varchar(50),emppic varchar(255),"
                                             "emptor smallint NOT NULL,empeml varchar(40) NOT NULL,"
                                             "emppas varchar(20) NOT NULL,empusr varchar(20) NOT NULL,"
                                             "empest varchar(1) NOT NULL)"));
    // The institution that runs the station, tournament 1 of the default tournaments.
    creacion.Insertar(QStringLiteral("INSERT INTO maeemp (empnom, emppic, emptor, empeml, emppas, empusr, empest) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {NombreCliente(creacion.sesion()).left(50), QStringLiteral(""), 1, QStringLiteral(""),
                       AjustesPrograma::Leer(QStringLiteral("Usuarios/ClaveInstitucion")),
                       creacion.Generico(QStringLiteral("Administrador")).left(20), QStringLiteral("Y")});
}

void CrearTablaMaeusu(Creacion& creacion)
{
    // Passing an empty name makes the administrator take its name in the current language.
    CrearTablaMaeusuConAdministrador(creacion, QString());
}

void CrearTablaMaeusuConAdministrador(Creacion& creacion, const QString& administrador)
{
    // usureg is the key in last place; the users are inserted only after the table exists.
    creacion.CrearTabla(QStringLiteral("maeusu"),
                        QStringLiteral("create table maeusu (usunom varchar(50), usukey bigint, usupri smallint, "
                                       "usureg smallint not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    // A name that is given is cut to its first 50 characters to fit usunom; a 60-character name
    // keeps 50. An empty name falls back to the generic "Administrador" text.
    CrearUsuarios(creacion, administrador.isEmpty() ? creacion.Generico(QStringLiteral("Administrador"))
                                                    : administrador.left(50));
}

} // namespace zeplar
