/*
 * Drives one scoreboard's public displays through the host and button interfaces, deciding from
 * the session's PantallaExtendidaActiva and the station's parpex value in maeparusu. Refrescar,
 * from the rounds, and the button presses open, reactivate or close windows by name. PulsarTv
 * writes the switch to the session and the database together, and recolours Tv from what the
 * database reads back. A display the operator asked for that finds no room is reported through the
 * messenger.
 */
#include "scoreboard/ControlPantallas.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/VentanaPantalla.h"

namespace zeplar {

namespace {

// Bound to the current user of the session, so each station reads and writes its own row.
const QString kCondicionEstacion = QStringLiteral("parcod = ?");

} // namespace

ControlPantallas::ControlPantallas(BaseDatos& base, Sesion& sesion, const FuenteTextos& textos, Mensajero& mensajero,
                                   NombresPantallas nombres, AnfitrionPantallas& anfitrion, BotonesPantallas& botones)
    : base_(base), sesion_(sesion), textos_(textos), mensajero_(mensajero), nombres_(std::move(nombres)),
      anfitrion_(anfitrion), botones_(botones)
{
}

bool ControlPantallas::EnUso() const
{
    return sesion_.parametros.PantallaExtendidaActiva == 1;
}

bool ControlPantallas::InterruptorGuardado() const
{
    try {
        return EnteroOCero(BuscarValor(base_, QStringLiteral("parpex"), QStringLiteral("maeparusu"), kCondicionEstacion,
                                       0, {sesion_.UsuarioActual}))
               == 1;
    } catch (const ErrorBase&) {
        return EnUso();
    }
}

void ControlPantallas::Refrescar(qint16 modo)
{
    if (modo == -1) {
        if (!InterruptorGuardado())
            return;
        // Already up (the operator may have opened it on his own screen): it
        // shows the new bout's names and round.
        if (anfitrion_.Visible(nombres_.extendida)) {
            MostrarExtendida();
            return;
        }
        // With the operator's screen alone the program opens no display by itself.
        if (anfitrion_.HayMonitorPublico())
            MostrarExtendida();
    } else if (modo == 0 && EnUso()) {
        // Any mode other than -1 and 0 does nothing; mode 0 does nothing while the extended screen
        // is not in use.
        CerrarTodas();
    }
}

void ControlPantallas::MostrarExtendida()
{
    // Placed before the visibility check, so an open window is moved onto the display monitor too,
    // and a window not loaded yet is loaded hidden, reads as not visible and is then shown.
    anfitrion_.Colocar(nombres_.extendida);
    if (anfitrion_.Visible(nombres_.extendida)) {
        anfitrion_.Reactivar(nombres_.extendida);
        return;
    }
    if (!MostrarPedida(nombres_.extendida))
        return;
    // Only once shown does Extended turn green, and the focus comes back to the scoreboard from
    // the new window.
    botones_.ColorearExtendida(true);
    botones_.TraerAlFrente();
}

bool ControlPantallas::MostrarPedida(const QString& nombre)
{
    if (anfitrion_.Mostrar(nombre))
        return true;
    // Answers false, so callers skip colouring the button.
    mensajero_.Mostrar(textos_.TraerTexto(QStringLiteral("Generic"), QLatin1String(kPantallaSinLugar)),
                       sesion_.TituloMensajes, Botones::Aceptar, Icono::Informacion);
    return false;
}

void ControlPantallas::IniciarRound()
{
    if (EnUso() && sesion_.parametros.AvisoCompetidoresActivo == 1)
        anfitrion_.Descargar(nombres_.proximos);
}

void ControlPantallas::OtraPareja()
{
    if (anfitrion_.Visible(nombres_.extendida))
        anfitrion_.Reactivar(nombres_.extendida);
}

void ControlPantallas::CerrarTodas()
{
    // Empty names, such as a board without a team board, are skipped; Extended turns off even when
    // nothing was open.
    for (const QString& nombre : {nombres_.extendida, nombres_.proximos, nombres_.equipos, nombres_.llave})
        if (!nombre.isEmpty())
            anfitrion_.Descargar(nombre);
    botones_.ColorearExtendida(false);
}

void ControlPantallas::ColorearBotonTv()
{
    qint16 valor = 0;
    // valor starts at 0, so Tv shows off unless the read sets it.
    ConBaseSalvoCaida(base_, [&] {
        valor = EnteroOCero(BuscarValor(base_, QStringLiteral("parpex"), QStringLiteral("maeparusu"),
                                          kCondicionEstacion, 0, {sesion_.UsuarioActual}));
    });
    botones_.ColorearTv(valor == 1);
}

void ControlPantallas::GuardarInterruptor(qint16 valor)
{
    // The session takes the value first and keeps it even when the database write does not happen.
    sesion_.parametros.PantallaExtendidaActiva = valor;
    ConBaseSalvoCaida(base_, [&] {
        ActualizarCampo(base_, QStringLiteral("parpex"), QStringLiteral("maeparusu"), kCondicionEstacion, valor,
                        {sesion_.UsuarioActual});
    });
}

void ControlPantallas::PulsarExtended()
{
    // At 0 the operator is warned; values other than 0 and 1 are ignored; at 1 the button's
    // colour, not the window, decides between closing and showing.
    const qint16 enUso = sesion_.parametros.PantallaExtendidaActiva;
    if (enUso == 0) {
        mensajero_.Mostrar(ReemplazarMarcas(textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha19"))),
                           sesion_.TituloMensajes, Botones::Aceptar, Icono::Critico);
        return;
    }
    if (enUso != 1)
        return;
    if (botones_.ExtendidaEncendida())
        CerrarTodas();
    else
        MostrarExtendida();
}

void ControlPantallas::PulsarTv()
{
    // Any nonzero value counts as on: every display closes and 0 is saved. At 0 only 1 is saved
    // and nothing opens. Tv's colour then comes from the stored value.
    if (sesion_.parametros.PantallaExtendidaActiva != 0) {
        CerrarTodas();
        GuardarInterruptor(0);
    } else {
        GuardarInterruptor(1);
    }
    ColorearBotonTv();
}

void ControlPantallas::PulsarTvLe()
{
    if (nombres_.equipos.isEmpty())
        return;
    Refrescar(0);
    // With the extended screen in use the board was just closed: it opens afresh.
    if (anfitrion_.Visible(nombres_.equipos)) {
        anfitrion_.Descargar(nombres_.equipos);
        return;
    }
    anfitrion_.Colocar(nombres_.equipos);
    MostrarPedida(nombres_.equipos);
}

void ControlPantallas::MenuExtended()
{
    // Both the Extended and the Tv menus open only while Tv is green.
    if (botones_.TvEncendida())
        anfitrion_.MenuPantalla(nombres_.extendida);
}

void ControlPantallas::MenuTv()
{
    if (botones_.TvEncendida())
        anfitrion_.MenuPantalla(nombres_.proximos);
}

void ControlPantallas::MenuTvLe()
{
    // The team board's menu needs only that the scoreboard has one.
    if (!nombres_.equipos.isEmpty())
        anfitrion_.MenuPantalla(nombres_.equipos);
}

} // namespace zeplar
