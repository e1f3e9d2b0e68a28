// The forms scoreboard's rounds: the start and its checks, the end, the rest
// and the bout's closing save.

#include "forms/TableroFormas.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/GeneracionLlave.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/VistaMarcador.h"
#include "ui/Sonidos.h"

#include <QtCore/QRandomGenerator>

#include <exception>
#include <functional>

namespace zeplar {

FallaInicio VerificarOficialesFormas(const EstadoFormas& e)
{
    for (int j = 0; j <= e.Maxjueces && j < kJuecesFormas; ++j)
        if (e.MarcoJuez[j].isEmpty() || e.IdJue[j].isEmpty())
            return {QStringLiteral("FaltaDefinirJuez"), QLatin1Char(' ') + QString::number(j + 1)};
    if (e.NomPre.isEmpty() || e.IdJue[5].isEmpty())
        return {QStringLiteral("FaltaPresidente"), {}, 0};
    if (e.NomArb.isEmpty() || e.IdJue[6].isEmpty())
        return {QStringLiteral("FaltaArbitro"), {}, 0};
    return {};
}

FallaInicio VerificarCompetidoresFormas(const EstadoFormas& e)
{
    if (e.CompetidorRojo.isEmpty())
        return {QStringLiteral("MensajeLucha33"), {}, 1};
    if (e.CompetidorRojo.trimmed() == e.CompetidorAzul.trimmed())
        return {QStringLiteral("MensajeLucha34"), {}, 2};
    return {};
}

// ---- Commands ----

bool TableroFormas::RehusarSinGrabar()
{
    if (!sinGrabar_)
        return false;
    // Tried again now: once it is saved the next bout may start.
    try {
        GrabarCierrePendiente();
        return false;
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
    // Away, or busy with another station's writing, the lasting notice says
    // it all; otherwise the reason is told.
    if (vigia().Caida() || vigia().Ocupada())
        RehusarSinBase();
    else
        Preguntar(QStringLiteral("CombateSinGrabar"), Botones::Aceptar, Icono::Exclamacion);
    return true;
}

bool TableroFormas::VerificarInicioFormas()
{
    FallaInicio falla = VerificarOficialesFormas(e_);
    if (!falla.clave.isEmpty()) {
        Preguntar(falla.clave, Botones::Aceptar, Icono::Critico, falla.sufijo);
        return false;
    }
    if (e_.CompetidorRojo.isEmpty() && e_.CompetidorAzul.isEmpty()) {
        const qint16 aviso = EnteroOCero(BuscarValor(base_, QStringLiteral("parcsd"), QStringLiteral("maeparusu"),
                                                     QStringLiteral("parcod = ?"), 0, {sesion_.UsuarioActual}));
        if (aviso == 1 &&
            Preguntar(QStringLiteral("FaltanCompetidores"), Botones::SiNo, Icono::Exclamacion) != Respuesta::Si)
            return false;
        RotularCompetidoresFormas();
    }
    falla = VerificarCompetidoresFormas(e_);
    if (!falla.clave.isEmpty()) {
        Preguntar(falla.clave, Botones::Aceptar, Icono::Informacion);
        ventanas_->EnfocarCompetidor(falla.foco);
        return false;
    }
    return true;
}

void TableroFormas::PulsarBoton1()
{
    if (Ocupado() || !e_.Boton1Habilitado)
        return;
    // A round's start or end never holds the window; with the database away
    // neither is done (the round goes on, or nothing starts).
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    if (!BaseAlMando()) {
        RehusarSinBase();
        return;
    }
    if (!VerificarInicioFormas())
        return;
    if (e_.RondaIniciada)
        FinalizarRound();
    else
        IniciarRound();
}

void TableroFormas::IniciarRound()
{
    if (RehusarSinGrabar())
        return;
    const bool reanudado = e_.CombateReanudado;
    // The bout's first round or a tie-break: a new number and record; the
    // second round keeps the first one's scores.
    const bool nuevo = (e_.Hayempate > 0 || e_.Ronda == 1) && !reanudado;
    // Nothing starts on an area whose journal a bout on the station's other
    // board is using: a new bout's area is the station's as it stands now
    // (its rules are read again below).
    if (RehusarPorOtroMarcador(nuevo ? estacion_.LeerParametros().area : e_.Area))
        return;
    const bool limpiar = nuevo || (e_.Hayempate == 0 && e_.Ronda == 2 && !reanudado);
    bool sorteada = false;
    if (!reanudado) {
        QString forma;
        if (area_.LeerEntero(e_.Area, QStringLiteral("aresor")) == 1 &&
            Preguntar(QStringLiteral("RealizarSorteo"), Botones::SiNo, Icono::Pregunta) == Respuesta::Si) {
            if (!ventanas_->AbrirSorteo(forma)) {
                // A cancelled draw starts nothing.
                e_.Forma.clear();
                e_.LeyendaVisible = false;
                area_.GrabarFormaSorteada(e_.Area, 0);
                return;
            }
            e_.Forma = forma;
            sorteada = true;
        } else {
            e_.Forma.clear();
            e_.LeyendaForma.clear();
        }
    }
    const bool extendida = sesion_.parametros.PantallaExtendidaActiva == 1;
    const bool soloFallo = extendida && area_.LeerEntero(e_.Area, QStringLiteral("aremff")) != 0;

    // The round starts in the state and, in one transaction, in the database:
    // the area's level, the journal emptied where the start empties it (and
    // wherever it is another bout's) and the bout's record, so that no input
    // counts before the record is there. A refused start leaves all as it was.
    const EstadoFormas antes = e_;
    RehusoRetenido rehuso(*this);
    std::optional<bool> otrosJueces;
    bool tomado = false;
    try {
        EscribirPendientes();
        if (nuevo) {
            // The area the station is on now, its rules read again.
            ReiniciarPuntajesFormas();
            otrosJueces = LeerAreaFormas();
            const auto renumerar = [this](QString& nombre, const QString& palabra) {
                const QString prefijo = palabra + QLatin1Char(' ');
                if (nombre != prefijo + QString::number(e_.Control) && nombre.startsWith(prefijo) &&
                    ConvertirOCero(ConvertirALargo, QVariant(nombre.mid(prefijo.size()))) > 0)
                    nombre = prefijo + QString::number(e_.Control);
            };
            renumerar(e_.CompetidorRojo, e_.palabras.txtroj);
            renumerar(e_.CompetidorAzul, e_.palabras.txtazu);
        }
        CambioDiario cambio;
        cambio.area = e_.Area;
        // A new bout has no record yet: its first save adds its own, once
        // nothing refuses the start.
        cambio.propio = nuevo ? 0 : acta_.Escrita();
        cambio.vaciar = limpiar;
        // The rest's rows count in the first round, when the journal is the bout's own.
        if (limpiar && !nuevo)
            cambio.antes = [this] { ContarDescanso(); };
        cambio.dueno = [this, sorteada, reanudado, nuevo] {
            if (nuevo)
                acta_.Nuevo();
            GrabarNivelArea(1);
            if (!sorteada && !reanudado)
                area_.GrabarFormaSorteada(e_.Area, 0);
            e_.NivelA = 1;
            const ReglasAreaFormas& r = e_.reglas;
            if (r.sistema != sistema_formas::kSuma && r.sistema != sistema_formas::kPreestablecida &&
                r.falloDirecto != 1) {
                e_.Boton3Nivel = true;
                e_.Boton3Habilitado = true;
                e_.NivelTexto = TextoNivel();
            } else {
                e_.Boton3Habilitado = false;
                e_.NivelTexto = QStringLiteral("Round %1").arg(e_.Ronda);
            }
            e_.MarcoNivelVisible = true;
            e_.Start = true;
            e_.RondaIniciada = true;
            e_.DatosBloqueados = true;
            e_.BotonesLlave = false;
            e_.Modo = QStringLiteral("C");
            e_.Boton2Habilitado = e_.Boton6Habilitado = e_.Boton7Habilitado = false;
            MostrarFalloFormas(false);
            MostrarAviso(e_.Hayempate > 0 ? ReemplazarMarcas(Generico(QStringLiteral("AnuncioDesempate")),
                                                             {QString::number(e_.Hayempate)})
                                          : QStringLiteral("Round %1").arg(e_.Ronda),
                         4);
            if (!e_.Forma.isEmpty()) {
                e_.LeyendaForma = e_.Forma;
                e_.LeyendaVisible = true;
            }
            if (e_.reglas.sistema == sistema_formas::kEquipos ||
                e_.reglas.sistema == sistema_formas::kPreestablecida)
                e_.TurnoEquipo = 1;
            if (e_.reglas.sistema == sistema_formas::kPreestablecida) {
                e_.Boton3Habilitado = true;
                e_.CronPausado = false;
            }
            // From now on the area's journal is this bout's.
            return acta_.Grabar(e_, sesion_.parametros.FechaTorneo);
        };
        cambio.devolver = [this, area = e_.Area] { area_.GrabarNivel(area, 0); };
        tomado = CambiarDiario(cambio);
    } catch (...) {
        e_ = antes;
        throw;
    }
    if (!tomado) {
        // Refused: nothing started, and the board is as it was when told why.
        e_ = antes;
        rehuso.Decir();
        return;
    }
    if (limpiar)
        sinContar_ = {};

    // The round's own scores show from its start: a judge's figure pressed
    // at once acts on them, not on the round before.
    Seguir();

    // Started: the pads, the recorder, the clock and the displays follow.
    if (otrosJueces)
        AplicarAreaFormas(*otrosJueces);
    grabador_->IniciarRound();
    if (e_.reglas.sistema == sistema_formas::kPreestablecida)
        ArrancarCron(e_.reglas.minR * 60 + e_.reglas.segR);
    if (extendida) {
        pantalla_->Mostrar(soloFallo ? 0 : -1);
        // An open display drops the last verdict at once (its blinking too),
        // so the next one shows whenever it comes.
        pantalla_->MostrarDatos();
    }
}

void TableroFormas::FinalizarRound()
{
    // What waits is written and the journal tallied before anything is
    // decided; when the database refuses, the round goes on.
    EscribirPendientes();
    CalcularPuntajesFormas();
    ContarVotosFormas();

    e_.Boton3Nivel = false;
    e_.MarcoNivelVisible = false;
    grabador_->DiferirFin();
    e_.Start = false;
    e_.RondaIniciada = false;
    // Only the resumed round keeps the journal it found: the bout's next round
    // starts on a journal of its own.
    e_.CombateReanudado = false;
    const qint16 sistema = e_.reglas.sistema;
    if (sistema == sistema_formas::kEquipos || sistema == sistema_formas::kPreestablecida) {
        e_.Boton2Habilitado = true;
        e_.TurnoEquipo = 0;
    }
    try {
        if (e_.Ronda == 1 && e_.Rondas == 2) {
            e_.Ronda = 2;
            e_.Forma.clear();
            e_.essegunda = true;
            GrabarDescanso();
            // An open display shows each judge's first-round scores while the
            // second round waits.
            pantalla_->MostrarDatos();
        } else {
            const DecisionFormas d = DefinirGanadorFormas(e_.ScoreRk, e_.ScoreAk, e_.palabras.txtgan,
                                                          e_.palabras.txtroj, e_.palabras.txtazu, e_.palabras.txtemp);
            bool decidido = true;
            if (d.resultado == 3) {
                MostrarFalloFormas(true);
                MostrarDecisionEnPantalla();
                if (Preguntar(QStringLiteral("DeseaDesempatar"), Botones::SiNo, Icono::Pregunta) == Respuesta::Si) {
                    ++e_.Hayempate;
                    e_.Forma.clear();
                    decidido = false;
                    GrabarDescanso();
                }
            }
            if (decidido) {
                MostrarFalloFormas(true);
                e_.essegunda = false;
                EstadoFormas cierre = e_;
                for (;;) {
                    try {
                        // A lost connection is opened again first; with the
                        // database away (or busy with another station's
                        // writing) nothing is asked: a retry now could only
                        // fail again.
                        if (BaseAlMando()) {
                            GrabarCierre(cierre);
                            CierreGrabado(cierre);
                            break;
                        }
                    } catch (const ErrorBase& error) {
                        Fallo(error);
                        if (!FalloPasajero(error.clase()) &&
                            Preguntar(QStringLiteral("CombateNoGrabadoFinal"), Botones::SiNo, Icono::Critico) ==
                                Respuesta::Si)
                            continue;
                    }
                    // Decided, not saved: the heartbeat writes it when the database lets.
                    sinGrabar_ = cierre;
                    e_.CierrePendiente = true;
                    break;
                }
            }
        }
    } catch (...) {
        Cerrar();
        throw;
    }
    Cerrar();
    // Where the area's next bout begins: a failure here is the lasting notice,
    // never a second message after the round's end.
    try {
        GrabarNivelArea(0);
        area_.GrabarFormaSorteada(e_.Area, 0);
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
}

void TableroFormas::ContarDescanso()
{
    if (!ActaMarcador(base_).ConservaDiario(acta_.Escrita(), e_.Area))
        return;
    const RondaPrestada ronda(e_.Ronda, 1);
    CalcularPuntajesFormas();
}

void TableroFormas::GrabarDescanso()
{
    try {
        acta_.Grabar(e_, sesion_.parametros.FechaTorneo, true);
    } catch (const ErrorBase& error) {
        // The record stays as the round's last beat left it.
        Fallo(error);
    }
}

void TableroFormas::GrabarCierre(EstadoFormas& c)
{
    Transaccion transaccion(base_);
    // Rows a judge sent up to now count as well: the record is the fold of the journal.
    Recontar(c, diario_.Leer(c.Area));
    const Votos v = zeplar::ContarVotosFormas(c.puntajes, c.Maxjueces);
    c.ScoreRk = v.rojo;
    c.ScoreAk = v.azul;
    PonerDecision(c);
    acta_.Grabar(c, sesion_.parametros.FechaTorneo);
    AvanzarGanadorFormas(c);
    transaccion.Confirmar();
}

void TableroFormas::GrabarCierrePendiente()
{
    if (!sinGrabar_)
        return;
    EstadoFormas cierre = *sinGrabar_;
    GrabarCierre(cierre);
    CierreGrabado(cierre);
}

void TableroFormas::CierreGrabado(const EstadoFormas& c)
{
    sinGrabar_.reset();
    e_.CierrePendiente = false;
    // The board shows what was saved.
    if (e_.Area == c.Area && e_.Control == c.Control) {
        e_.puntajes = c.puntajes;
        e_.ColorMarco = c.ColorMarco;
        e_.ScoreRk = c.ScoreRk;
        e_.ScoreAk = c.ScoreAk;
        e_.FalloTexto = c.FalloTexto;
        e_.FalloColor = c.FalloColor;
        e_.Resultado = c.Resultado;
        e_.FalloLado = c.FalloLado;
        // The display goes on naming the round that was decided.
        e_.RondaFallo = c.Ronda;
        e_.DesempatesFallo = c.Hayempate;
    }
    e_.Hayempate = 0;
    e_.Ronda = 1;
    // Every decided bout reaches the display, of one round or of two.
    MostrarDecisionEnPantalla();
}

void TableroFormas::MostrarDecisionEnPantalla()
{
    if (sesion_.parametros.PantallaExtendidaActiva != 1)
        return;
    try {
        if (area_.LeerEntero(e_.Area, QStringLiteral("aremff")) == 1)
            pantalla_->Mostrar(-1);
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
    pantalla_->MostrarDatos();
}

void TableroFormas::Cerrar()
{
    e_.Boton2Habilitado = e_.Boton6Habilitado = e_.Boton7Habilitado = true;
    e_.BotonesLlave = true;
    e_.NivelA = 1;
    e_.DatosBloqueados = false;
    e_.TcronActivo = false;
    cron_.Detener();
    e_.Modo = QStringLiteral("I");
}

} // namespace zeplar
