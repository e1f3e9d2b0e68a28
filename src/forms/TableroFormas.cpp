// The forms scoreboard's rules: load, activation and unload, the heartbeat's
// step, the verdict on the board and the pre-arranged bout's clock.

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
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/VistaMarcador.h"
#include "ui/Sonidos.h"

#include <QtCore/QRandomGenerator>

#include <exception>
#include <functional>

namespace zeplar {

namespace {

const QString kVieneDeLlave = QStringLiteral("Viene de llave");

} // namespace

TableroFormas::TableroFormas(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                             const Sesion& sesion, const FuenteTiempo& tiempo)
    : MotorMarcador(base, textos, mensajero, sonidos, sesion, tiempo, QStringLiteral("Formas")),
      estacion_(base, sesion.UsuarioActual),
      area_(base, textos, sesion.UsuarioActual), acta_(base), cron_(tiempo)
{
}

bool TableroFormas::ModoPrueba() const
{
    return sesion_.parametros.ModoPruebaActivo == 1;
}

QString TableroFormas::Generico(const QString& clave) const
{
    // The board's own wording of a message it shares by key with the sparring
    // board (brackets and categories of forms rather than of sparring).
    const QString propio = textos_.TraerTexto(QStringLiteral("frmforcom"), clave);
    return propio != clave ? propio : textos_.TraerTexto(QStringLiteral("Generic"), clave);
}

QString TableroFormas::TextoNivel() const
{
    return ReemplazarMarcas(Generico(QStringLiteral("NivelN")), {QString::number(e_.NivelA)});
}

QString TableroFormas::Sonido(const char* archivo) const
{
    return e_.RutadelSistema + QStringLiteral("/Sonidos/") + QLatin1String(archivo);
}

// ---- Load, activation, unload ----

void TableroFormas::Cargar()
{
    const Cargando cargando(cargando_);
    // Each step that fails leaves the others to run; the first failure is told at the end.
    std::exception_ptr fallo;
    const auto paso = [&fallo](const std::function<void()>& hacer) {
        try {
            hacer();
        } catch (const ErrorBase&) {
            if (!fallo)
                fallo = std::current_exception();
        }
    };
    e_.Modo = QStringLiteral("T");
    e_.CombateReanudado = false;
    e_.Start = e_.RondaIniciada = false;
    paso([this] { CargarAreaFormas(); });
    e_.MarcoNivelVisible = false;
    paso([this] { RestaurarUltimaLlaveFormas(); });
    e_.Forma.clear();
    paso([this] { BorrarImagenesFormas(); });
    e_.Modo = QStringLiteral("I");
    e_.Boton3Nivel = false;
    if (e_.Ronda == 0)
        e_.Ronda = 1;
    ReiniciarPuntajesFormas();
    RotularCompetidoresFormas();
    paso([this] { diario_.BorrarAvisos(e_.Area); });
    e_.Hayempate = 0;
    paso([this] { e_.TimeOff = estacion_.LeerMinutosInactividad(); });
    Actividad();
    paso([this] { GrabarNivelArea(0); });
    if (fallo)
        std::rethrow_exception(fallo);
}

bool TableroFormas::Activar()
{
    if (e_.Ronda == 0)
        e_.Ronda = 1;
    // A database away is the lasting notice, never a message that would
    // activate the window again.
    const qint16 estacion = sesion_.UsuarioActual;
    bool deLaLlave = false;
    const auto leer = [&] {
        deLaLlave = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base_, estacion, kVieneDeLlave, 0)) == 1;
    };
    if (!Resguardar(leer))
        return false;
    if (!deLaLlave)
        return true;
    Resguardar([&] {
        // A bout under way keeps its bracket: a hand-over left it interrupted
        // first, a board closed without one takes nothing.
        if (e_.Cancelar == 0 && e_.Llave > 0 && !CombateEnCurso())
            RestaurarUltimaLlaveFormas();
        GrabarParametroUsuario(base_, estacion, kVieneDeLlave, 0);
    });
    // A display left open through the hand-over shows the new pair at once.
    pantalla_->MostrarDatos();
    return true;
}

