#pragma once

#include <QtCore/QString>

namespace zeplar {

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

} // namespace zeplar
