#pragma once

#include "schema/ArchivoImportacion.h"

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// The import window's name: the section of its texts and the start of the keys
// under which a station remembers its choices.
inline constexpr char kVentanaImportacion[] = "frmllaimp";

// What a station remembers of its imports, in movtemp: the table chosen last
// (registrations when none) and, per table, the file chosen last for it (empty
// when none). A file is kept under the table's list text, so each language keeps
// its own files. The four throw ErrorBase.
TablaImportada LeerUltimaTabla(BaseDatos& base, qint16 estacion);
void GrabarUltimaTabla(BaseDatos& base, qint16 estacion, TablaImportada tabla);
QString LeerArchivoRecordado(BaseDatos& base, qint16 estacion, const QString& textoTabla);
void GrabarArchivoRecordado(BaseDatos& base, qint16 estacion, const QString& textoTabla, const QString& ruta);

// The folder of the file chosen last for a kind of import, kept in
// Importacion.ini in the program folder (section "Importacion") under the
// kind's key; empty when none. Both throw ErrorArchivo when the settings file
// cannot be read or written.
QString LeerCarpetaArchivos(const QString& clave);
void GrabarCarpetaArchivos(const QString& clave, const QString& archivo);
// The same for the table import, under the text Generic/"Inscriptos".
QString LeerCarpetaImportacion(const FuenteTextos& textos);
void GrabarCarpetaImportacion(const FuenteTextos& textos, const QString& archivo);

// The path up to and including its last "\" or "/"; empty when it has none.
QString CarpetaDeRuta(const QString& ruta);

} // namespace zeplar
