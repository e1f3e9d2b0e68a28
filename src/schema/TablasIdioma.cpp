#include "schema/TablasIdioma.h"

#include "schema/Creacion.h"

namespace zeplar {

namespace {

// The six fields of a language file line come first, in their order, and the key last.
void CrearTablaTextos(Creacion& creacion, const QString& nombre)
{
    creacion.CrearTabla(nombre, QStringLiteral("create table ") + nombre +
                                    QStringLiteral(" (formulario varchar(30), etiqueta varchar(30), sp varchar(80), "
                                                   "en varchar(80), pt varchar(80), nd varchar(80), "
                                                   "registro smallInt not null ") +
                                    creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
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
    creacion.CrearTabla(QStringLiteral("fallos"),
                        QStringLiteral("create table fallos (operacion varchar(20), juez varchar(50), area smallInt, "
                                       "round smallInt, color smallInt, puntos real, registro smallInt not null ") +
                            creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
    CrearIndiceFallos(creacion);
}

void CrearIndiceFallos(Creacion& creacion)
{
    creacion.CrearIndice(QStringLiteral("fallos"), QLatin1String(kIndiceFallos), QStringLiteral("area, registro"));
}

} // namespace zeplar
