// The decision of a combat bout, its verdict, disqualification and abandonment.

#include "combat/TableroLucha.h"

#include "combat/VistaLucha.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "ui/Sonidos.h"

namespace zeplar {

namespace {

constexpr qint16 kMaximoCompetidores = 32;
const QString kSi = QStringLiteral("6");
const QString kNo = QStringLiteral("7");

} // namespace

// Counts how many judges favour each side, comparing each judge's totals Rtp and Atp. The loop
// includes index Maxjueces, so Maxjueces is the last judge index. A judge whose totals are equal
// counts for neither side. Example: judges at 5-3, 2-4 and 3-3 give rojo 1 and azul 1.
void TableroLucha::ContarJueces(qint16& rojo, qint16& azul) const
{
    rojo = azul = 0;
    for (int i = 0; i <= e_.Maxjueces; ++i) {
        const ContadoresJuez& j = e_.contadores.jueces[i];
        if (j.Rtp > j.Atp)
            ++rojo;
        else if (j.Atp > j.Rtp)
            ++azul;
    }
}

// QString::contains returns true for an empty string. The isEmpty check keeps an empty txtgan from
// matching every verdict.
bool TableroLucha::NombraGanador() const
{
    return !e_.palabras.txtgan.isEmpty() && e_.ffallo.contains(e_.palabras.txtgan);
}

// Runs after each tally and chooses the decision path by fighting system: point fight or judges.
void TableroLucha::CalcularResultadoLucha()
{
    // Under the medical countdown the judges' figures follow their inputs, but
    // no verdict, question or end: the decision runs once the countdown closes.
    if (e_.TiempoMedico) {
        if (e_.SistemadeLucha != sistema_lucha::kPuntoDeLucha)
            CifrasPorJueces();
        return;
    }
    if (e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha)
        DecidirPuntoDeLucha();
    else
        DecidirPorJueces();
}

// Each judge's penalty fields become the bout's penalty totals, which are subtracted from the
// judge's own points. Example: R1p 7 and A1p 5 with TotPtoRoj 2 and TotPtoAzu 0 give Rtp 5 and Atp
// 5, so that judge is even. The displayed scores are then the number of judges favouring each
// side.
void TableroLucha::CifrasPorJueces()
{
    const ContadoresLucha& c = e_.contadores;
    for (int i = 0; i <= e_.Maxjueces; ++i) {
        ContadoresJuez& j = e_.contadores.jueces[i];
        j.Rpe = c.TotPtoRoj;
        j.Ape = c.TotPtoAzu;
        j.Rtp = j.R1p - j.Rpe;
        j.Atp = j.A1p - j.Ape;
    }
    qint16 rojo, azul;
    ContarJueces(rojo, azul);
    e_.ScoreAk = azul;
    e_.ScoreRk = rojo;
}

void TableroLucha::DecidirPorJueces()
{
    CifrasPorJueces();
    // Golden point applies only in the last tie-break round (KontEmpate equal to RondasDesempate)
    // and only when Puntodeoro is 1. Otherwise the verdict follows the judge counts at once.
    const bool puntoDeOro = e_.KontEmpate == e_.RondasDesempate && e_.Puntodeoro == 1;
    if (!puntoDeOro) {
        ActualizarFalloLucha();
        return;
    }
    // At golden point the tie text stays up while TicsEspera is below SegundosEspera. TicsEspera
    // grows only on calls flagged EnTicSegundo. Example: with SegundosEspera 3, the tie text holds
    // for three such calls; the next call resets the counter and shows the judges' verdict.
    if (e_.TicsEspera < e_.SegundosEspera) {
        if (e_.EnTicSegundo)
            ++e_.TicsEspera;
        e_.ffallo = e_.palabras.txtemp;
    } else {
        e_.TicsEspera = 0;
        ActualizarFalloLucha();
    }
    // The question is asked only once a side is named and Ocupado is false. A yes ends the bout; a
    // no is undone inside PreguntarPuntoDeOro.
    if (NombraGanador() && !Ocupado() && PreguntarPuntoDeOro(QStringLiteral("MensajeLucha17")))
        TerminarCombate();
}

// Stops the clock before the modal question so time does not run while the operator answers. On No
// it zeroes the bout, queues deletion of the counted point rows and restarts the clock. Returns
// true only for Yes.
bool TableroLucha::PreguntarPuntoDeOro(const QString& clave)
{
    if (vistaLucha_)
        vistaLucha_->TraerAlFrente();
    DetenerRelojLucha();
    const Respuesta respuesta = Preguntar(clave, Botones::SiNo, Icono::Exclamacion);
    if (respuesta == Respuesta::No) {
        PonerCerosLucha();
        DeshacerPuntosJueces();
        ArrancarRelojLucha();
    }
    return respuesta == Respuesta::Si;
}

// The golden-point and score-limit endings come through here. Disqualification and abandonment
// call FinalizarRoundLucha directly, without the sound or PdatosHabilitado.
void TableroLucha::TerminarCombate()
{
    AlternarSonidoFin();
    FinalizarRoundLucha();
    e_.PdatosHabilitado = true;
}

// Does nothing when the tally has collected no point keys. puntosPorBorrar_ becomes true only when
// Anotar leaves the deletion waiting in the queue.
void TableroLucha::DeshacerPuntosJueces()
{
    if (clavesPuntos_.isEmpty())
        return;
    // While the deletion waits in the queue the rows of the answered exchange
    // are still there: nothing else is decided, so they never propose (or
    // score) again. Once it is written (DiarioBorrado) the tally reads afresh.
    // A press made meanwhile is no row of the exchange and stays.
    puntosPorBorrar_ = !Anotar(AsientoDiario{e_.Area, {}, {}, clavesPuntos_});
}

// Works from the judges' raw points for the current exchange. The operator confirms each proposed
// point. Confirmed points (lpRojo, LpAzul) plus the opponent's penalty points make the score, and
// the bout ends when a score equals TopeLp.
void TableroLucha::DecidirPuntoDeLucha()
{
    if (e_.CombateConcluido)
        return;
    if (puntosPorBorrar_) {
        // The judges' counts still hold those rows: the tally starts afresh
        // once their deletion is written.
        return;
    }
    // Raw points only: penalties are not subtracted here, because further down they are added to
    // the opposite side's score.
    for (int i = 0; i <= e_.Maxjueces; ++i) {
        ContadoresJuez& j = e_.contadores.jueces[i];
        j.Rtp = j.R1p;
        j.Atp = j.A1p;
    }
    qint16 rojo, azul;
    ContarJueces(rojo, azul);
    // Fallo sets Resultado (1 red, 2 blue, 3 otherwise), which the proposal and the confirmation
    // below read.
    Fallo(rojo, azul);

    const bool puntoDeOro = e_.KontEmpate == e_.RondasDesempate && e_.Puntodeoro == 1;
    if (NombraGanador() && puntoDeOro && !Ocupado()) {
        // The judges' majority decides at once, without a proposal.
        if (PreguntarPuntoDeOro(QStringLiteral("MensajeLucha18"))) {
            e_.ScoreAk = azul;
            e_.ScoreRk = rojo;
            e_.CombateConcluido = true;
            TerminarCombate();
        }
        return;
    }

    // The confirmed point goes to the side in Resultado. That still reflects the exchange, because
    // its rows stay until their deletion is written. Example: TopeLp 3, lpRojo 2, red confirmed
    // gives lpRojo 3 and the bout ends before the rows are deleted, since TerminarPorTope replaces
    // those same keys.
    if (e_.ConfirmacionPendiente && e_.RespuestaConfirmacion == kSi) {
        if (e_.Resultado == 1)
            ++e_.lpRojo;
        else if (e_.Resultado == 2)
            ++e_.LpAzul;
        e_.ScoreRk = e_.lpRojo;
        e_.ScoreAk = e_.LpAzul;
        if (e_.lpRojo == e_.TopeLp || e_.LpAzul == e_.TopeLp) {
            TerminarPorTope();
            return;
        }
        DeshacerPuntosJueces();
        e_.ConfirmacionPendiente = false;
        e_.RespuestaConfirmacion.clear();
        return;
    }
    // A rejected proposal only deletes the exchange's rows; no point is counted.
    if (e_.ConfirmacionPendiente && e_.RespuestaConfirmacion == kNo) {
        DeshacerPuntosJueces();
        e_.ConfirmacionPendiente = false;
        e_.RespuestaConfirmacion.clear();
        return;
    }

    // A proposal needs a named side, no disqualification, no pending proposal and a running round.
    // It waits SegundosEspera calls, each call counting here, unlike the judges path, and then
    // shows a message in the side's colour.
    if (NombraGanador() && e_.Descalificacion == 0 && !e_.ConfirmacionPendiente && e_.Start) {
        if (e_.TicsEspera < e_.SegundosEspera) {
            ++e_.TicsEspera;
            return;
        }
        e_.TicsEspera = 0;
        e_.ConfirmacionPendiente = true;
        sonidos_.Reproducir(Sonido("tada.mp3"));
        if (e_.Resultado == 1) {
            e_.Temp = Generico(QStringLiteral("MensajeLucha38"));
            e_.MsgPtoColor = kColorRojo;
        } else if (e_.Resultado == 2) {
            e_.Temp = Generico(QStringLiteral("MensajeLucha39"));
            e_.MsgPtoColor = kColorAzul;
        }
        e_.MsgPtoTxt = e_.Temp;
        e_.MsgPtoVisible = true;
    }

    // The score is rewritten only when a penalty total changes or has not been shown yet. Example:
    // lpRojo 1, LpAzul 0, TotPtoRoj 0 and TotPtoAzu 2 give ScoreRk 3 and ScoreAk 0.
    const qint32 castigoRojo = e_.contadores.TotPtoRoj;
    const qint32 castigoAzul = e_.contadores.TotPtoAzu;
    if (castigoRojo != e_.UltimoCastigoRojo || castigoAzul != e_.UltimoCastigoAzul) {
        e_.UltimoCastigoRojo = EnteroOCero(castigoRojo);
        e_.UltimoCastigoAzul = EnteroOCero(castigoAzul);
        e_.MarcadorMostrado = false;
    }
    if (!e_.MarcadorMostrado) {
        e_.ScoreRk = e_.lpRojo + castigoAzul;
        e_.ScoreAk = e_.LpAzul + castigoRojo;
        e_.MarcadorMostrado = true;
    }
    // Penalties can also end the bout. With unequal penalty totals, no disqualification, a running
    // round and no earlier end, a score equal to TopeLp makes the verdict from the scores
    // themselves.
    if (castigoRojo == castigoAzul || e_.Descalificacion != 0 || !e_.Start || e_.CombateConcluido)
        return;
    e_.ScoreRk = e_.lpRojo + castigoAzul;
    e_.ScoreAk = e_.LpAzul + castigoRojo;
    if (e_.ScoreRk != e_.TopeLp && e_.ScoreAk != e_.TopeLp)
        return;
    Fallo(EnteroOCero(e_.ScoreRk), EnteroOCero(e_.ScoreAk));
    e_.CombateConcluido = true;
    DeshacerPuntosJueces();
    DetenerRelojLucha();
    TerminarCombate();
}

// A single journal entry carries one sumar row per judge and side, holding the final confirmed
// points, together with the keys of the counted rows. Two judges (Maxjueces 1) make four rows.
void TableroLucha::TerminarPorTope()
{
    e_.CombateConcluido = true;
    QList<FilaFallo> filas;
    for (int a = 0; a <= e_.Maxjueces; ++a)
        for (qint16 color : {1, 2})
            filas.append({operacion::sumar, e_.IdJue[a], e_.Area, e_.Ronda, color,
                          color == 1 ? e_.lpRojo : e_.LpAzul});
    // The judges' points the tally counted give way to the final score, as one
    // input of the station (it waits in the queue while the database is away).
    try {
        // The tally is recomputed only when the entry was written at once and no bout is being
        // recovered.
        if (Anotar(AsientoDiario{e_.Area, {}, filas, clavesPuntos_}) && !e_.RecuperandoCombate)
            RecalcularFallosLucha();
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
    for (int i = 0; i <= e_.Maxjueces; ++i)
        e_.contadores.jueces[i] = {};
    // This colouring runs on counters already cleared, before the pending flag drops.
    // RestablecerJuecesLucha then sets every frame back to neutral.
    if (e_.FalloDirecto)
        ColorearJuecesLucha();
    TerminarCombate();
    e_.ConfirmacionPendiente = false;
    e_.RespuestaConfirmacion.clear();
    RestablecerJuecesLucha();
}

void TableroLucha::ActualizarFalloLucha()
{
    Fallo(EnteroOCero(e_.ScoreRk), EnteroOCero(e_.ScoreAk));
}

// Builds the verdict text from the two counts and the disqualification code. Resultado and
// colorFallo come from comparing that text with each side's winner text, so a tie, both out or
// both abandoning give Resultado 3. Codes 1 and 11 give blue the win and 2 and 12 give red the
// win. An unknown code leaves the text empty.
QString TableroLucha::Fallo(qint16 rojo, qint16 azul)
{
    const PalabrasMando& p = e_.palabras;
    QString texto;
    switch (e_.Descalificacion) {
    case 0:
        texto = p.txtemp;
        if (rojo > azul)
            texto = p.TextoGanador(1);
        else if (azul > rojo)
            texto = p.TextoGanador(2);
        // Fewer than two judges in favour make a tie, save at the end of a point fight.
        if (!(e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha && !e_.OfreceFin) &&
            ((rojo > azul && rojo < 2) || (azul > rojo && azul < 2)))
            texto = p.txtemp;
        break;
    case 1:
    case 11: texto = p.TextoGanador(2); break;
    case 2:
    case 12: texto = p.TextoGanador(1); break;
    case 3: texto = Generico(QStringLiteral("descalificados")); break;
    case 13: texto = QStringLiteral("ABANDONO DE AMBOS"); break;
    default: break;
    }
    e_.ffallo = texto;
    if (texto == p.TextoGanador(1)) {
        e_.colorFallo = kColorRojo;
        e_.Resultado = 1;
    } else if (texto == p.TextoGanador(2)) {
        e_.colorFallo = kColorAzul;
        e_.Resultado = 2;
    } else {
        e_.colorFallo = kColorBotonApagado;
        e_.Resultado = 3;
    }
    return texto;
}

// A judge whose raw points are equal shows white with image 3 while a confirmation is pending,
// otherwise neutral with image 1. The side ahead gets its colour and image 2.
void TableroLucha::ColorearJuecesLucha()
{
    for (int i = 0; i <= e_.Maxjueces; ++i) {
        const ContadoresJuez& j = e_.contadores.jueces[i];
        if (j.R1p == j.A1p) {
            e_.colorMarco[i] = e_.ConfirmacionPendiente ? kColorBlanco : kColorMarcoNeutro;
            e_.imagenJuez[i] = e_.ConfirmacionPendiente ? 3 : 1;
        } else {
            e_.colorMarco[i] = j.R1p > j.A1p ? kColorRojo : kColorAzul;
            e_.imagenJuez[i] = 2;
        }
    }
}

void TableroLucha::RestablecerJuecesLucha()
{
    // The whole colorMarco array is filled, but images are reset only up to Maxjueces.
    e_.colorMarco.fill(kColorMarcoNeutro);
    for (int i = 0; i <= e_.Maxjueces; ++i)
        e_.imagenJuez[i] = 1;
}

// DecidirPuntoDeLucha acts on this answer on its next run.
void TableroLucha::ConfirmarPunto(bool si)
{
    e_.MsgPtoVisible = false;
    e_.RespuestaConfirmacion = si ? kSi : kNo;
}

// ---- Reset, disqualification, brackets, abandonment ----

bool TableroLucha::Excluir(qint16 codigoAmbos, qint16 codigoRojo, qint16 codigoAzul, const QString& texto)
{
    // Respuesta is compared with the lower-cased generic texts. Anything else, including empty,
    // changes nothing and returns false. The matching code goes to Descalificacion; the text goes
    // to the red label (L0), the blue label (L1), or both for "ambos".
    const QString& respuesta = e_.Respuesta;
    if (respuesta.isEmpty())
        return false;
    const bool ambos = respuesta == Generico(QStringLiteral("ambos")).toLower();
    const bool rojo = !ambos && respuesta == Generico(QStringLiteral("txtroj")).toLower();
    const bool azul = !ambos && !rojo && respuesta == Generico(QStringLiteral("txtazu")).toLower();
    if (!ambos && !rojo && !azul)
        return false;
    e_.Descalificacion = ambos ? codigoAmbos : rojo ? codigoRojo : codigoAzul;
    if (ambos || rojo) {
        e_.RojaL0Visible = true;
        e_.RojaL0 = texto;
    }
    if (ambos || azul) {
        e_.RojaL1Visible = true;
        e_.RojaL1 = texto;
    }
    return true;
}

void TableroLucha::PulsarBoton4()
{
    if (!e_.OfreceDescalificacion) {
        // A bout between rounds, at a tie-break or waiting for its save is asked
        // about first; a final between its rounds in the words of its own.
        const bool finalEntreRondas = e_.Final && e_.Rondas > 1 && e_.EtapaCombate == 1;
        const QString pregunta =
            finalEntreRondas ? QStringLiteral("MensajeLucha40") : QStringLiteral("CombateEnCursoOtro");
        OtroCombate(
            [this](CombateNuevo&) {
                e_.RecuperandoCombate = false;
                rondas_->NuevoCombate(0);
                e_.EtapaCombate = 0;
                e_.Modo = QStringLiteral("I");
                area_.MarcarArea(e_.Area, 0);
                llaves_->CargarUltimaLlave();
                rondas_->BorrarImagenes();
                if (e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha)
                    RestablecerJuecesLucha();
            },
            pregunta);
        return;
    }
    // Without a view the answer is empty, so Excluir returns false and nothing changes. Codes 3, 1
    // and 2 match Fallo, where 1 gives blue the win.
    e_.Respuesta = vistaLucha_ ? vistaLucha_->PreguntarCompetidor(Generico(QStringLiteral("descalificacion")).toLower()) : QString();
    e_.Temp = Generico(QStringLiteral("descalificado"));
    if (!Excluir(3, 1, 2, e_.Temp))
        return;
    e_.OfreceDescalificacion = false;
    e_.CombateConcluido = true;
    FinalizarRoundLucha();
}

// Abandonment codes 13, 11 and 12 map in Fallo to both abandoning, blue winning and red winning.
// Outside abandonment, mode "C" only beeps; otherwise the next bout starts only for 1 to
// kMaximoCompetidores competitors.
void TableroLucha::PulsarBoton5()
{
    if (e_.OfreceAbandono) {
        e_.Respuesta = vistaLucha_ ? vistaLucha_->PreguntarCompetidor(Generico(QStringLiteral("abandono")).toLower()) : QString();
        if (!Excluir(13, 11, 12, Generico(QStringLiteral("abandono"))))
            return;
        e_.OfreceAbandono = false;
        e_.CombateConcluido = true;
        FinalizarRoundLucha();
        return;
    }
    if (e_.Modo == QLatin1String("C")) {
        if (vistaLucha_)
            vistaLucha_->Pitar();
        return;
    }
    const qint16 competidores = llaves_->ContarCompetidores(e_.Llave, e_.Grupo);
    if (competidores == 0)
        Preguntar(QStringLiteral("MensajeLucha04"), Botones::Aceptar, Icono::Informacion);
    else if (competidores > kMaximoCompetidores)
        Preguntar(QStringLiteral("MensajeLucha05"), Botones::Aceptar, Icono::Informacion);
    else
        SiguienteCombate();
}

} // namespace zeplar
