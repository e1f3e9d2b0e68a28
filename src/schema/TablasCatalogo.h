#pragma once

namespace zeplar {

class Creacion;

// The championship's vocabulary and its members. Each creator drops its table
// when it exists, creates it and inserts its default rows; the words of the
// rows come in the language of the moment.
void CrearTablaMaecat(Creacion& creacion); // age categories, 10 rows
void CrearTablaMaecdc(Creacion& creacion); // sparring categories, empty
void CrearTablaMaecdf(Creacion& creacion); // forms categories, empty
void CrearTablaMaegra(Creacion& creacion); // grades, 19 rows
void CrearTablaMaejoy(Creacion& creacion); // gamepad models, 5 rows
void CrearTablaMaemod(Creacion& creacion); // modalities, 4 rows
void CrearTablaMaesex(Creacion& creacion); // sexes, 2 rows
void CrearTablaMaetdc(Creacion& creacion); // competition types, 4 rows
// The members register with one sample member, or empty while the import
// re-creates it for a file (Sesion::ImportandoMiembros).
void CrearTablaMiembros(Creacion& creacion);

} // namespace zeplar
