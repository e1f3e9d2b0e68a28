/*
 * Start-up and settings helpers for the current station, working on the database and the station's
 * config file. CargarParametrosEstacion makes sure maeparusu and the station's row exist, each
 * created in its own transaction, and only then loads the session's parameters and formats.
 * Menu-bar visibility is a user parameter under a fixed name. Automatic start is switched off in
 * both the config file and the config table.
 */
#include "app/EstacionPrincipal.h"

#include "app/ArchivoSetup.h"
#include "common/ArchivoIni.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "schema/CargaParametros.h"
#include "schema/Creacion.h"
#include "schema/Semillas.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QDir>

namespace zeplar {

namespace {

const QString kOcultarMenu = QStringLiteral("Ocultar menu");

} // namespace

void CargarParametrosEstacion(BaseDatos& base, const FuenteTextos& textos, Sesion& sesion)
{
    const QString tabla = QStringLiteral("maeparusu");
    Creacion creacion(base, textos, sesion);
    // A missing table only runs the table creation; the row check is reached only when the table
    // already exists.
    if (!ExisteTabla(base, tabla))
        creacion.EnUnaTransaccion([&] { CrearTablaMaeparusu(creacion); });
    else if (!ExisteRegistro(base, tabla, QStringLiteral("parcod"), sesion.UsuarioActual))
        creacion.EnUnaTransaccion([&] { CrearParametrosUsuario(creacion); });
    CargarParametrosUsuario(base, sesion);
    InicializarFormatos(sesion.parametros);
}

bool LeerBarraMenuVisible(BaseDatos& base, qint16 estacion)
{
    const QVariant valor = LeerParametroUsuario(base, estacion, kOcultarMenu, 1);
    // Only a numeric 0 hides the bar: a missing value reads as 1, and any non-numeric value keeps
    // the bar visible.
    return !(EsNumerico(valor) && ConvertirADoble(valor) == 0);
}

void GrabarBarraMenuVisible(BaseDatos& base, qint16 estacion, bool visible)
{
    GrabarParametroUsuario(base, estacion, kOcultarMenu, visible ? 1 : 0);
}

void QuitarInicioAutomatico(BaseDatos& base, qint16 estacion)
{
    base.Ejecutar(QStringLiteral("update config set inicio = 0 where codigo = ?"), {estacion});
}

void DesactivarInicioAutomatico(BaseDatos& base, qint16 estacion)
{
    // The config file is written before the table, so if the update throws the file already says
    // "0".
    GrabarIni(RutaConfig(estacion), QStringLiteral("configuracion"), QStringLiteral("iniciar automaticamente"),
              QStringLiteral("0"));
    QuitarInicioAutomatico(base, estacion);
}

QString RutaManual(const Sesion& sesion)
{
    // An empty data folder falls back to the program folder; separators are normalised before
    // "Manual.pdf" is joined.
    const QString carpeta = sesion.parametros.CarpetaDatos.isEmpty() ? CarpetaPrograma() : sesion.parametros.CarpetaDatos;
    return QDir(QDir::fromNativeSeparators(carpeta)).filePath(QStringLiteral("Manual.pdf"));
}

} // namespace zeplar
