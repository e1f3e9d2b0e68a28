/*
 * Runs the login window's work against the database. Activar reads the station's setup file,
 * connects with retries and the server dialog, and creates the tables the window needs. It then
 * applies the saved language and fills the institution list and the last login from config.
 * Ingresar runs the first-time table check, validates the institution and the user against maeusu,
 * and fills the session; RegistrarIngreso writes the fields back to config. The station number
 * that Cargar takes from the usuario environment variable keys every per-station read and write,
 * so Cargar must run first.
 */
#include "app/InicioSesion.h"

#include "app/ArchivoSetup.h"
#include "app/Programa.h"
#include "app/ServidorLocal.h"
#include "common/ArchivoTexto.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Red.h"
#include "common/Textos.h"
#include "schema/CargaIdioma.h"
#include "schema/ChequeoTablas.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "ui/BusquedaTabla.h"

#include <QtCore/QSysInfo>

namespace zeplar {

namespace {

const QString kAviso = QStringLiteral("Aviso");
const QString kVentana = QStringLiteral("frmlogin");

// The user name the station's login row offers, when it is the administrator's
// name in one of the languages; empty otherwise. The row was seeded when the
// window first started, in the language of that moment, which the operator may
// have changed since: the administrator is created under this name so that what
// the window offers logs in. Any other name (a login recorded before the users
// were lost) is not the administrator's.
QString AdministradorOfrecido(BaseDatos& base, qint16 estacion)
{
    // Both tables must exist before querying. On a fresh database an empty name is returned and
    // passed on to ChequearTablas.
    if (!ExisteTabla(base, QStringLiteral("config")) || !ExisteTabla(base, QStringLiteral("mensajes")))
        return {};
    QSqlQuery fila =
        base.Ejecutar(QStringLiteral("select usuario from config where codigo = ? order by registro"), {estacion});
    const QString usuario = fila.next() ? fila.value(0).toString().trimmed() : QString();
    fila.finish();
    if (usuario.isEmpty())
        return {};
    QSqlQuery nombres = base.Ejecutar(QStringLiteral("select sp, en, pt, nd from mensajes "
                                                     "where formulario = ? and etiqueta = ?"),
                                      {kSeccionGenerica, QStringLiteral("Administrador")});
    // Each of the four language columns is compared without case. The config row's own spelling is
    // what gets returned.
    while (nombres.next())
        for (int idioma = 0; idioma < 4; ++idioma)
            if (nombres.value(idioma).toString().trimmed().compare(usuario, Qt::CaseInsensitive) == 0)
                return usuario;
    return {};
}

} // namespace

qint16 EstacionDeEntorno(const QString& valor)
{
    const qint16 estacion = ConvertirOCero(ConvertirAEntero, valor);
    // A result of 0 or less gives station 1, so "7" selects station 7 while an unset variable
    // falls back to 1.
    return estacion > 0 ? estacion : 1;
}

const QStringList& InicioSesion::Idiomas()
{
    // The order matters: the first entry is the language used before connecting and the default
    // for the stored preference.
    static const QStringList idiomas{QStringLiteral("Español"), QStringLiteral("English"),
                                     QStringLiteral("Português"), QStringLiteral("Other")};
    return idiomas;
}

InicioSesion::InicioSesion(Programa& programa, PantallaInicio& pantalla, Creacion& creacion)
    : programa_(programa), pantalla_(pantalla), creacion_(creacion), base_(programa.base())
{
}

QString InicioSesion::Texto(const QString& seccion, const QString& etiqueta) const
{
    return programa_.textos().TraerTexto(seccion, etiqueta);
}

void InicioSesion::Cargar()
{
    Sesion& sesion = programa_.sesion();
    sesion.IdiomaActual.clear();
    // The station number is kept in UsuarioActual, which every setup file read and per-station
    // query in this file uses.
    sesion.UsuarioActual = EstacionDeEntorno(qEnvironmentVariable("usuario"));
}

bool InicioSesion::LeerConfiguracion(DatosConexion& datos)
{
    Sesion& sesion = programa_.sesion();
    try {
        // A failure in either the preparation or the read shows the file's path and detail, then
        // ends the program.
        PrepararSetup(sesion.UsuarioActual, programa_.mensajero(), programa_.textos(), sesion.TituloMensajes);
        const ConfiguracionEstacion configuracion = LeerSetup(sesion.UsuarioActual);
        datos = configuracion.conexion;
        sesion.NombreSistema = configuracion.sistema;
        sesion.HostMoviles = configuracion.host;
        // Only the value 1 turns on the local server check in Activar.
        sesion.EjecutarXampp = configuracion.xampp == 1;
        return true;
    } catch (const ErrorArchivo& error) {
        programa_.mensajero().Mostrar(error.ruta() + QStringLiteral("\n") + error.detalle(), sesion.TituloMensajes,
                                      Botones::Aceptar, Icono::Critico);
        programa_.Terminar();
        return false;
    }
}

void InicioSesion::ReleerConexion(DatosConexion& datos)
{
    // The engine chosen earlier is put back after the reread, so the setup file cannot switch it.
    // A failed read keeps the old fields.
    const QString motor = datos.motor;
    try {
        datos = LeerSetup(programa_.sesion().UsuarioActual).conexion;
    } catch (const ErrorArchivo&) {
        // the fields stay as they were; the connection tells what fails
    }
    datos.motor = motor;
}

bool InicioSesion::ChequearCambioIp(const DatosConexion& datos)
{
    Sesion& sesion = programa_.sesion();
    // A server named localhost needs no address check.
    if (datos.servidor == QLatin1String("localhost"))
        return false;
    const QString ip = TraerIPLocal();
    // No local address, or one equal to the saved HostMoviles, asks the operator nothing.
    if (ip.isEmpty() || ip == sesion.HostMoviles)
        return false;
    if (programa_.mensajero().Mostrar(Texto(kAviso, QStringLiteral("IpNew")), sesion.TituloMensajes, Botones::SiNo,
                                      Icono::Exclamacion) != Respuesta::Si)
        return false;
    // The address stays in the session even when writing it to the setup file fails, since that
    // failure is only shown. The result is true whenever the operator accepted.
    sesion.HostMoviles = ip;
    try {
        GrabarHost(sesion.UsuarioActual, ip);
    } catch (const ErrorArchivo& error) {
        programa_.mensajero().Mostrar(error.ruta() + QStringLiteral("\n") + error.detalle(), sesion.TituloMensajes,
                                      Botones::Aceptar, Icono::Exclamacion);
    }
    return true;
}

bool InicioSesion::Conectar(DatosConexion& datos, bool pedirServidor, Activacion& resultado)
{
    const QString aviso = Texto(kAviso, QStringLiteral("Intentando"));
    bool abandonada = false;
    // Each pass shows the notice, resolves the database path for a file engine or checks the
    // address for a server engine, then connects. There are at most kReintentos passes.
    for (int vuelta = 0; vuelta < BaseDatos::kReintentos; ++vuelta) {
        pantalla_.MostrarAviso(aviso);
        const bool archivo = MotorEnArchivo(datos.motor);
        if (archivo)
            datos.baseDeDatos = ArchivoBaseDatos(datos.baseDeDatos);
        else
            ChequearCambioIp(datos);
        base_.Conectar(datos);
        if (programa_.Terminando()) {
            resultado = Activacion::Terminada;
            return false;
        }
        // The operator gave up in the server's failure message.
        abandonada = base_.ValorAuxiliar().toInt() == 1;
        if (!base_.BaseConectada())
            break;
        // A database that was just created is closed and connected again on the next pass.
        if (base_.BaseRecienCreada()) {
            base_.Cerrar();
            continue;
        }
        // When the dialog is due, it opens; accepting it stops further forced prompts, and the
        // settings are reread before the next pass.
        if (pedirServidor || abandonada) {
            if (pantalla_.AbrirServidor(true))
                pedirServidor = false;
            ReleerConexion(datos);
            continue;
        }
        activacionesFallidas_ = 0;
        return true;
    }
    // Reached when the connection failed or the passes ran out.
    resultado = Activacion::Terminada;
    // activacionesFallidas_ counts failed calls across calls to Activar; a successful connection
    // or an accepted dialog resets it. Reaching kActivacionesSinConexion shows a message and ends
    // the program.
    if (++activacionesFallidas_ >= kActivacionesSinConexion) {
        programa_.mensajero().Mostrar(Texto(kAviso, QStringLiteral("ConexionAbandonada")),
                                      programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Critico);
        programa_.Terminar();
        return false;
    }
    // An accepted change of the settings earns the station fresh attempts.
    if (pantalla_.AbrirServidor(pedirServidor || abandonada))
        activacionesFallidas_ = 0;
    // Unless the dialog ended the program, the result becomes Repetir instead of Terminada.
    if (!programa_.Terminando())
        resultado = Activacion::Repetir;
    return false;
}

void InicioSesion::CrearTablasIniciales()
{
    try {
        // Language tables come first. A bad language file or a database error is shown, and the
        // remaining tables are still handled.
        CompletarTablasIdioma(base_, creacion_);
    } catch (const ErrorArchivo& error) {
        programa_.mensajero().Mostrar(ReemplazarMarcas(Texto(kAviso, QStringLiteral("ArchivoTablaInvalido")),
                                                       {error.ruta(), QString::number(error.linea()), error.detalle()}),
                                      programa_.sesion().TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    } catch (const ErrorBase& error) {
        base_.AvisarError(error.error(), error.clase());
    }
    // Each missing table is created in its own transaction, while an existing one only gets its
    // indexes added.
    const std::pair<const char*, void (*)(Creacion&)> tablas[] = {
        {"movtemp", CrearTablaMovtemp},
        {"maefrm", CrearTablaMaefrm},
        {"maegrd", CrearTablaMaegrd},
        {"maeparusu", CrearTablaMaeparusu},
    };
    for (const auto& [tabla, crear] : tablas) {
        if (!ExisteTabla(base_, QLatin1String(tabla))) {
            // The binding is copied by an init-capture because structured bindings cannot be
            // captured directly before C++20.
            creacion_.EnUnaTransaccion([&, crear = crear] { crear(creacion_); });
            continue;
        }
        try {
            AgregarIndices(creacion_, QLatin1String(tabla));
        } catch (const ErrorBase&) {
            // The table works without it, only with wider locks; the next start tries again.
        }
    }    // A bout's record saved by this version says who saved it (its stamp):
    // a database an earlier version made gets the columns before any board
    // opens.
    try {
        if (ExisteTabla(base_, QStringLiteral("movcom")))
            AgregarColumnas(creacion_, QStringLiteral("movcom"));
    } catch (const ErrorBase& error) {
        base_.AvisarError(error.error(), error.clase());
    }
}

InicioSesion::Activacion InicioSesion::Activar(CamposLogin& campos)
{
    Sesion& sesion = programa_.sesion();
    pantalla_.MostrarCampos(false);
    // The station's language is read once connected; until then, the first.
    programa_.PonerIdioma(Idiomas().first());
    DatosConexion datos;
    if (!LeerConfiguracion(datos))
        return Activacion::Terminada;

    // Settings that name no server to reach are completed before any attempt.
    bool pedirServidor = false;
    // The dialog opens first only for a server engine whose settings lack a server or a database
    // and also a user. pedirServidor stays true when the operator did not accept, so Conectar
    // opens the dialog again.
    if ((datos.servidor.trimmed().isEmpty() || datos.baseDeDatos.trimmed().isEmpty()) &&
        datos.usuario.trimmed().isEmpty() && !MotorEnArchivo(datos.motor)) {
        pedirServidor = !pantalla_.AbrirServidor(true);
        ReleerConexion(datos);
        if (programa_.Terminando())
            return Activacion::Terminada;
    }
    // With XAMPP set in the setup, a failed local server check ends activation.
    if (sesion.EjecutarXampp && !ChequearServidorLocal(programa_.mensajero(), programa_.textos(), sesion.TituloMensajes))
        return Activacion::Terminada;

    Activacion resultado = Activacion::Lista;
    if (!Conectar(datos, pedirServidor, resultado))
        return resultado;
    // datos_ keeps the working connection for the status bar texts.
    datos_ = datos;
    pantalla_.OcultarAviso();
    pantalla_.MostrarCampos(true);

    try {
        CrearTablasIniciales();
        pantalla_.RestaurarGeometria();
        // maeemp must exist before it is read for the institution list below.
        if (!ExisteTabla(base_, QStringLiteral("maeemp")))
            creacion_.EnUnaTransaccion([&] { CrearTablaMaeemp(creacion_); });

        const QString guardado =
            LeerParametroUsuario(base_, sesion.UsuarioActual, QStringLiteral("Idioma"), Idiomas().first()).toString();
        // A saved language matching none of the four leaves the first in use. A match is applied
        // and stored again.
        for (const QString& idioma : Idiomas())
            if (idioma.compare(guardado, Qt::CaseInsensitive) == 0)
                ElegirIdioma(idioma);

        campos.instituciones.clear();
        QSqlQuery filas = base_.Ejecutar(QStringLiteral("select empcod, empnom from maeemp order by empcod"));
        while (filas.next())
            campos.instituciones.append({filas.value(1).toString().trimmed(), filas.value(0).toInt()});
        if (!campos.instituciones.isEmpty()) {
            sesion.NombreEmpresa = campos.instituciones.first().nombre;
            sesion.EmpresaActual = qint16(campos.instituciones.first().codigo);
        }
        if (!ExisteTabla(base_, QStringLiteral("config")))
            creacion_.EnUnaTransaccion([&] { CrearTablaConfig(creacion_); });
        LeerUltimoIngreso(campos);
    } catch (const ErrorBase& error) {
        base_.AvisarError(error.error(), error.clase());
        // A database failure here still returns Lista, so the window shows its fields with
        // whatever was read.
        return Activacion::Lista;
    }

    // After a change of the connection the station does not log in by itself.
    if (sesion.ConexionModificada) {
        campos.iniciar = false;
        sesion.ConexionModificada = false;
    }
    return campos.iniciar ? Activacion::IngresoAutomatico : Activacion::Lista;
}

void InicioSesion::LeerUltimoIngreso(CamposLogin& campos)
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select empresa, usuario, recuerda, clave, inicio from config "
                                                   "where codigo = ? order by registro"),
                                    {programa_.sesion().UsuarioActual});
    // Without a config row, the last institution is chosen (index 2 of three, or -1 when there are
    // none), remember is on and automatic login is off.
    if (!fila.next()) {
        campos.institucion = int(campos.instituciones.size()) - 1;
        campos.usuario.clear();
        campos.clave.clear();
        campos.recordar = true;
        campos.iniciar = false;
        return;
    }
    const QString empresa = fila.value(0).toString().trimmed();
    // The index stays -1 when the saved name matches no institution; IngresarConBase then falls
    // back to the first.
    campos.institucion = -1;
    for (int i = 0; i < campos.instituciones.size(); ++i)
        if (campos.instituciones.at(i).nombre.compare(empresa, Qt::CaseInsensitive) == 0) {
            campos.institucion = i;
            break;
        }
    campos.usuario = fila.value(1).toString().trimmed();
    campos.recordar = ConvertirOCero(ConvertirAEntero, fila.value(2)) != 0;
    // The key is read only when remember is on.
    campos.clave = campos.recordar ? fila.value(3).toString().trimmed() : QString();
    campos.iniciar = ConvertirOCero(ConvertirAEntero, fila.value(4)) != 0;
}

