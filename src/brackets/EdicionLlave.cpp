/*
 * Carries out the hand edits on one bracket's movdll rows. Each public edit runs a private step
 * through EnTransaccion. That commits when the step returns, and when a statement throws ErrorBase
 * it leaves the transaction unconfirmed, restores Sen1 and answers Fallo. The steps read the
 * places the board last drew, refuse with Pitido or Mensaje before any write, and otherwise
 * combine BorrarFilas, CopiarFila, Intercambiar and Ubicar. Sen1 persists between calls:
 * Retroceder sets or clears it to decide whether the bracket is placed again.
 */
#include "brackets/EdicionLlave.h"

#include "brackets/ConsultasLlave.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/TablaLlaves.h"
#include "common/BaseDatos.h"
#include "common/Transaccion.h"

namespace zeplar {

namespace {

const QString kCompetenciaIniciada = QStringLiteral("CompetenciaIniciada");

// Only the outcome is set. All optional fields stay empty, so Responder leaves the selection and
// podium alone.
ResultadoEdicion Con(Desenlace desenlace)
{
    ResultadoEdicion resultado;
    resultado.desenlace = desenlace;
    return resultado;
}

ResultadoEdicion ConMensaje(const QString& clave, const QString& valor = {})
{
    ResultadoEdicion resultado = Con(Desenlace::Mensaje);
    resultado.clave = clave;
    resultado.valor = valor;
    return resultado;
}

} // namespace

EdicionLlave::EdicionLlave(BaseDatos& base, const LlaveTablero& llave) : base_(base), llave_(llave) {}

bool EdicionLlave::CompetenciaIniciada()
{
    return zeplar::CompetenciaIniciada(base_, llave_.tipo, llave_.numero, llave_.grupo);
}

bool EdicionLlave::ChequearCompetidorAvanzado(const QString& nombre)
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT COUNT(*)") + kDeLaLlave + QStringLiteral(" AND dllnom = ?"),
                                    {llave_.tipo, llave_.numero, llave_.grupo, nombre});
    // A single row is one placement. Two or more mean the name stands in more than one stage, and
    // no row at all gives false.
    return fila.next() && fila.value(0).toInt() > 1;
}

ResultadoEdicion EdicionLlave::EnTransaccion(const Paso& paso)
{
    // Retroceder may set Sen1 and then throw in a later statement. Saving it first lets a failed
    // edit leave the flag as it was.
    const bool sen1 = Sen1;
    try {
        Transaccion transaccion(base_);
        // Confirmar runs after any returned result, Pitido and Mensaje included. Those steps
        // refuse before writing, so nothing changes.
        ResultadoEdicion resultado = paso();
        transaccion.Confirmar();
        return resultado;
    } catch (const ErrorBase& error) {
        Sen1 = sen1;
        ResultadoEdicion resultado = Con(Desenlace::Fallo);
        resultado.fallo = error;
        return resultado;
    }
}

void EdicionLlave::BorrarFilas(const QString& nombre, qint16 instancia)
{
    base_.Ejecutar(QStringLiteral("DELETE") + kDeLaLlave + QStringLiteral(" AND dllnom = ? AND dllins = ?"),
                   {llave_.tipo, llave_.numero, llave_.grupo, nombre, instancia});
}

