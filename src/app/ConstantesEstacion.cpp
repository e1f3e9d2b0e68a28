/*
 * Reads and writes the four values of the constants window. The test mode is column parmdp of the
 * station's maeparusu row. The messages and centred-screen switches are per-station user settings.
 * The super-user code goes through the master-key helpers. Saving checks the code first, then
 * writes everything in one transaction, and only after the commit copies the test mode and
 * messages into the session.
 */
#include "app/ConstantesEstacion.h"

#include "app/ClaveMaestra.h"
#include "app/Usuarios.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"

namespace zeplar {

namespace {

const QString kMensajes = QStringLiteral("Activar mensajes");
const QString kPantalla = QStringLiteral("Pantalla extendida centrada");
const QString kCondicion = QStringLiteral("parcod = ?");

// A value counts as on only when EsNumerico accepts it and it converts to something other than
// zero, so 1 or 2 is on and 0 is off.
bool Activo(const QVariant& valor)
{
    return EsNumerico(valor) && ConvertirADoble(valor) != 0;
}

} // namespace

Constantes CargarConstantes(BaseDatos& base, qint16 estacion)
{
    Constantes c;
    c.modoPrueba = Activo(BuscarValor(base, QStringLiteral("parmdp"), QStringLiteral("maeparusu"), kCondicion, 0,
                                      {estacion}));
    c.mensajes = Activo(LeerParametroUsuario(base, estacion, kMensajes, 0));
    c.clave = QString::number(LeerClaveMaestra(base));
    c.pantallaCentrada = Activo(LeerParametroUsuario(base, estacion, kPantalla, 0));
    return c;
}

bool GrabarConstantes(BaseDatos& base, Sesion& sesion, const Constantes& c)
{
    const std::optional<qint64> clave = Usuarios::LeerClave(c.clave);
    // The key's decimal digits must fit kLargoClaveTecleada, so a code the prompt could never take
    // is refused before anything is written.
    if (!clave || QString::number(*clave).size() > kLargoClaveTecleada)
        return false;
    // The session's current user number is the station for every per-station write below.
    const qint16 estacion = sesion.UsuarioActual;
    const qint16 modoPrueba = c.modoPrueba ? 1 : 0;
    const qint16 mensajes = c.mensajes ? 1 : 0;
    Transaccion transaccion(base);
    ActualizarCampo(base, QStringLiteral("parmdp"), QStringLiteral("maeparusu"), kCondicion, modoPrueba, {estacion});
    GrabarParametroUsuario(base, estacion, kMensajes, mensajes);
    GrabarClaveMaestra(base, qint32(*clave));
    GrabarParametroUsuario(base, estacion, kPantalla, c.pantallaCentrada ? 1 : 0);
    transaccion.Confirmar();
    // The session is changed only after the commit, so a write that throws leaves it as it was.
    sesion.parametros.ModoPruebaActivo = modoPrueba;
    sesion.parametros.MensajesActivos = mensajes;
    return true;
}

} // namespace zeplar
