/*
 * Creates the station tables movtemp, config, maefrm and maegrd, each with a statement ending in
 * an auto-increment primary key whose clause comes from Creacion::Autoincremento. Two creators do
 * more after the table exists: movtemp gets its index on station and key, and config gets its
 * login row from CrearConfiguracion. The index and the row are separate functions, so each can
 * also be applied to a table that already exists.
 */
#include "schema/TablasEstacion.h"

#include "common/AjustesPrograma.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"

namespace zeplar {

void CrearTablaMovtemp(Creacion& creacion)
{
    // tmpreg is a bigint key, while the other tables in this file use smallint or bigint for
    // theirs.
    creacion.CrearTabla(QStringLiteral("movtemp"),
                        QStringLiteral("create table movtemp (tmpkey varchar(50), tmpdet varchar(255), "
                                       "tmpusr smallint, tmpreg bigint not null ") +
                            creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    CrearIndiceMovtemp(creacion);
}

void CrearIndiceMovtemp(Creacion& creacion)
{
    // Puts the station number first, then the key, in the same order as the lookups by station and
    // key.
    creacion.CrearIndice(QStringLiteral("movtemp"), QLatin1String(kIndiceMovtemp), QStringLiteral("tmpusr, tmpkey"));
}

void CrearTablaConfig(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("config"),
                        QStringLiteral("create table config (codigo smallInt, empresa varchar(50), "
                                       "usuario varchar(50), clave bigint, inicio smallInt, recuerda smallInt, "
                                       "toolbar smallInt, registro smallInt not null ") +
                            creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    // The row is inserted only after the table has been created, so the new table holds exactly
    // this one row.
    CrearConfiguracion(creacion);
}

void CrearTablaMaefrm(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maefrm"),
                        QStringLiteral("create table maefrm (usuario smallint, formulario varchar(50), alto bigint, "
                                       "ancho bigint, arriba bigint, izquierda bigint, registro bigint not null ") +
                            creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

void CrearTablaMaegrd(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("maegrd"),
                        QStringLiteral("create table maegrd (usuario smallint, formulario varchar(50), "
                                       "columna varchar(50), ancho bigint, registro bigint not null ") +
                            creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

void CrearConfiguracion(Creacion& creacion)
{
    const Sesion& sesion = creacion.sesion();
    // codigo is the current station number and empresa the session's institution name. usuario is
    // the administrator's name in the current language. clave is read from the program settings as
    // a 64-bit number; toLongLong gives 0 when the text is not a number. inicio is 0, recuerda 1
    // and toolbar 0.
    creacion.Insertar(QStringLiteral("insert into config (codigo, empresa, usuario, clave, inicio, recuerda, toolbar) "
                                     "values (?, ?, ?, ?, ?, ?, ?)"),
                      {sesion.UsuarioActual, sesion.NombreEmpresa, creacion.Generico(QStringLiteral("Administrador")),
                       AjustesPrograma::Leer(QStringLiteral("Usuarios/ClaveConfiguracion")).toLongLong(), 0, 1, 0});
}

} // namespace zeplar
