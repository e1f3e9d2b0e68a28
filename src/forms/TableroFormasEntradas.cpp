// The forms scoreboard's journal: the judges' inputs, their tally and votes.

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

// The operation of the row InfoAut writes for a judge: colour 0 and no points, in the round that
// runs.
const QString kMensaje = QStringLiteral("mensaje");

} // namespace

// ---- Journal and tally ----

void TableroFormas::InsertarFalloFormas(const QString& operacion, const QString& juez, qint16 round, qint16 color,
                                        double puntos)
{
    // A row that Anotar refuses is never tallied here; when RecuentoAlLatido holds, Seguir is not
    // called from here either.
    if (Anotar(FilaFallo{operacion, juez, e_.Area, round, color, PuntosDiario(puntos)}) && !RecuentoAlLatido())
        Seguir();
}

void TableroFormas::Seguir()
{
    // The database's waits are bounded by kEsperaMaxima while this object lives, which covers the
    // whole tally below.
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    // Between rounds nothing is tallied: the journal may hold the last round's rows.
    if (e_.CombateReanudado || !e_.Recontando())
        return;
    // Scores come before votes: ContarVotosFormas reads the puntajes that CalcularPuntajesFormas
    // has just written.
    try {
        CalcularPuntajesFormas();
        ContarVotosFormas();
    } catch (const ErrorBase& error) {
        // A database error in either step goes to Fallo rather than out of this method; an error
        // in the scores skips the vote count.
        Fallo(error);
    }
}

void TableroFormas::LimpiarFallosFormas()
{
    // The rows-not-counted warning is cleared only when the journal was prepared; a refusal leaves
    // the last warning as it was.
    if (PrepararDiario(e_.Area))
        sinContar_ = {};
}

// Writes its result into the state passed in: its rules, judges and round go into DatosRecuento,
// and its current puntajes are the starting point.
ResultadoRecuento TableroFormas::Recontar(EstadoFormas& e, const QList<FilaFallo>& filas) const
{
    DatosRecuento datos;
    // All kJuecesFormas ids are copied, though only the first Maxjueces + 1 get scores back.
    for (int j = 0; j < kJuecesFormas; ++j)
        datos.ids[j] = e.IdJue[j];
    datos.maxjueces = e.Maxjueces;
    datos.ptf = e.reglas.ptf;
    datos.sistema = e.reglas.sistema;
    datos.ronda = e.Ronda;
    const ResultadoRecuento r = zeplar::CalcularPuntajesFormas(filas, datos, e.puntajes);
    // Only judges 0 to Maxjueces take the new scores: with Maxjueces 2, judges 0, 1 and 2 change
    // and the other slots keep theirs.
    for (int j = 0; j <= e.Maxjueces; ++j)
        e.puntajes[j] = r.puntajes[j];
    e.DescontadoNivel = r.descontadoNivel;
    // Frame colours follow the scores only on areas that decide by direct vote (falloDirecto 1).
    if (e.reglas.falloDirecto == 1)
        for (int j = 0; j <= e.Maxjueces; ++j)
            e.ColorMarco[j] = ColorMarcoJuez(e.puntajes[j]);
    return r;
}

void TableroFormas::CalcularPuntajesFormas()
{
    const QList<FilaFallo> filas = diario_.Leer(e_.Area);
    // Reading the journal counts as area activity only when its rows differ from the last read.
    NotarFilas(filas);
    ResultadoRecuento r = Recontar(e_, filas);
    // The area's judges written anew since the board read them (a round that
    // does not load the area again: the second one, a continued bout): their
    // phones' rows count once the board has them.
    if (!r.juecesDesconocidos.isEmpty() && TomarJuecesDelArea())
        r = Recontar(e_, filas);
    // Kept for AvisoSinContar; it is set after any second recount, so judges just taken from the
    // area no longer appear as unknown.
    sinContar_ = {r.sinContar, r.juecesDesconocidos};
    for (int juez : std::as_const(r.avisos))
        Alerta(juez);
}

bool TableroFormas::TomarJuecesDelArea()
{
    const std::optional<JuecesArea> jueces = area_.LeerJueces(e_.Area);
    // Another number of judges would change the bout's votes: not in its course.
    if (!jueces || jueces->maxjueces != e_.Maxjueces)
        return false;
    // True only when at least one id differs, which is what makes CalcularPuntajesFormas recount;
    // the same ids read again give false and no second pass.
    bool cambiados = false;
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        if (e_.IdJue[j] == jueces->ids[j])
            continue;
        e_.IdJue[j] = jueces->ids[j];
        cambiados = true;
    }
    return cambiados;
}

