#pragma once

#include <QtCore/QString>

namespace zeplar {

// The small settings files next to the program (Setup.NNN, Config.NNN,
// Conexion.ini, Forms.ini, Importacion.ini): "[section]" headers and "key=value"
// lines ended by CR LF. A section runs to the next header, a line that starts
// with "[" and holds no "="; a "[" inside a value hides nothing. Section names and keys compare without regard to case;
// values keep theirs. A missing file is created empty. Files are written in
// UTF-8 and read in UTF-8 or, failing that, Windows-1252. Both routines throw
// ErrorArchivo (ArchivoTexto.h) when the file cannot be created, read or written.

// The value of the key in the section, "0" when the section or the key is missing.
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave);

// Sets the key in the section: the key's line is replaced where it stands, a new
// key becomes the first line of its section and a new section goes at the end
// after a blank line. Runs of blank lines shrink to one, the file starts with no
// blank line and ends with one line break.
void GrabarIni(const QString& ruta, const QString& seccion, const QString& clave, const QString& valor);

// True for the files that hold a database password (Setup.NNN, Conexion.ini):
// these are created, and kept, readable and writable by their owner only.
bool ArchivoConClaves(const QString& ruta);

} // namespace zeplar
