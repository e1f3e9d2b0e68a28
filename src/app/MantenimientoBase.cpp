#include "app/MantenimientoBase.h"

#include "app/ArchivoSetup.h"
#include "app/Programa.h"
#include "common/ArchivoTexto.h"
#include "common/ParametrosUsuario.h"
#include "schema/CargaIdioma.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QFile>

namespace zeplar {

namespace {

const QString kAviso = QStringLiteral("Aviso");
const QString kChequearTablas = QStringLiteral("Chequear tablas");

} // namespace

bool MantenimientoBase::Preguntar(const char* clave)
{
    return programa_.mensajero().Mostrar(programa_.textos().TraerTexto(kAviso, QLatin1String(clave)),
                                         programa_.sesion().TituloMensajes, Botones::SiNo,
                                         Icono::Critico) == Respuesta::Si;
}

bool MantenimientoBase::Conectada()
{
    BaseDatos& base = programa_.base();
    if (base.BaseConectada() && base.conexion().isOpen())
        return true;
    DatosConexion datos;
    try {
        CrearSetupSiFalta(programa_.sesion().UsuarioActual);
        datos = LeerSetup(programa_.sesion().UsuarioActual).conexion;
    } catch (const ErrorArchivo& error) {
        programa_.mensajero().Mostrar(error.ruta() + QStringLiteral("\n") + error.detalle(),
                                      programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Critico);
        return false;
    }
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
    GrabarParametroUsuario(programa_.base(), programa_.sesion().UsuarioActual, kChequearTablas, QStringLiteral("Y"));
    programa_.mensajero().Mostrar(programa_.textos().TraerTexto(kAviso, QStringLiteral("Chequeo de tablas")), QString(),
                                  Botones::Aceptar, Icono::Informacion);
    return true;
}

void MantenimientoBase::BorrarBase()
{
    BaseDatos& base = programa_.base();
    const DatosConexion datos = base.datos();
    const Dialecto& dialecto = base.dialecto();
    if (dialecto.BaseEnArchivo()) {
        base.Cerrar();
        if (QFile::exists(datos.baseDeDatos) && !QFile::remove(datos.baseDeDatos))
            programa_.mensajero().Mostrar(ReemplazarMarcas(programa_.textos().TraerTexto(kAviso, QStringLiteral("ArchivoNoBorrado")),
                                                           {datos.baseDeDatos}),
                                          programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
        base.Conectar(datos);
        return;
    }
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
    if (!base.BaseConectada() || !base.conexion().isOpen())
        return false;
    try {
        // The texts first: the default rows take their words from them, and
        // without them every text would be blank until the next start-up.
        CrearTablasIdiomaFaltantes(base, creacion_);
        for (void (*crear)(Creacion&) : {CrearTablaMovtemp, CrearTablaMaeusu, CrearTablaMaefrm, CrearTablaMaegrd,
                                         CrearTablaMaeparusu, CrearTablaMaeemp, CrearTablaConfig})
            creacion_.EnUnaTransaccion([&] { crear(creacion_); });
    } catch (const ErrorBase& error) {
        base.AvisarError(error.error(), error.clase());
        return false;
    } catch (const ErrorArchivo& error) {
        programa_.mensajero().Mostrar(error.ruta() + QStringLiteral("\n") + error.detalle(),
                                      programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    }
    GrabarParametroUsuario(base, programa_.sesion().UsuarioActual, kChequearTablas, QStringLiteral("Y"));
    return true;
}

} // namespace zeplar