QString TableroFormas::AvisoSinContar() const
{
    // No rows left out means no warning: an empty string.
    if (sinContar_.filas == 0)
        return {};
    const QString filas =
        sinContar_.filas == 1 ? QStringLiteral("FilasSinContarUna") : QStringLiteral("FilasSinContar");
    QString aviso = ReemplazarMarcas(Generico(filas), {QString::number(sinContar_.filas)});
    // For example, 3 rows and two unknown judges give the plural rows text with 3 in its mark,
    // followed by the plural judges text with both ids joined by ", ".
    if (!sinContar_.jueces.isEmpty()) {
        QStringList jueces;
        for (const QString& juez : sinContar_.jueces)
            jueces << ConMarcasVisibles(juez);
        const QString ajenos =
            jueces.size() == 1 ? QStringLiteral("JuecesSinContarUno") : QStringLiteral("JuecesSinContar");
        aviso += QLatin1Char(' ') + ReemplazarMarcas(Generico(ajenos), {jueces.join(QStringLiteral(", "))});
    }
    return aviso;
}

void TableroFormas::NotarFilas(const QList<FilaFallo>& filas)
{
    // A row another device wrote (a judge's phone) is activity at the area.
    const qint32 ultima = filas.isEmpty() ? 0 : filas.last().registro;
    // Both the count and the last row number are compared: a row deleted and another added keep
    // the count but change the last number.
    if (filas.size() != filasVistas_ || ultima != ultimaVista_)
        Actividad();
    filasVistas_ = filas.size();
    ultimaVista_ = ultima;
}

void TableroFormas::LeerAvisos()
{
    const QList<FilaFallo> filas = diario_.Leer(e_.Area);
    NotarFilas(filas);
    for (const FilaFallo& fila : filas) {
        if (fila.operacion != operacion::aviso)
            continue;
        // When several slots hold the same id, the last one found wins; a notice whose judge is
        // not on the board raises no alert.
        int juez = -1;
        for (int j = 0; j <= e_.Maxjueces; ++j)
            if (e_.IdJue[j] == ConvertirATexto(fila.juez))
                juez = j;
        if (juez >= 0)
            Alerta(juez);
    }
}

void TableroFormas::Alerta(int juez)
{
    sonidos_.Reproducir(Sonido("ringout.wav"));
    MostrarAviso(QStringLiteral("Aviso juez %1").arg(juez + 1), 5);
    // Every notice row of the area is deleted, not only this judge's; LeerAvisos still alerts for
    // the rows it had already read.
    diario_.BorrarAvisos(e_.Area);
}

void TableroFormas::ContarVotosFormas()
{
    const Votos v = zeplar::ContarVotosFormas(e_.puntajes, e_.Maxjueces);
    e_.ScoreRk = v.rojo;
    e_.ScoreAk = v.azul;
}

void TableroFormas::InfoAut(int juez)
{
    if (juez < 0 || juez >= kJuecesFormas)
        return;
    InsertarFalloFormas(kMensaje, e_.IdJue[juez], e_.Ronda, 0, 0);
}

void TableroFormas::PulsarPuntaje(int juez, qint16 color, qint16 ronda, qint16 boton)
{
    // Test inputs, only at a real level and on the round that runs.
    if (!ModoPrueba() || !e_.Start || e_.Ronda != ronda || juez < 0 || juez > e_.Maxjueces || e_.NivelA < 1 ||
        e_.NivelA > 3)
        return;
    const PuntajesJuez& p = e_.puntajes[juez];
    // The judge's current score for that colour and round lets PuntosClicFormas work out the
    // points of the press from the level's step, pmf and ptf; no value means no row is written.
    const double v = color == 1 ? (ronda == 1 ? p.rojo1 : p.rojo2) : (ronda == 1 ? p.azul1 : p.azul2);
    const std::optional<double> puntos = PuntosClicFormas(boton, e_.reglas.puntuacion, v,
                                                          e_.reglas.descuentos[e_.NivelA - 1], e_.reglas.pmf,
                                                          e_.reglas.ptf);
    if (puntos)
        InsertarFalloFormas(operacion_formas::Nivel(e_.NivelA), e_.IdJue[juez], e_.Ronda, color, *puntos);
}

void TableroFormas::VotarJuez(int juez, qint16 color)
{
    // Only on direct-vote areas while a round runs, and only for a judge of the bout.
    if (e_.reglas.falloDirecto != 1 || !e_.Start || juez < 0 || juez > e_.Maxjueces)
        return;
    // The judge's rows of the colour go and the other colour loses a point, as one input.
    const QString& id = e_.IdJue[juez];
    // A vote for red (1) by judge 0 deletes judge 0's red rows in every round (round 0) and adds a
    // nivel3 row of -1 for blue in the running round.
    const AsientoDiario voto{e_.Area,
                             {BorradoJuez{id, color, 0}},
                             {FilaFallo{operacion_formas::nivel3, id, e_.Area, e_.Ronda, color == 1 ? 2 : 1, -1}}};
    if (Anotar(voto))
        Seguir();
}

