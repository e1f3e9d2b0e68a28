// The forms scoreboard's bouts: a new bout, the form drawn, the next bout from
// the bracket, a bracket searched, a stored bout continued.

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
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/VistaMarcador.h"
#include "ui/Sonidos.h"

#include <QtCore/QRandomGenerator>

#include <exception>
#include <functional>

namespace zeplar {

namespace {

constexpr qint16 kMaxCompetidoresLlave = 32;

} // namespace

void TableroFormas::PulsarBoton2()
{
    if (Ocupado())
        return;
    // While it names the performing side, the press hands over to the other side.
    if (e_.TurnoEquipo != 0) {
        CambiarTurnoEquipo();
        return;
    }
    if (!e_.Boton2Habilitado)
        return;
    // Between the two rounds the button is refused.
    if (e_.essegunda) {
        Pitar();
        return;
    }
    OtroCombate([this](CombateNuevo&) {
        e_.Recuperable = false;
        e_.CombateReanudado = false;
        NuevoCombate();
    });
}

void TableroFormas::NuevoCombate()
{
    e_.Ronda = 1;
    e_.Forma.clear();
    e_.Final = false;
    e_.DatosBloqueados = false;
    e_.Boton1Habilitado = e_.BotonesLlave = e_.Boton6Habilitado = e_.Boton7Habilitado = true;
    e_.Boton3Habilitado = true;
    e_.Modo = QStringLiteral("I");
    MostrarFalloFormas(false);
    e_.LeyendaVisible = false;
    e_.ColorReloj = kColorRojo;
    for (ColorBgr& color : e_.ColorMarco)
        color = kColorMarcoNeutro;
    GrabarParametroUsuario(base_, e_.Area, QStringLiteral("areda"), 0);
    CargarAreaFormas();
    // The area read again may be one whose bout runs on the station's other
    // board: its journal stays as it is.
    if (RehusarPorOtroMarcador(e_.Area))
        return;
    ReiniciarPuntajesFormas();
    RotularCompetidoresFormas();
    // The journal of the area read again is emptied, unless it is another
    // bout's still running: that bout keeps it until a round starts here.
    LimpiarFallosFormas();
    GrabarNivelArea(0);
    RestaurarUltimaLlaveFormas();
    BorrarImagenesFormas();
    if (sesion_.parametros.PantallaExtendidaActiva == 1)
        pantalla_->Mostrar(0);
}

void TableroFormas::PulsarBoton3()
{
    if (Ocupado() || !e_.Boton3Habilitado)
        return;
    if (e_.reglas.sistema == sistema_formas::kPreestablecida && e_.Start) {
        if (e_.TcronActivo) {
            cron_.Detener();
            e_.TcronActivo = false;
            e_.CronPausado = true;
        } else {
            cron_.Arrancar();
            e_.TcronActivo = true;
            e_.CronPausado = false;
        }
        return;
    }
    if (e_.Boton3Nivel) {
        const qint16 nivel = ventanas_->ElegirNivel();
        if (nivel >= 1 && nivel <= 3)
            CargarNivelArea();
        return;
    }
    SortearForma();
}

void TableroFormas::SortearForma()
{
    QString forma;
    if (ventanas_->AbrirSorteo(forma))
        e_.Forma = forma;
}

void TableroFormas::PulsarBoton4()
{
    if (Ocupado() || !e_.BotonesLlave || e_.Modo == QLatin1String("C") || ventanas_->LlaveEnUso())
        return;
    OtroCombate([this](CombateNuevo&) {
        if (ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo) == 0) {
            Preguntar(QStringLiteral("NoHayCompetidoresLlave"), Botones::Aceptar, Icono::Informacion);
            return;
        }
        PulsarBoton2();
        SiguienteCombateFormas();
    });
}

void TableroFormas::PulsarBoton5()
{
    if (Ocupado() || !e_.BotonesLlave || ventanas_->LlaveEnUso())
        return;
    OtroCombate([this](CombateNuevo&) {
        if (base_.ContarFilasConsulta(QStringLiteral("select * from maecdf")) == 0) {
            Preguntar(QStringLiteral("MensajeLucha08"), Botones::Aceptar, Icono::Informacion);
            return;
        }
        ventanas_->BuscarLlave();
        if (e_.Cancelar == -1)
            return;
        RestaurarUltimaLlaveFormas();
        qint32 n = ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo);
        if (n == 0 && !ExisteLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo)) {
            GenerarLlave(base_, sesion_.parametros.CodigoTorneo, QStringLiteral("F"), e_.Llave, e_.Grupo);
            n = ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo);
        }
        if (n <= kMaxCompetidoresLlave)
            SiguienteCombateFormas();
        else
            Preguntar(QStringLiteral("MensajeLucha09"), Botones::Aceptar, Icono::Informacion);
    });
}