void EdicionLlave::CopiarFila(const QString& nombre, qint16 desde, qint16 hasta, qint32 orden)
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT dllsoc, dllnom") + kDeLaLlave
                                        + QStringLiteral(" AND dllnom = ? AND dllins = ? ORDER BY dllord, dllreg"),
                                    {llave_.tipo, llave_.numero, llave_.grupo, nombre, desde});
    // Without a source row nothing is inserted, and the calling edit still reports Hecho.
    if (!fila.next())
        return;
    // The values are copied out before finish(), which releases the result set ahead of the INSERT
    // on the same connection.
    const QVariantList valores{llave_.numero, llave_.grupo, llave_.tipo, orden,         fila.value(0),
                               fila.value(1), hasta,        kTipoEntrada, kOrigenManual};
    fila.finish();
    base_.Ejecutar(QStringLiteral("INSERT INTO movdll (dllnum, dllgrp, dlltco, dllord, dllsoc, dllnom, dllins, "
                                  "dlltip, dlltpa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   valores);
}

ResultadoEdicion EdicionLlave::Ubicar()
{
    // Ubicar's outcome is always Hecho; a failure surfaces only as a thrown ErrorBase.
    UbicarLlave(base_, llave_.tipo, llave_.numero, llave_.grupo);
    return Con(Desenlace::Hecho);
}

ResultadoEdicion EdicionLlave::AvanzarCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido)
{
    return EnTransaccion([&] { return Avanzar(lugares, elegido); });
}

ResultadoEdicion EdicionLlave::Avanzar(const LugaresDibujados& lugares, PosicionLlave elegido)
{
    const qint16 k = elegido.columna;
    // Columns below 1, the winner's column and anything beyond it cannot advance.
    if (k < 1 || k >= kColumnaGanador)
        return Con(Desenlace::Pitido);
    const LugarDibujado& competidor = lugares.Lugar(elegido);
    // Two places feed each place of the next column. For example, indices 4 and 5 of column 2 both
    // lead to index 2 of column 3.
    const PosicionLlave destino{qint16(k + 1), qint16(elegido.indice / 2)};
    if (lugares.Lugar(destino).Lleno() || lugares.ColumnaMuestra(destino.columna, competidor.leyenda))
        return Con(Desenlace::Pitido);

    // Any older row of the competitor in the target stage is removed first, so he never has two
    // rows there.
    BorrarFilas(competidor.nombre, destino.columna);
    // Slots are 1-based: target index 2 is stored as dllord 3.
    CopiarFila(competidor.nombre, k, destino.columna, elegido.indice / 2 + 1);
    ResultadoEdicion resultado = Con(Desenlace::Hecho);
    resultado.instancia = destino.columna;
    if (destino.columna == kColumnaGanador) {
        // The final is decided: the other finalist is the runner-up, slot 2 of
        // the final's stage; an earlier runner-up row of his goes first.
        const LugarDibujado& subcampeon = lugares.Lugar({k, qint16(elegido.indice == 0 ? 1 : 0)});
        BorrarFilas(subcampeon.nombre, kColumnaGanador);
        CopiarFila(subcampeon.nombre, k, kColumnaGanador, 2);
        // nombre moves the board's selection onto the runner-up's caption, and podio fills both
        // podium captions.
        resultado.nombre = subcampeon.leyenda;
        resultado.podio = std::pair{competidor.leyenda, subcampeon.leyenda};
    }
    return resultado;
}

ResultadoEdicion EdicionLlave::RetrocederCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido)
{
    return EnTransaccion([&] { return Retroceder(lugares, elegido); });
}

ResultadoEdicion EdicionLlave::Retroceder(const LugaresDibujados& lugares, PosicionLlave elegido)
{
    const qint16 k = elegido.columna;
    // Unlike an advance, this bound admits the winner's column, so the champion can be taken back.
    if (k < 1 || k > kColumnaGanador)
        return Con(Desenlace::Pitido);
    const LugarDibujado& competidor = lugares.Lugar(elegido);
    // Before the start nobody may leave the first two columns; from columns 2
    // to 5 only a competitor who also stands in another column may go back.
    if (k <= 2 && !CompetenciaIniciada())
        return Con(Desenlace::Pitido);
    if (k >= 2 && k <= 5) {
        if (!ChequearCompetidorAvanzado(competidor.nombre))
            return Con(Desenlace::Pitido);
        // Setting Sen1 here makes the check after the delete skip re-placing the bracket.
        Sen1 = true;
    }
    BorrarFilas(competidor.nombre, k);
    // The start is checked again after the delete. If someone still stands twice, or Sen1 was set,
    // only the flag is cleared. Otherwise the whole bracket is placed again.
    if (CompetenciaIniciada() || Sen1)
        Sen1 = false;
    else
        Ubicar();
    ResultadoEdicion resultado = Con(Desenlace::Hecho);
    // A pair of empty strings clears both podium captions on the board.
    resultado.podio = std::pair{QString(), QString()};
    return resultado;
}