void InicioSesion::ElegirIdioma(const QString& idioma)
{
    Sesion& sesion = programa_.sesion();
    programa_.PonerIdioma(idioma);
    // In capture mode the window is not retranslated, but the choice is still stored.
    if (!sesion.ModoCaptura)
        pantalla_.Traducir();
    GrabarParametroUsuario(base_, sesion.UsuarioActual, QStringLiteral("Idioma"), idioma);
}

InicioSesion::Ingreso InicioSesion::Ingresar(CamposLogin& campos)
{
    // The notice stays on screen after success; each failure path hides it.
    pantalla_.MostrarAviso(Texto(kVentana, QStringLiteral("MensajeIngreso")));
    try {
        return IngresarConBase(campos);
    } catch (const ErrorBase& error) {
        pantalla_.OcultarAviso();
        base_.AvisarError(error.error(), error.clase());
        return Ingreso::FalloBase;
    }
}

InicioSesion::Ingreso InicioSesion::IngresarConBase(CamposLogin& campos)
{
    Sesion& sesion = programa_.sesion();

    // A new database gets the rest of its tables, with the default users, here.
    if (LeerParametroUsuario(base_, sesion.UsuarioActual, kChequearTablas, QStringLiteral("Y")).toString() ==
        QLatin1String("Y")) {
        try {
            ChequearTablas(creacion_, AdministradorOfrecido(base_, sesion.UsuarioActual));
            GrabarParametroUsuario(base_, sesion.UsuarioActual, kChequearTablas, QStringLiteral("N"));
        } catch (const ErrorChequeo& error) {
            pantalla_.OcultarAviso();
            programa_.mensajero().Mostrar(ReemplazarMarcas(Texto(QStringLiteral("Generic"), QStringLiteral("ChequeoFallido")),
                                                           {error.tabla(), error.descripcion()}),
                                          sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
            return Ingreso::ChequeoFallido;
        }
    }

    // Every call counts before any field is checked, empty ones included. Past kIntentosPermitidos
    // the result is Cerrar.
    if (++intentos_ > kIntentosPermitidos) {
        pantalla_.OcultarAviso();
        return Ingreso::Cerrar;
    }

    const int elegida = campos.institucion;
    // Indexes 0 and -1 skip this test. A larger index must be in range and point to an institution
    // with a name and a nonzero code.
    if (elegida > 0 && (elegida >= campos.instituciones.size() || campos.instituciones.at(elegida).nombre.isEmpty() ||
                        campos.instituciones.at(elegida).codigo == 0)) {
        pantalla_.OcultarAviso();
        return Ingreso::FaltaInstitucion;
    }
    if (campos.usuario.isEmpty()) {
        pantalla_.OcultarAviso();
        return Ingreso::FaltaUsuario;
    }
    if (!VerificarUsuario(campos)) {
        pantalla_.OcultarAviso();
        return Ingreso::Rechazado;
    }

    // An index of -1 falls back to the first institution when there is one.
    if (campos.institucion < 0 && !campos.instituciones.isEmpty())
        campos.institucion = 0;
    if (campos.institucion >= 0) {
        const Institucion& institucion = campos.instituciones.at(campos.institucion);
        sesion.EmpresaActual = qint16(institucion.codigo);
        sesion.NombreEmpresa = institucion.nombre;
    }
    // The logo is a per-station setting named after the institution's code, such as "Logo de la
    // empresa 3", and is empty when absent.
    sesion.LogoEmpresa = LeerParametroUsuario(base_, sesion.UsuarioActual,
                                              QStringLiteral("Logo de la empresa ") + QString::number(sesion.EmpresaActual),
                                              QString())
                             .toString();
    sesion.UsuarioLogin = campos.usuario;
    return Ingreso::Aceptado;
}

bool InicioSesion::VerificarUsuario(const CamposLogin& campos)
{
    // The key is a number: anything else matches no user.
    bool numero = false;
    // Empty or non-digit text fails the conversion, so such a key never reaches the query.
    const qint64 clave = campos.clave.trimmed().toLongLong(&numero);
    if (!numero)
        return false;
    try {
        QSqlQuery fila = base_.Ejecutar(QStringLiteral("select usupri from maeusu "
                                                       "where upper(usunom) = upper(?) and usukey = ? order by usureg"),
                                        {campos.usuario, clave});
        if (!fila.next())
            return false;
        programa_.sesion().PrioridadActual = ConvertirOCero(ConvertirAEntero, fila.value(0));
        return true;
    } catch (const ErrorBase& error) {
        base_.AvisarError(error.error(), error.clase());
        return false;
    }
}

void InicioSesion::RegistrarIngreso(const CamposLogin& campos)
{
    const qint16 estacion = programa_.sesion().UsuarioActual;
    // An out-of-range index stores an empty institution name.
    const QString empresa = campos.institucion >= 0 && campos.institucion < campos.instituciones.size()
                                ? campos.instituciones.at(campos.institucion).nombre
                                : QString();
    bool numero = false;
    const qint64 clave = campos.clave.trimmed().toLongLong(&numero);
    // With remember off, the key is written as a null of type qint64; with it on, a non-numeric
    // key is stored as 0.
    const QVariant claveGuardada = campos.recordar ? QVariant(numero ? clave : qint64(0)) : QVariant(QMetaType::fromType<qint64>());
    // The value order fits both statements: codigo is last, matching the update's condition and
    // the insert's sixth column.
    const QVariantList valores{empresa, campos.usuario, claveGuardada, int(campos.iniciar), int(campos.recordar), estacion};
    try {
        QSqlQuery existe = base_.Ejecutar(QStringLiteral("select count(*) from config where codigo = ?"), {estacion});
        // Any existing row for the station is updated; otherwise a row is inserted with toolbar
        // set to 0.
        if (existe.next() && existe.value(0).toInt() > 0)
            base_.Ejecutar(QStringLiteral("update config set empresa = ?, usuario = ?, clave = ?, inicio = ?, "
                                          "recuerda = ? where codigo = ?"),
                           valores);
        else
            base_.Ejecutar(QStringLiteral("insert into config (empresa, usuario, clave, inicio, recuerda, codigo, toolbar) "
                                          "values (?, ?, ?, ?, ?, ?, 0)"),
                           valores);
    } catch (const ErrorBase& error) {
        base_.AvisarError(error.error(), error.clase());
    }
}

QStringList InicioSesion::TextosBarraEstado(const QString& usuario) const
{
    const QString blanco = QStringLiteral(" ");
    // The three texts are the machine name, the server together with the local address, and the
    // station number with the user.
    return {Texto(kVentana, QStringLiteral("EstadoPC")) + blanco + QSysInfo::machineHostName().trimmed(),
            Texto(kVentana, QStringLiteral("EstadoHost")) + blanco + datos_.servidor + QStringLiteral(" - ") +
                Texto(kVentana, QStringLiteral("EstadoIP")) + blanco + TraerIPLocal(),
            Texto(kAviso, QStringLiteral("usuario")) + QStringLiteral(": ") +
                QString::number(programa_.sesion().UsuarioActual) + blanco + usuario.trimmed()};
}

PeticionBusqueda InicioSesion::BusquedaUsuarios() const
{
    PeticionBusqueda peticion;
    peticion.ConsultaBusqueda = QStringLiteral("SELECT usunom, usupri, usureg FROM maeusu ORDER BY usunom");
    QStringList columnas;
    // Headers come translated from the Generic section and are joined by commas.
    for (const char* columna : {"usuario", "Prioridad", "Registro"})
        columnas << Texto(QStringLiteral("Generic"), QLatin1String(columna));
    peticion.ColumnasBusqueda = columnas.join(QLatin1Char(','));
    peticion.ColumnaClave = 2;
    peticion.TituloBusqueda = QStringLiteral("Busqueda de usuarios");
    return peticion;
}

std::optional<QString> InicioSesion::UsuarioElegido(const PeticionBusqueda& peticion)
{
    // A result of -1 gives no name. Any other result looks up usunom by the chosen usureg value.
    if (peticion.ResultadoBusqueda == -1)
        return std::nullopt;
    return TraerCampo(base_, QStringLiteral("maeusu"), QStringLiteral("usunom"), QStringLiteral("usureg"),
                      ConvertirOCero(ConvertirAEntero, peticion.ClaveElegida));
}

} // namespace zeplar