void TableroFormas::GrabarInterrumpido()
{
    // A decided bout whose save waits keeps that save, and a stored bout
    // loaded back and not resumed its record as stored; any other takes the
    // journal as it stands into its record, in a round or between rounds.
    if (sinGrabar_ || e_.Recuperable)
        return;
    const bool descanso = !e_.Start;
    if (TomaSuDiario(descanso, e_.Area, acta_.Escrita()))
        GrabarDelDiario(acta_, descanso);
}

void TableroFormas::Interrumpir()
{
    Detener(true);
}

void TableroFormas::SoltarCombate()
{
    Detener(false);
}

void TableroFormas::Detener(bool liberarArea)
{
    const bool enRonda = e_.Start;
    if (enRonda)
        grabador_->DiferirFin();
    // The board waits for a new bout, which takes a new number at its start.
    e_.Start = e_.RondaIniciada = false;
    e_.essegunda = false;
    e_.Hayempate = 0;
    e_.CombateReanudado = false;
    e_.Ronda = 1;
    e_.TurnoEquipo = 0;
    e_.Boton3Nivel = false;
    e_.MarcoNivelVisible = false;
    e_.Boton1Habilitado = e_.Boton3Habilitado = true;
    Cerrar();
    MostrarFalloFormas(false);
    try {
        // The number the next bout takes.
        CargarAreaFormas();
        if (enRonda && liberarArea)
            GrabarNivelArea(1);
    } catch (const ErrorBase& error) {
        // The area's rules and level are only where its next bout begins: the bout is left all the same.
        Fallo(error);
    }
    ReiniciarPuntajesFormas();
}

qint32 TableroFormas::GrabarDelDiario(ActaFormas& acta, bool descanso)
{
    Transaccion transaccion(base_);
    {
        // Between the two rounds the journal still holds the first one's rows.
        const RondaPrestada ronda(e_.Ronda, descanso && e_.essegunda ? qint16(1) : e_.Ronda);
        CalcularPuntajesFormas();
    }
    ContarVotosFormas();
    const qint32 registro = acta.Grabar(e_, sesion_.parametros.FechaTorneo, descanso);
    transaccion.Confirmar();
    return registro;
}

qint16 TableroFormas::TipoActas() const
{
    return ActaFormas::kTipoFormas;
}

bool TableroFormas::AsentarActa(qint32 registro)
{
    const std::optional<QSqlRecord> fila = ActaMarcador(base_).Leer(registro);
    if (!fila)
        return true;
    // That bout's journal is read through the board's tally: the board's
    // state, and what its tally notes of the bout on it (one may run on
    // another area), come back as they were.
    struct Vuelta {
        TableroFormas& t;
        const EstadoFormas estado;
        SinContar sinContar;
        qsizetype filasVistas;
        qint32 ultimaVista;
        ~Vuelta()
        {
            t.e_ = estado;
            t.sinContar_ = std::move(sinContar);
            t.filasVistas_ = filasVistas;
            t.ultimaVista_ = ultimaVista;
        }
    } vuelta{*this, e_, sinContar_, filasVistas_, ultimaVista_};
    // The rules of the bout's own area, as its continuation reads them.
    e_.Area = ConvertirOCero(ConvertirAEntero, fila->value(QStringLiteral("comare")));
    const std::optional<ReglasAreaFormas> reglas = area_.LeerReglas(e_.Area);
    if (reglas)
        e_.reglas = *reglas;
    const MarcaFormas marca = LeerActa(*fila);
    if (reglas)
        for (int j = 0; j <= e_.Maxjueces; ++j)
            e_.IdJue[j] = reglas->ids[j];
    // Marked as it was: in a round, or between rounds (then before the
    // second round, the journal being the first one's).
    e_.Start = !marca.descanso;
    e_.essegunda = marca.descanso && e_.Ronda == 2 && e_.Hayempate == 0;
    ActaFormas acta(base_);
    acta.Retomar(registro);
    GrabarDelDiario(acta, marca.descanso);
    return true;
}

void TableroFormas::Descargar()
{
    pantalla_->CerrarProximos();
    pantalla_->Mostrar(0);
    cron_.Detener();
    e_.TcronActivo = false;
}

