#pragma once

#include <QtCore/QString>

namespace zeplar {

struct EntornoVentanas;

// Starts the program a setting names, detached: the command's first word is the
// program (a path or a name found on the PATH), the rest its arguments, split as
// a shell splits words but never run through one. False when the command is
// empty, names no executable file, or does not start.
bool EjecutarComando(const QString& comando);
// Runs the command a setting of Zeplar.ini names ("Comandos/Joysticks", ...),
// as EjecutarComando does.
bool EjecutarComandoAjuste(const QString& clave);

// Opens a web address (with its scheme, "https://..."), or an existing file,
// with the desktop's program for it.
// False for an empty address or a missing file.
bool AbrirDireccion(const QString& direccion);

// What the operator's commands do: the command of the setting, or a file the
// program ships (the manual, the gamepads' sheet). What cannot be done is
// said in one message that names what is missing: the program and the setting
// that names it, or the file (also a file no program of the desktop opens).
bool EjecutarComandoAjuste(const QString& clave, const EntornoVentanas& entorno);
bool AbrirArchivoPrograma(const QString& archivo, const EntornoVentanas& entorno);

} // namespace zeplar
