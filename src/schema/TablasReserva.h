#pragma once

namespace zeplar {

class Creacion;

// The tables of the web application the judges' phones go through, with the
// default user, its group and the group's rights.
void CrearTablaSecUsers(Creacion& creacion);
void CrearTablaSecUsersGroups(Creacion& creacion);
void CrearTablaSecLogged(Creacion& creacion);
void CrearTablaSecGroupsApps(Creacion& creacion);

// Tables that complete the data model; all are created empty. The seed
// procedures fill roles, age groups, colours, weights and tournament types.
void CrearTablaCentros(Creacion& creacion);
void CrearTablaMaeaut(Creacion& creacion);
void CrearTablaMaecar(Creacion& creacion);
void CrearTablaMaecla(Creacion& creacion);
void CrearTablaMaeeda(Creacion& creacion);
void CrearTablaMaeequ(Creacion& creacion);
void CrearTablaMaeesc(Creacion& creacion);
void CrearTablaMaeniv(Creacion& creacion);
void CrearTablaMaepes(Creacion& creacion);
void CrearTablaMaetso(Creacion& creacion);
void CrearTablaMaetto(Creacion& creacion);
void CrearTablaMaeuni(Creacion& creacion);
void CrearTablaMovexa(Creacion& creacion);
void CrearTablaMovmll(Creacion& creacion);

} // namespace zeplar