bool TableroFormas::RoundEnCurso() const
{
    return e_.Start;
}

void TableroFormas::ContarDiario()
{
    CalcularPuntajesFormas();
    ContarVotosFormas();
}

void TableroFormas::GrabarActaEnCurso()
{
    GrabarResultadoFormas();
}

// ---- Verdict, record ----

void TableroFormas::MostrarFalloFormas(bool visible)
{
    e_.FalloVisible = visible;
    // Only a saved verdict names its round (CierreGrabado).
    e_.RondaFallo = e_.DesempatesFallo = 0;
    if (!visible)
        return;
    PonerDecision(e_);
}

void TableroFormas::PonerDecision(EstadoFormas& e)
{
    const DecisionFormas d = DefinirGanadorFormas(e.ScoreRk, e.ScoreAk, e.palabras.txtgan, e.palabras.txtroj,
                                                  e.palabras.txtazu, e.palabras.txtemp);
    e.FalloTexto = d.texto;
    e.FalloColor = d.color;
    e.Resultado = d.resultado;
    e.FalloLado = d.resultado == 3 ? 0 : d.resultado;
}

void TableroFormas::GrabarResultadoFormas()
{
    acta_.Grabar(e_, sesion_.parametros.FechaTorneo);
}

// ---- The heartbeat ----

void TableroFormas::PasoLatido()
{
    GrabarCierrePendiente();
    if (e_.Recontando()) {
        ContarDiario();
        if (e_.Start)
            GrabarResultadoFormas();
    } else {
        LeerAvisos();
    }
}

bool TableroFormas::GrabacionFinalPendiente() const
{
    return sinGrabar_.has_value();
}

void TableroFormas::ReintentarGrabacionFinal()
{
    GrabarCierrePendiente();
}

bool TableroFormas::CombateEnCurso() const
{
    // From its first round to its saved verdict: the second round or a
    // tie-break still due, and a decided bout not saved yet, included.
    return e_.Start || e_.essegunda || e_.Hayempate > 0 || sinGrabar_.has_value();
}

QString TableroFormas::AvisoTablero() const
{
    QStringList avisos;
    if (sinGrabar_)
        avisos << Generico(QStringLiteral("CombateSinGrabar"));
    if (const QString sinContar = AvisoSinContar(); !sinContar.isEmpty())
        avisos << sinContar;
    return avisos.join(QLatin1Char(' '));
}

void TableroFormas::Pitar()
{
    if (vista())
        vista()->Pitar();
}

std::optional<ColorBgr> ColorRelojFormas(const QString& reloj, const ReglasAreaFormas& reglas)
{
    if (!reglas.minR && !reglas.segR && !reglas.mint && !reglas.segT)
        return std::nullopt;
    // "mm:ss" texts of two digits each compare as the times they show.
    if (reloj < reglas.TiempoMinimo().right(5) || reloj > reglas.TiempoMaximo().right(5))
        return kColorRojo;
    return ColorBgr(65280);
}

// ---- The pre-arranged bout's clock ----

void TableroFormas::ArrancarCron(qint32 segundos)
{
    cronInicio_ = segundos;
    cron_.Detener();
    cron_.Reiniciar();
    cron_.Arrancar();
    e_.TcronActivo = true;
    e_.Duracion = QStringLiteral("00:%1:%2").arg(segundos / 60, 2, 10, QLatin1Char('0')).arg(segundos % 60, 2, 10,
                                                                                           QLatin1Char('0'));
    e_.Reloj = e_.Duracion.mid(3);
}

void TableroFormas::TicCron()
{
    const qint64 total = cronInicio_ + cron_.SegundosCorridos();
    e_.Duracion = QStringLiteral("%1:%2:%3")
                      .arg(total / 3600 % 24, 2, 10, QLatin1Char('0'))
                      .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                      .arg(total % 60, 2, 10, QLatin1Char('0'));
    e_.Reloj = e_.Duracion.mid(3);
    if (const std::optional<ColorBgr> color = ColorRelojFormas(e_.Reloj, e_.reglas))
        e_.ColorReloj = *color;
}

} // namespace zeplar
