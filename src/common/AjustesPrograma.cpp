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
    {"Direcciones/VideoTutorial", ""},
    {"Direcciones/SitioWeb", ""},
    {"ServidorLocal/Programa", ""},
    {"Moviles/Usuario", "root"},
    {"Moviles/Clave", ""},
    {"Moviles/BaseDeDatos", "torneo"},
};

const char* Predeterminado(const QString& clave)
{
    for (const auto& [nombre, valor] : kPredeterminados)
        if (clave == QLatin1String(nombre))
            return valor;
    return "";
}

} // namespace

QString AjustesPrograma::Ruta()
{
    return RutaPrograma(QStringLiteral("Zeplar.ini"));
}

void AjustesPrograma::AsegurarArchivo()
{
    if (QFile::exists(Ruta()))
        return;
    {
        QSettings ajustes(Ruta(), QSettings::IniFormat);
        for (const auto& [nombre, valor] : kPredeterminados)
            ajustes.setValue(QLatin1String(nombre), QString::fromUtf8(valor));
    }
    QFile::setPermissions(Ruta(), QFile::ReadOwner | QFile::WriteOwner);
}

QString AjustesPrograma::Leer(const QString& clave)
{
    AsegurarArchivo();
    QSettings ajustes(Ruta(), QSettings::IniFormat);
    return ajustes.value(clave, QString::fromUtf8(Predeterminado(clave))).toString();
}

} // namespace zeplar