void TableroFormas::SiguienteCombateFormas()
{
    if (ventanas_->LlaveEnUso())
        return;
    // The bracket board hands the next bout over: not in place of one under way unasked.
    OtroCombate([this](CombateNuevo&) {
        e_.Temp = QStringLiteral("Forma");
        if (ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo) > kMaxCompetidoresLlave) {
            Pitar();
            return;
        }
        pantalla_->Mostrar(0);
        if (area_.LeerEntero(e_.Area, QStringLiteral("arelpp")) == 0)
            ventanas_->AbrirTableroLlave();
        else
            ventanas_->AbrirRanking();
        e_.Forma.clear();
    });
}

void TableroFormas::NuevaLlave()
{
    if (e_.RondaIniciada || ventanas_->LlaveEnUso())
        return;
    OtroCombate([this](CombateNuevo& nuevo) {
        // The category text and the station's last bracket stay as they were
        // until the board hands a bout over.
        nuevo.PonerLlave(qint16(PrepararLlaveNueva(base_, QStringLiteral("F"))));
        nuevo.PonerGrupo(1);
        SiguienteCombateFormas();
    });
}

void TableroFormas::BuscarLlave()
{
    if (ventanas_->LlaveEnUso())
        return;
    OtroCombate([this](CombateNuevo& nuevo) {
        ventanas_->BuscarLlave();
        if (e_.Cancelar == -1)
            return;
        nuevo.PonerLlave(ConvertirOCero(ConvertirAEntero, QVariant(e_.Temp)));
        NombrarCategoria();
        SiguienteCombateFormas();
    });
}

void TableroFormas::PulsarBoton6()
{
    if (Ocupado() || !e_.Boton6Habilitado)
        return;
    // The stored bout just loaded goes on: it is the one on the board.
    if (e_.Recuperable) {
        Reanudar();
        return;
    }
    OtroCombate([this](CombateNuevo&) {
        if (ContarCombatesPorTipo(base_, ActaFormas::kTipoFormas) == 0) {
            Preguntar(QStringLiteral("MensajeLucha11"), Botones::Aceptar, Icono::Informacion);
            return;
        }
        e_.Registro = 0;
        e_.Registro = ventanas_->ElegirCombate();
        if (e_.Registro < 1)
            return;
        e_.Boton1Habilitado = e_.Boton3Habilitado = e_.BotonesLlave = e_.Boton7Habilitado = false;
        e_.Modo = QStringLiteral("S");
        RecuperarCombateFormas();
    });
}

void TableroFormas::Reanudar()
{
    // Cut between rounds, the next round starts as after the rest: with the
    // scores shown and the journal emptied for it. Cut in a round, that round
    // goes on with the journal, which becomes the bout's in one step: kept
    // when it is the bout's own (the rows the phones sent since the last save
    // count); otherwise written again from the record, in one transaction
    // with the owner change.
    const bool enRound = !e_.CortadoEnDescanso;
    // The start's checks first: a continuation they refuse changes nothing.
    if (RehusarPorOtroMarcador(e_.Area) || !VerificarInicioFormas())
        return;
    if (enRound) {
        const bool tomado = SeguirConDiario(e_.Registro, e_.Area, [this] {
            // Each judge starts a round at Ptf; SUMA keeps its points with the sign turned.
            const double ptf = e_.reglas.ptf;
            const double signo = e_.reglas.sistema == sistema_formas::kSuma ? -1 : 1;
            QList<FilaFallo> filas;
            for (int j = 0; j <= e_.Maxjueces; ++j) {
                const PuntajesJuez& p = e_.puntajes[j];
                const double rojo = e_.Ronda == 2 ? p.rojo2 : p.rojo1;
                const double azul = e_.Ronda == 2 ? p.azul2 : p.azul1;
                for (const auto& [color, puntaje] : {std::pair<qint16, double>{1, rojo}, {2, azul}})
                    filas.append(FilaFallo{operacion_formas::nivel3, e_.IdJue[j], e_.Area, e_.Ronda, color,
                                           PuntosDiario(signo * (puntaje - ptf))});
            }
            return filas;
        });
        if (!tomado)
            return;
    } else {
        // What the station typed before goes in first.
        EscribirPendientes();
    }
    // Its record is the one its rounds write from now on.
    acta_.Retomar(e_.Registro);
    e_.Recuperable = false;
    e_.Boton6Habilitado = false;
    e_.CombateReanudado = enRound;
    e_.Start = enRound;
    e_.Boton2Habilitado = false;
    e_.Boton1Habilitado = true;
    PulsarBoton1();
}

void TableroFormas::PulsarBoton7()
{
    if (Ocupado() || !e_.Boton7Habilitado)
        return;
    ventanas_->AjustesArea();
    RecargarAreaFormas();
    // Between the rounds of a bout the scores shown are the first round's: kept.
    if (!CombateEnCurso())
        ReiniciarPuntajesFormas();
}

void TableroFormas::EditarCompetidor(qint16 color)
{
    if (!e_.Start)
        ventanas_->EditarCompetidor(color);
}

} // namespace zeplar