void TableroFormas::PulsarAsignar()
{
    // Before a round starts, the button opens the phones' codes instead.
    if (!e_.Start) {
        ventanas_->CodigosTelefonos();
        return;
    }
    if (!ModoPrueba())
        return;
    // Random scores until the votes decide; each attempt is bounded, and so is their number.
    constexpr int kIntentos = 100;
    QRandomGenerator* azar = QRandomGenerator::global();
    for (int intento = 0; intento < kIntentos; ++intento) {
        // The running bout's own journal written anew, still its own.
        CambioDiario prueba{e_.Area, acta_.Escrita()};
        // Each judge and colour gets a nivel1 row of -1 to -9 points (bounded(9) yields 0 to 8);
        // under other scoring systems no rows are added, so every attempt writes an empty journal.
        if (e_.reglas.puntuacion == 0 || e_.reglas.puntuacion == 1)
            for (int j = 0; j <= e_.Maxjueces; ++j)
                for (qint16 color : {qint16(1), qint16(2)})
                    prueba.filas.append(FilaFallo{operacion_formas::nivel1, e_.IdJue[j], e_.Area, e_.Ronda, color,
                                                  double(-(azar->bounded(9) + 1))});
        // A refused write ends the attempts, leaving the journal as CambiarDiario left it.
        if (!CambiarDiario(prueba))
            return;
        CalcularPuntajesFormas();
        ContarVotosFormas();
        // Stops at the first attempt whose votes differ; after 100 ties, the last attempt's rows
        // and scores stay.
        if (e_.ScoreRk != e_.ScoreAk)
            return;
    }
}

// ---- Judges' buttons ----

EstadoBotonFormas TableroFormas::EstadoBoton(int juez) const
{
    EstadoBotonFormas b;
    b.nivel = e_.NivelA;
    b.directo = e_.reglas.falloDirecto == 1;
    b.sistemaPuntuacion = e_.reglas.puntuacion;
    b.maxjueces = e_.Maxjueces;
    b.pmf = e_.reglas.pmf;
    b.ptf = e_.reglas.ptf;
    // Step, cap and amounts already deducted are filled only for levels 1 to 3: the level indexes
    // descuentos and topes from 0, but DescontadoNivel from 1, whose second index is the colour (1
    // red, 2 blue).
    if (b.nivel >= 1 && b.nivel <= 3) {
        b.paso = e_.reglas.descuentos[size_t(b.nivel - 1)];
        b.tope = e_.reglas.topes[size_t(b.nivel - 1)];
        b.descontadoRojo = e_.DescontadoNivel[size_t(b.nivel)][1];
        b.descontadoAzul = e_.DescontadoNivel[size_t(b.nivel)][2];
    }
    // An index outside the array leaves rojo and azul at their defaults; round 1 reads the
    // first-round scores, and any other round reads the second.
    if (juez >= 0 && juez < kJuecesFormas) {
        const PuntajesJuez& p = e_.puntajes[size_t(juez)];
        b.rojo = e_.Ronda == 1 ? p.rojo1 : p.rojo2;
        b.azul = e_.Ronda == 1 ? p.azul1 : p.azul2;
    }
    return b;
}

void TableroFormas::AplicarBotonFormas(int juez, const RespuestaBotonFormas& respuesta)
{
    // Nothing is written for a judge outside the bout or for an empty response.
    if (juez < 0 || juez > e_.Maxjueces || respuesta.Nada())
        return;
    const QString& id = e_.IdJue[size_t(juez)];
    AsientoDiario pulsacion{e_.Area, {}, {}};
    // The deletion and the new row go in as one entry, so the judge's old rows of that colour are
    // replaced in one step; todasLasRondas widens the deletion to round 0, meaning every round.
    if (respuesta.borrado)
        pulsacion.borrados << BorradoJuez{id, respuesta.borrado->color,
                                          respuesta.borrado->todasLasRondas ? qint16(0) : e_.Ronda};
    if (respuesta.fila)
        pulsacion.filas << FilaFallo{respuesta.fila->operacion, id,    e_.Area, e_.Ronda, respuesta.fila->color,
                                     PuntosDiario(respuesta.fila->puntos)};
    if (Anotar(pulsacion))
        Seguir();
}

void TableroFormas::ReiniciarColorFormas(qint16 color)
{
    if (!e_.Start || (color != 1 && color != 2) || e_.NivelA < 1 || e_.NivelA > 3)
        return;
    AsientoDiario reinicio{e_.Area, {}, {}};
    // Each judge's rows of the colour in the running round are deleted, and one row at minus the
    // first level's cap takes their place under the level now chosen.
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        const QString& id = e_.IdJue[size_t(j)];
        reinicio.borrados << BorradoJuez{id, color, e_.Ronda};
        reinicio.filas << FilaFallo{operacion_formas::Nivel(e_.NivelA), id, e_.Area, e_.Ronda, color,
                                    PuntosDiario(-double(e_.reglas.topes[0]))};
    }
    if (Anotar(reinicio))
        Seguir();
}

} // namespace zeplar
