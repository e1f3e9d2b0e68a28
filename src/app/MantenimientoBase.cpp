/*
 * Carries out the login window's maintenance commands on the station's database. Each command
 * first makes sure of a connection through Conectada, which reuses the open one or opens the one
 * the station's setup file names. The destructive commands ask first through Preguntar. Tables are
 * made through Creacion, one transaction per table; database failures are shown through the
 * connection's own warning, and file failures with their path.
 */
#include "app/MantenimientoBase.h"

#include "app/ArchivoSetup.h"
#include "app/InicioSesion.h"
#include "app/Programa.h"
#include "common/ArchivoTexto.h"
#include "common/ParametrosUsuario.h"
#include "schema/CargaIdioma.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QFile>

#include <string_view>

namespace zeplar {

namespace {

const QString kSeccionAvisos = QStringLiteral("Aviso");

} // namespace

// Yes/No with No as the default button, so only an explicit Yes goes on.
bool MantenimientoBase::Preguntar(const char* clave)
{
    return programa_.mensajero().Mostrar(programa_.textos().TraerTexto(kSeccionAvisos, QLatin1String(clave)),
                                         programa_.sesion().TituloMensajes, Botones::SiNo,
                                         Icono::Critico, Respuesta::No) == Respuesta::Si;
}

bool MantenimientoBase::Conectada()
{
    // An open connection is used as it is; only otherwise is the setup file read.
    BaseDatos& base = programa_.base();
    if (base.BaseConectada() && base.conexion().isOpen())
        return true;
    DatosConexion datos;
    try {
        // A file error while preparing or reading the setup is shown with the file's path and
        // detail, and the command stops.
        PrepararSetup(programa_.sesion().UsuarioActual, programa_.mensajero(), programa_.textos(),
                      programa_.sesion().TituloMensajes);
        datos = LeerSetup(programa_.sesion().UsuarioActual).conexion;
    } catch (const ErrorArchivo& error) {
        programa_.mensajero().Mostrar(error.ruta() + QStringLiteral("\n") + error.detalle(),
                                      programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Critico);
        return false;
    }
    // For engines that keep the database in a file, the name from the setup becomes that file's
    // path before connecting.
    if (MotorEnArchivo(datos.motor))
        datos.baseDeDatos = ArchivoBaseDatos(datos.baseDeDatos);
    base.Conectar(datos);
    return base.BaseConectada() && base.conexion().isOpen();
}

bool MantenimientoBase::InicializarParametrosYAreas()
{
    if (!Preguntar("Inicializar pa") || !Conectada())
        return false;
    try {
        // Each table is made in its own transaction; the first failure stops the rest, while the
        // tables already made stay made.
        for (void (*crear)(Creacion&) : {CrearTablaMaeusu, CrearTablaConfig, CrearTablaMaeparusu, CrearTablaMaeare})
            creacion_.EnUnaTransaccion([&] { crear(creacion_); });
    } catch (const ErrorBase& error) {
        programa_.base().AvisarError(error.error(), error.clase());
        return false;
    }
    return true;
}

bool MantenimientoBase::ChequearTablasAlIngresar()
{
    if (!Conectada())
        return false;
    BaseDatos& base = programa_.base();
    // The mark is stored for the current station only; when storing fails, ConBase gives false and
    // no notice follows.
    if (!ConBase(base, [&] { GrabarParametroUsuario(base, programa_.sesion().UsuarioActual, kChequearTablas,
                                                    QStringLiteral("Y")); }))
        return false;
    programa_.mensajero().Mostrar(programa_.textos().TraerTexto(kSeccionAvisos, QStringLiteral("Chequeo de tablas")),
                                  QString(), Botones::Aceptar, Icono::Informacion);
    return true;
}

void MantenimientoBase::BorrarBase()
{
    BaseDatos& base = programa_.base();
    // Copied before the connection closes, so the reconnection below uses the same settings.
    const DatosConexion datos = base.datos();
    const Dialecto& dialecto = base.dialecto();
    if (dialecto.BaseEnArchivo()) {
        base.Cerrar();
        // The files beside it first: left there, they would be read into the new one.
        const QStringList archivos = dialecto.ArchivosCompaneros(datos.baseDeDatos) << datos.baseDeDatos;
        for (const QString& archivo : archivos) {
            // The first file that cannot be removed is named to the operator and the rest are
            // left; the connection is opened again either way.
            if (QFile::exists(archivo) && !QFile::remove(archivo)) {
                programa_.mensajero().Mostrar(
                    ReemplazarMarcas(programa_.textos().TraerTexto(kSeccionAvisos, QStringLiteral("ArchivoNoBorrado")),
                                     {archivo}),
                    programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
                break;
            }
        }
        base.Conectar(datos);
        return;
    }
    // On a server the database is dropped and created again by statements; a failure is shown, and
    // the connection is still closed and reopened.
    QStringList sentencias = dialecto.BorrarBase(datos.baseDeDatos);
    sentencias << dialecto.CrearBaseSiFalta(datos.baseDeDatos);
    try {
        for (const QString& sentencia : std::as_const(sentencias))
            base.Ejecutar(sentencia);
    } catch (const ErrorBase& error) {
        base.AvisarError(error.error(), error.clase());
    }
    base.Cerrar();
    base.Conectar(datos);
}

bool MantenimientoBase::InicializarTodosLosDatos()
{
    if (!Preguntar("Inicializar todo") || !Conectada())
        return false;
    BorrarBase();
    BaseDatos& base = programa_.base();
    // BorrarBase reconnects by itself; when that did not work there is nothing to create the
    // tables in.
    if (!base.BaseConectada() || !base.conexion().isOpen())
        return false;
    // What was not done, one line each: a failure of one step never hides it,
    // and never keeps the other steps from running.
    QStringList pendientes;
    const auto texto = [this](const char* clave, const QStringList& valores) {
        return ReemplazarMarcas(programa_.textos().TraerTexto(kSeccionAvisos, QLatin1String(clave)), valores);
    };
    try {
        // The texts first: the default rows take their words from them, and
        // without them every text would be blank until the next start-up.
        CompletarTablasIdioma(base, creacion_);
    } catch (const ErrorArchivo& error) {
        // The detail is added in parentheses only when there is one.
        const QString detalle = error.detalle().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error.detalle());
        pendientes << texto("TextosNoCargados", {error.ruta(), QString::number(error.linea()), detalle});
    } catch (const ErrorBase& error) {
        pendientes << texto("TextosNoCreados", {error.error().text()});
    }
    const std::pair<const char*, void (*)(Creacion&)> tablas[] = {
        {"movtemp", CrearTablaMovtemp}, {"maeusu", CrearTablaMaeusu},     {"maefrm", CrearTablaMaefrm},
        {"maegrd", CrearTablaMaegrd},   {"maeparusu", CrearTablaMaeparusu}, {"maeemp", CrearTablaMaeemp},
        {"config", CrearTablaConfig},
    };
    bool ajustes = true;
    for (const auto& [tabla, crear] : tablas) {
        try {
            // The structured binding is copied in by an init-capture, since C++17 lambdas cannot
            // capture it by name.
            creacion_.EnUnaTransaccion([&, crear = crear] { crear(creacion_); });
        } catch (const ErrorBase& error) {
            pendientes << texto("TablaNoCreada", {QLatin1String(tabla), error.error().text()});
            // ajustes stays true only while every failed table is movtemp: a failure of maefrm,
            // for instance, clears it, and then the mark below is not written.
            ajustes = ajustes && tabla != std::string_view("movtemp");
        }
    }
    // Without the settings table the next login checks every table all the same.
    if (ajustes) {
        try {
            GrabarParametroUsuario(base, programa_.sesion().UsuarioActual, kChequearTablas, QStringLiteral("Y"));
        } catch (const ErrorBase&) {
            // Nothing lost: the settings table was made anew without the mark,
            // and a station without it checks its tables at the next login.
        }
    }
    if (pendientes.isEmpty())
        return true;
    // One message for everything left undone: a heading, a blank line, then one line for each
    // step.
    programa_.mensajero().Mostrar(texto("InicioIncompleto", {}) + QStringLiteral("\n\n") + pendientes.join(QLatin1Char('\n')),
                                  programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    return false;
}

} // namespace zeplar
