/*
 * Runs the combat scoreboard's bracket actions that need a window or a dialog: the search, the
 * categories button, a new bracket, the bracket board for the next bout, the competitors' names
 * and the deletions. Each action works on the "C" (combat) rows of the brackets and reads the
 * bracket and group from the scoreboard's state. Loading and saving the station's last bracket and
 * group comes from LlavesTablero. Messages are looked up under the "Generic" texts and shown with
 * the session's message title. A deletion runs only after a Yes.
 */
#include "combat/LlavesCombate.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/LlaveAbierta.h"
#include "brackets/UbicacionLlave.h"
#include "brackets/VentanaLlaveAbierta.h"
#include "brackets/frmcompetidor.h"
#include "brackets/frmllabus.h"
#include "brackets/frmllave.h"
#include "combat/TableroLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "ui/ContextoVentanas.h"

namespace zeplar {

LlavesCombate::LlavesCombate(const EntornoVentanas& entorno, Marcador& marcador, TableroLucha& tablero)
    : LlavesTablero(entorno.contexto.base, entorno.contexto.sesion, tablero), entorno_(entorno), marcador_(marcador)
{
}

// The text is looked up by key, its marks are replaced, and it is shown with the session's title.
Respuesta LlavesCombate::Mensaje(const char* clave, Botones botones, Icono icono)
{
    const ContextoVentanas& contexto = entorno_.contexto;
    return entorno_.mensajero.Mostrar(
        ReemplazarMarcas(contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave))),
        contexto.sesion.TituloMensajes, botones, icono);
}

bool LlavesCombate::ConfirmarBorrado(const char* clave)
{
    const ContextoVentanas& contexto = entorno_.contexto;
    // No is the default answer; only an explicit Yes returns true.
    return entorno_.mensajero.Mostrar(
               ReemplazarMarcas(contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave))),
               contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion, Respuesta::No)
        == Respuesta::Si;
}

void LlavesCombate::SiguienteCombate()
{
    ContextoVentanas& contexto = entorno_.contexto;
    const EstadoLucha& e = tablero_.estado();
    marcador_.PonerTemp(QStringLiteral("C"));
    // Registrations in the current tournament for this bracket and group. With a limit of 32, 33
    // are refused and 32 go on.
    if (ContarInscriptos(contexto.base, contexto.sesion.parametros.CodigoTorneo, QStringLiteral("C"), e.Llave, e.Grupo)
        > kMaximoCompetidoresLlave) {
        Mensaje("MensajeLucha16", Botones::Aceptar, Icono::Exclamacion);
        return;
    }
    // The competitor dialog's counter starts from zero for each board that is opened.
    frmcompetidor::Kont = 0;
    // A true answer means a board is already open, so a second one is not opened.
    if (LlaveAbierta())
        return;
    // The board is opened with the state's Temp and the combat type.
    frmllave::Abrir(entorno_, marcador_, e.Temp, QStringLiteral("C"));
}

bool LlavesCombate::LlaveEnUso()
{
    return AtenderLlaveAbierta(entorno_, marcador_);
}

void LlavesCombate::BuscarLlave()
{
    frmllabus::Buscar(entorno_, kBusquedaLucha, marcador_);
}

void LlavesCombate::Categorias()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    // An empty maecdc table means no combat category exists, so there is nothing to search.
    if (contexto.base.ContarFilasConsulta(QStringLiteral("select * from maecdc")) == 0) {
        Mensaje("MensajeLucha08", Botones::Aceptar, Icono::Informacion);
        return;
    }
    BuscarLlave();
    const EstadoLucha& e = tablero_.estado();
    // The search answers -1 in Cancelar when nothing was picked, and the bracket stays as it was.
    if (e.Cancelar == -1)
        return;
    // Reloads the bracket and group the search stored for the station.
    CargarUltimaLlave();
    const QString lucha = QStringLiteral("C");
    qint32 competidores = ContarCompetidoresLlave(contexto.base, lucha, e.Llave, e.Grupo);
    // The bracket is generated only when it has no competitors and no row at all; it is then
    // counted again.
    if (competidores == 0 && !ExisteLlave(contexto.base, lucha, e.Llave, e.Grupo)) {
        GenerarLlave(contexto.base, contexto.sesion.parametros.CodigoTorneo, lucha, e.Llave, e.Grupo);
        competidores = ContarCompetidoresLlave(contexto.base, lucha, e.Llave, e.Grupo);
    }
    // The limit is inclusive: exactly kMaximoCompetidoresLlave competitors still opens the board.
    if (competidores <= kMaximoCompetidoresLlave)
        SiguienteCombate();
    else
        Mensaje("MensajeLucha09", Botones::Aceptar, Icono::Informacion);
}

void LlavesCombate::NuevaLlave()
{
    // Nothing happens while a bout runs or while a board is already in use.
    if (tablero_.estado().Start || LlaveEnUso())
        return;
    // The new bracket is prepared inside the scoreboard's change of bout. It starts at group 1,
    // and its board opens from within that change.
    tablero_.OtroCombate([this](CombateNuevo& nuevo) {
        nuevo.PonerLlave(EnteroOCero(PrepararLlaveNueva(entorno_.contexto.base, QStringLiteral("C"))));
        nuevo.PonerGrupo(1);
        SiguienteCombate();
    });
}

void LlavesCombate::SalirLlave()
{
    const ColumnasCompetencia& lucha = *ColumnasDe(QStringLiteral("C"));
    // The current bracket is saved as the station's last one. It is then reloaded so that the
    // bracket and its category text come from the saved value.
    GrabarParametroUsuario(entorno_.contexto.base, entorno_.contexto.sesion.UsuarioActual, lucha.claveUltimaLlave,
                           tablero_.estado().Llave);
    CargarUltimaLlave();
}

void LlavesCombate::SalirGrupo()
{
    const qint16 grupo = tablero_.estado().Grupo;
    // Group 0 is never saved as the station's last group.
    if (grupo == 0)
        return;
    const ColumnasCompetencia& lucha = *ColumnasDe(QStringLiteral("C"));
    GrabarParametroUsuario(entorno_.contexto.base, entorno_.contexto.sesion.UsuarioActual, lucha.claveUltimoGrupo,
                           grupo);
}

void LlavesCombate::VaciarLlaves(qint16 boton)
{
    ContextoVentanas& contexto = entorno_.contexto;
    // The right button deletes only the combat rows of movdll. The middle one hands the whole
    // table to CrearTablaMovdll. Any other button does nothing.
    if (boton == TableroLucha::kDerecho) {
        if (ConfirmarBorrado("MensajeLucha06"))
            contexto.base.Ejecutar(QStringLiteral("DELETE FROM movdll WHERE dlltco = ?"), {QStringLiteral("C")});
    } else if (boton == TableroLucha::kMedio) {
        if (ConfirmarBorrado("MensajeLucha07")) {
            Creacion creacion(contexto.base, contexto.textos, contexto.sesion);
            CrearTablaMovdll(creacion);
        }
    }
}

void LlavesCombate::VaciarCategorias()
{
    ContextoVentanas& contexto = entorno_.contexto;
    if (!ConfirmarBorrado("MensajeLucha10"))
        return;
    Creacion creacion(contexto.base, contexto.textos, contexto.sesion);
    // One confirmation covers both tables.
    CrearTablaMaecdc(creacion);
    CrearTablaMovtor(creacion);
}

void LlavesCombate::EditarCompetidor(qint16 color)
{
    frmcompetidor::Editar(entorno_.contexto, marcador_, color);
}

} // namespace zeplar
