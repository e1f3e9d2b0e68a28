#pragma once

namespace zeplar {

class Programa;

// The "/help" start: only the login window's maintenance menu, shown again after
// each command until it is closed without one. Nothing is read or connected
// before a command needs the database. Returns the program's exit code.
int MostrarSoloMantenimiento(Programa& programa);

} // namespace zeplar
