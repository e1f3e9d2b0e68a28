/*
 * Remembers a station's import choices in two stores. The last table and the last file per table
 * go through the database's user parameters, under keys that start with the import window's name.
 * The last folder per kind of import goes to an ini file in the program folder.
 */
#include "schema/RecuerdosImportacion.h"

#include "common/ArchivoIni.h"
#include "common/Carpetas.h"
#include "common/ParametrosUsuario.h"
#include "common/Textos.h"

#include <algorithm>

namespace zeplar {

namespace {

const QString kSeccion = QStringLiteral("Importacion");

// Joins the window name, a space and the rest. For example, Clave("Ultima tabla") gives the window
// name followed by " Ultima tabla".
QString Clave(const char* resto)
{
    return QLatin1String(kVentanaImportacion) + QLatin1Char(' ') + QLatin1String(resto);
}

// The folder key is the translated "Generic" text for the registrations table's key. An empty
// translation falls back to the untranslated key, so the ini entry never gets an empty name.
QString ClaveCarpeta(const FuenteTextos& textos)
{
    const QString clave = textos.TraerTexto(QStringLiteral("Generic"), ClaveTablaImportada(TablaImportada::Inscriptos));
    return clave.isEmpty() ? ClaveTablaImportada(TablaImportada::Inscriptos) : clave;
}

} // namespace

TablaImportada LeerUltimaTabla(BaseDatos& base, qint16 estacion)
{
    const QVariant valor = LeerParametroUsuario(base, estacion, Clave("Ultima tabla"), 0);
    bool numero = false;
    // Surrounding blanks are trimmed first, so " 2" reads as 2.
    const int tabla = valor.toString().trimmed().toInt(&numero);
    // A non-number, or a number outside 0 to kTablasImportadas - 1, maps to table 0.
    return TablaDeNumero(numero && tabla >= 0 && tabla < kTablasImportadas ? qint16(tabla) : 0);
}

void GrabarUltimaTabla(BaseDatos& base, qint16 estacion, TablaImportada tabla)
{
    GrabarParametroUsuario(base, estacion, Clave("Ultima tabla"), int(tabla));
}

QString LeerArchivoRecordado(BaseDatos& base, qint16 estacion, const QString& textoTabla)
{
    return LeerParametroUsuario(base, estacion, Clave("Ultima excel ") + textoTabla, QString()).toString();
}

void GrabarArchivoRecordado(BaseDatos& base, qint16 estacion, const QString& textoTabla, const QString& ruta)
{
    GrabarParametroUsuario(base, estacion, Clave("Ultima excel ") + textoTabla, ruta);
}

QString LeerCarpetaArchivos(const QString& clave)
{
    const QString carpeta = LeerIni(RutaPrograma(QStringLiteral("Importacion.ini")), kSeccion, clave);
    // A stored "0" reads as no folder.
    return carpeta == QLatin1String("0") ? QString() : carpeta;
}

void GrabarCarpetaArchivos(const QString& clave, const QString& archivo)
{
    GrabarIni(RutaPrograma(QStringLiteral("Importacion.ini")), kSeccion, clave, CarpetaDeRuta(archivo));
}

QString LeerCarpetaImportacion(const FuenteTextos& textos)
{
    return LeerCarpetaArchivos(ClaveCarpeta(textos));
}

void GrabarCarpetaImportacion(const FuenteTextos& textos, const QString& archivo)
{
    GrabarCarpetaArchivos(ClaveCarpeta(textos), archivo);
}

QString CarpetaDeRuta(const QString& ruta)
{
    // lastIndexOf gives -1 for a missing separator, so the later of the two separators wins. For
    // example, "C:\datos/a.xlsx" gives "C:\datos/", and a path with neither separator gives an
    // empty result.
    const qsizetype ultima = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
    return ultima < 0 ? QString() : ruta.left(ultima + 1);
}

} // namespace zeplar