ResultadoEdicion EdicionLlave::IntercambiarCompetidores(const LugaresDibujados& lugares, PosicionLlave a,
                                                        PosicionLlave b)
{
    return EnTransaccion([&] { return Intercambiar(lugares, a, b); });
}

ResultadoEdicion EdicionLlave::Intercambiar(const LugaresDibujados& lugares, PosicionLlave a, PosicionLlave b)
{
    const QString nombreA = lugares.Lugar(a).nombre;
    const QString nombreB = lugares.Lugar(b).nombre;
    QSqlQuery filaB = base_.Ejecutar(QStringLiteral("SELECT dllord") + kDeLaLlave
                                         + QStringLiteral(" AND dllnom = ? AND dllins = ? ORDER BY dllord, dllreg"),
                                     {llave_.tipo, llave_.numero, llave_.grupo, nombreB, b.columna});
    // Without B's row A would get a slot that no place shows.
    if (nombreB.isEmpty() || !filaB.next())
        return Con(Desenlace::Pitido);
    // The slot is read before finish() releases the query and before the UPDATEs run.
    const QVariant ordenB = filaB.value(0);
    filaB.finish();
    const QString actualizar = QStringLiteral("UPDATE movdll SET dllins = ?, dllord = ? WHERE dlltco = ? AND "
                                              "dllnum = ? AND dllgrp = ? AND dllnom = ? AND dllins = ?");
    // A first: B is then picked by its name and its old column, so A, already
    // in that column, is not touched again.
    if (!nombreA.isEmpty())
        base_.Ejecutar(actualizar,
                       {b.columna, ordenB, llave_.tipo, llave_.numero, llave_.grupo, nombreA, a.columna});
    // B gets A's column and A's 1-based slot. For example, with a={3,0} and b={3,1}, A first takes
    // B's dllord, then B gets dllord 1.
    base_.Ejecutar(actualizar, {a.columna, a.indice + 1, llave_.tipo, llave_.numero, llave_.grupo, nombreB,
                                b.columna});
    return Con(Desenlace::Hecho);
}

ResultadoEdicion EdicionLlave::BajarCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido)
{
    return EnTransaccion([&] { return Mover(lugares, elegido, true); });
}

ResultadoEdicion EdicionLlave::SubirCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido)
{
    return EnTransaccion([&] { return Mover(lugares, elegido, false); });
}

ResultadoEdicion EdicionLlave::Mover(const LugaresDibujados& lugares, PosicionLlave elegido, bool bajar)
{
    const qint16 k = elegido.columna;
    const qint16 i = elegido.indice;
    if (k == kColumnaGanador)
        return Con(Desenlace::Pitido);
    // Columns outside 1 to 5 are ignored silently, unlike the winner's place, which beeps.
    if (k < 1 || k > 5)
        return Con(Desenlace::Nada);
    // Moving down from the last place of column k, or up from index 0, beeps.
    if (i == (bajar ? LugaresDibujados::Cantidad(k) - 1 : 0))
        return Con(Desenlace::Pitido);
    const LugarDibujado& competidor = lugares.Lugar(elegido);
    // A competitor in more than one stage is refused with a message that names his caption through
    // "?1".
    if (ChequearCompetidorAvanzado(competidor.nombre))
        return ConMensaje(bajar ? QStringLiteral("MensajeLlave01") : QStringLiteral("MensajeLlave09"), competidor.leyenda);

    const PosicionLlave vecino{k, qint16(bajar ? i + 1 : i - 1)};
    if (lugares.Lugar(vecino).Lleno()) {
        // Moving an empty place up in column 2 or later is refused. Moving it down still swaps,
        // and with A blank only B's row is updated.
        if (!bajar && k >= 2 && !competidor.Lleno())
            return Con(Desenlace::Pitido);
        return Intercambiar(lugares, elegido, vecino);
    }
    // The neighbouring place in the column before (the first column looks at
    // the second); past the first or last place of that column nothing moves.
    const PosicionLlave otro = k == 1 ? PosicionLlave{2, qint16(bajar ? i / 2 + 1 : i / 2 - 1)}
                                      : PosicionLlave{qint16(k - 1), qint16(bajar ? (i + 1) * 2 : i * 2 - 1)};
    if (!lugares.Lugar(otro).Lleno())
        return Con(Desenlace::Pitido);
    return Intercambiar(lugares, elegido, otro);
}

