/*
 * Reads the program's own INI settings, falling back to a built-in table of defaults. Leer first
 * calls AsegurarArchivo, which either closes an existing file to group and others or creates a new
 * owner-only file holding the whole table as INI text built by TextoPredeterminado. Leer then
 * reads the key through QSettings and passes the table's value as the fallback. Because one table
 * feeds both the file written and the fallback, a key missing from an older file still reads as
 * its built-in value.
 */
#include "common/AjustesPrograma.h"

#include "common/Carpetas.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>

#include <utility>

namespace zeplar {

namespace {

// Every key the program reads, with the value it has always had.
const std::pair<const char*, const char*> kPredeterminados[] = {
    {"Usuarios/NombreQV", "QV"},
    {"Usuarios/ClaveQV", "4069"},
    {"Usuarios/ClaveAdministrador", "7350"},
    {"Usuarios/ClaveConfiguracion", "7350"},
    {"Usuarios/ClaveInstitucion", "7350"},
    {"Usuarios/ClaveWeb", "7350"},
    {"Usuarios/CodigoSuperUsuario", "2916"},
    {"SqlServer/Controlador", "FreeTDS"},
    {"SqlServer/Usuario2000", "sa"},
    {"SqlServer/Clave2000", ""},
    {"SqlServer/UsuarioLocal", "sa"},
    {"SqlServer/ClaveLocal", "4069"},
    {"Presets/MySqlRemotoServidor", ""},
    {"Presets/MySqlRemotoUsuario", ""},
    {"Presets/MySqlRemotoClave", ""},
    {"Presets/MySqlRemotoBase", ""},
    {"Presets/SqlServerRemotoServidor", ""},
    {"Presets/SqlServerRemotoUsuario", ""},
    {"Presets/SqlServerRemotoClave", ""},
    {"Presets/SqlServerRemotoBase", ""},
    {"Presets/SqlServerRemotoHost", ""},
    {"Comandos/Impresoras", "system-config-printer"},
    {"Comandos/Bluetooth", "blueman-manager"},
    {"Comandos/Joysticks", "jstest-gtk"},
    {"Comandos/InformacionSistema", "hardinfo"},
    {"Direcciones/VideoTutorial", ""},
    {"Direcciones/SitioWeb", ""},
    {"ServidorLocal/Programa", ""},
    {"Moviles/Usuario", "root"},
    {"Moviles/Clave", ""},
    {"Moviles/BaseDeDatos", "torneo"},
};

// A linear search of the table; the comparison is case-sensitive and the first match wins. A key
// not in the table gives an empty string, so Leer then returns an empty QString.
const char* Predeterminado(const QString& clave)
{
    for (const auto& [nombre, valor] : kPredeterminados)
        if (clave == QLatin1String(nombre))
            return valor;
    return "";
}

// The defaults as an INI text, one section per group in the order above.
QByteArray TextoPredeterminado()
{
    // A section header is written only when the group before the "/" changes, so each group's keys
    // must stay together in the table; a group split by another would come out as two sections of
    // the same name.
    QByteArray texto;
    QByteArray seccion;
    for (const auto& [nombre, valor] : kPredeterminados) {
        const QByteArray clave(nombre);
        // For "Comandos/Impresoras", barra is 8: the section is "Comandos" and the line written is
        // "Impresoras=" followed by its value.
        const qsizetype barra = clave.indexOf('/');
        if (clave.left(barra) != seccion) {
            seccion = clave.left(barra);
            // Only the first header has no "\n" before it; the others get one, which leaves a
            // blank line after the previous section.
            texto += (texto.isEmpty() ? "[" : "\n[") + seccion + "]\n";
        }
        texto += clave.mid(barra + 1) + '=' + valor + '\n';
    }
    return texto;
}

} // namespace

QString AjustesPrograma::Ruta()
{
    return RutaPrograma(QStringLiteral("Zeplar.ini"));
}

void AjustesPrograma::AsegurarArchivo()
{
    constexpr QFile::Permissions kSoloDueno = QFile::ReadOwner | QFile::WriteOwner;
    QFile archivo(Ruta());
    if (archivo.exists()) {
        // A file left readable by others (by an older version, or by hand) is
        // closed to them again: it holds keys.
        constexpr QFile::Permissions kOtros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Any group or other bit sends the file back to owner read and write. An existing file is
        // never rewritten, so keys it lacks are not added; Leer's fallback covers them.
        if (archivo.permissions() & kOtros)
            archivo.setPermissions(kSoloDueno);
        return;
    }
    // Created private: never readable by others, not even for a moment.
    if (archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly, kSoloDueno))
        archivo.write(TextoPredeterminado());
}

// Each call checks the file again and opens a new QSettings on it. If the file could not be
// created, nothing is found and the built-in default is returned.
QString AjustesPrograma::Leer(const QString& clave)
{
    AsegurarArchivo();
    QSettings ajustes(Ruta(), QSettings::IniFormat);
    // A key present in the file with an empty value returns empty, not the default.
    return ajustes.value(clave, QString::fromUtf8(Predeterminado(clave))).toString();
}

} // namespace zeplar
