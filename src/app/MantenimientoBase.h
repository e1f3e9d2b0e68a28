#pragma once

namespace zeplar {

class Creacion;
class Programa;

// The maintenance commands of the login window's hidden menu, on the station's
// database. Where no connection is open (the "/help" mode) they first open the
// one the station's settings name (written with their defaults when missing).
// Failures are told to the operator.
class MantenimientoBase {
public:
    MantenimientoBase(Programa& programa, Creacion& creacion) : programa_(programa), creacion_(creacion) {}

    // "Inicializar Parámetos y Áreas": after a Yes, the users, the last logins,
    // the station parameters and the areas start again from their default rows,
    // those of every station. True when done.
    bool InicializarParametrosYAreas();
    // "Chequear Tablas": the next login checks every table. False, after the
    // database's message, when that cannot be stored.
    bool ChequearTablasAlIngresar();
    // "Inicializar Todos los Datos": after a Yes, the database is dropped and
    // made anew with the tables needed to log in; the next login creates the
    // rest. True when done.
    bool InicializarTodosLosDatos();

private:
    bool Preguntar(const char* clave);
    bool Conectada();
    void BorrarBase();

    Programa& programa_;
    Creacion& creacion_;
};

} // namespace zeplar
