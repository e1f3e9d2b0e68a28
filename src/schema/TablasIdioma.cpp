/*
 * Creates the two language text tables and the judge-input journal. formularios and mensajes share
 * one column layout through CrearTablaTextos, which differs only by table name. The journal is
 * made by CrearTablaFallosComo under any name, and each time with the index named kIndiceFallos on
 * area and registro. CrearIndiceFallos adds that same index to a fallos table that already exists.
 */
#include "schema/TablasIdioma.h"

#include "schema/Creacion.h"

namespace zeplar {

namespace {

// The six fields of a language file line come first, in their order, and the key last.
void CrearTablaTextos(Creacion& creacion, const QString& nombre)
{
    // The name is used both as the table's name for CrearTabla and inside the statement, so one
    // layout serves both text tables.
    creacion.CrearTabla(nombre, QStringLiteral("create table ") + nombre +
                                    QStringLiteral(" (formulario varchar(30), etiqueta varchar(30), sp varchar(80), "
                                                   "en varchar(80), pt varchar(80), nd varchar(80), "
                                                   "registro smallInt not null ") +
                                    creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

void IndiceFallos(Creacion& creacion, const QString& tabla)
{
    // The index name is the same whatever the table. A journal created under another name
    // therefore carries the name fallos's index has.
    creacion.CrearIndice(tabla, QLatin1String(kIndiceFallos), QStringLiteral("area, registro"));
}

} // namespace

void CrearTablaFormularios(Creacion& creacion)
{
    CrearTablaTextos(creacion, QStringLiteral("formularios"));
}

void CrearTablaMensajes(Creacion& creacion)
{
    CrearTablaTextos(creacion, QStringLiteral("mensajes"));
}

void CrearTablaFallos(Creacion& creacion)
{
    CrearTablaFallosComo(creacion, QStringLiteral("fallos"));
}

void CrearTablaFallosComo(Creacion& creacion, const QString& nombre)
{
    creacion.CrearTabla(nombre, QStringLiteral("create table ") + nombre +
                                    QStringLiteral(" (operacion varchar(20), juez varchar(50), area smallInt, "
                                                   "round smallInt, color smallInt, puntos real, "
                                                   "registro smallInt not null ") +
                                    creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    // The index is added only after the table exists, because it needs the table.
    IndiceFallos(creacion, nombre);
}

void CrearIndiceFallos(Creacion& creacion)
{
    // Applies the index to a fallos table that already exists, without creating the table again.
    IndiceFallos(creacion, QStringLiteral("fallos"));
}

} // namespace zeplar