ResultadoEdicion EdicionLlave::AntesDelInicio(const ResultadoEdicion& siIniciada, const Paso& paso)
{
    // The start is checked inside the same transaction as the step, so both see the same rows.
    return EnTransaccion([&] { return CompetenciaIniciada() ? siIniciada : paso(); });
}

ResultadoEdicion EdicionLlave::EliminarCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido,
                                                  const std::function<bool()>& confirmar)
{
    // Asked before the question and again with the delete.
    const ResultadoEdicion revision = AntesDelInicio(Con(Desenlace::Nada), [] { return Con(Desenlace::Hecho); });
    // A started competition gives Nada, and a failed check gives Fallo; either is returned as it
    // is.
    if (revision.desenlace != Desenlace::Hecho)
        return revision;
    if (!confirmar())
        return Con(Desenlace::Pitido);
    // The delete and the new placement share one transaction, so a failed placement also keeps the
    // deleted row.
    return AntesDelInicio(Con(Desenlace::Nada), [&] {
        BorrarFilas(lugares.Lugar(elegido).nombre, elegido.columna);
        return Ubicar();
    });
}

ResultadoEdicion EdicionLlave::ReconstruirLlave(qint16 torneo, const std::function<bool()>& confirmar)
{
    // Declining returns Nada before any row is read.
    if (!confirmar())
        return Con(Desenlace::Nada);
    return EnTransaccion([&] {
        // Deleting and generating share one transaction. If GenerarLlave throws, the old rows
        // remain.
        base_.Ejecutar(QStringLiteral("DELETE") + kDeLaLlave, {llave_.tipo, llave_.numero, llave_.grupo});
        GenerarLlave(base_, torneo, llave_.tipo, llave_.numero, llave_.grupo);
        return Con(Desenlace::Hecho);
    });
}

ResultadoEdicion EdicionLlave::ReubicarLlave(const std::function<bool()>& confirmar)
{
    // The same refusal serves both checks, before and after the confirmation.
    const ResultadoEdicion iniciada = ConMensaje(kCompetenciaIniciada);
    const ResultadoEdicion revision = AntesDelInicio(iniciada, [] { return Con(Desenlace::Hecho); });
    if (revision.desenlace != Desenlace::Hecho)
        return revision;
    if (!confirmar())
        return Con(Desenlace::Nada);
    return AntesDelInicio(iniciada, [this] { return Ubicar(); });
}

ResultadoEdicion EdicionLlave::IngresarCompetidores(const std::function<void()>& dialogo)
{
    const ResultadoEdicion revision =
        AntesDelInicio(ConMensaje(kCompetenciaIniciada), [] { return Con(Desenlace::Hecho); });
    if (revision.desenlace != Desenlace::Hecho)
        return revision;
    // The dialog runs outside any transaction of this class. A refusal or Fallo from the check
    // never opens it.
    dialogo();
    return EnTransaccion([this] { return Ubicar(); });
}

} // namespace zeplar
