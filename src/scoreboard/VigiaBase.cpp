/*
 * Tracks the scoreboard's database failures, builds the lasting notice shown for them and paces
 * the reopening of a lost connection. Fallo records the last failure's text and kind and counts
 * it, and Exito clears the text. Disponible is asked before the database is used and, after a
 * loss, calls the connection's reopener once the pause is over. Aviso reads the recorded failure,
 * the connection's state and the count of waiting rows. The lost state lives in the connection's
 * reopener, so a loss found or cleared by any other user of the connection shows here too.
 */
#include "scoreboard/VigiaBase.h"

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/ReaperturaBase.h"
#include "common/Textos.h"

#include <iterator>

namespace zeplar {

VigiaBase::VigiaBase(BaseDatos& base, const FuenteTextos& textos, const FuenteTiempo& tiempo)
    : base_(base), textos_(textos), tiempo_(tiempo)
{
}

QString VigiaBase::Generico(const QString& clave) const
{
    return textos_.TraerTexto(QStringLiteral("Generic"), clave);
}

void VigiaBase::Fallo(const ErrorBase& error)
{
    ++fallos_;
    descripcion_ = error.descripcion().trimmed();
    deLaBase_ = true;
    clase_ = error.clase();
    // A database failure with no text of its own still gets a notice, so Aviso never treats it as
    // all being well.
    if (descripcion_.isEmpty())
        descripcion_ = textos_.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("SinConexion"));
    // Only a general failure marks the connection lost; the other kinds keep their notice and
    // leave the connection as it is.
    if (error.clase() == ClaseFallo::General)
        base_.Reapertura().Perdida();
}

void VigiaBase::Fallo(const QString& descripcion)
{
    ++fallos_;
    descripcion_ = descripcion.trimmed();
    // With deLaBase_ false, Ocupada is false and Aviso picks the step-failure key whatever clase_
    // still holds.
    deLaBase_ = false;
}

void VigiaBase::Exito()
{
    // Only the text is cleared; Ocupada and Aviso test it first, so the kept deLaBase_ and clase_
    // no longer count.
    descripcion_.clear();
}

bool VigiaBase::Caida() const
{
    return base_.Reapertura().EnPerdida();
}

bool VigiaBase::Disponible(bool ahora)
{
    const qint64 momento = tiempo_.Milisegundos();
    // ahora skips the pause; proximoIntento_ starts at 0, so the first try after a loss comes at
    // once.
    if (Caida() && (ahora || momento >= proximoIntento_)) {
        switch (base_.Reapertura().Intentar()) {
        case ReaperturaBase::Resultado::Pendiente: return false;
        case ReaperturaBase::Resultado::Abierta: break;
        case ReaperturaBase::Resultado::Fallida: {
            const int ultima = int(std::size(kPausas)) - 1;
            // The pause grows with each failed try: intentos_ 0 gives 1000 ms, 1 gives 2000, 2
            // gives 4000, and 3 or more give 5000.
            proximoIntento_ = momento + kPausas[std::min(intentos_, ultima)];
            ++intentos_;
            return false;
        }
        }
    }
    // Checked again, because either the reopen just worked or no try was made this time.
    if (Caida())
        return false;
    // Open (again, perhaps by another user of the connection): the next loss starts afresh.
    intentos_ = 0;
    proximoIntento_ = 0;
    return true;
}

QString VigiaBase::Aviso(int pendientes) const
{
    const bool caida = Caida();
    if (descripcion_.isEmpty() && !caida)
        return {};
    // A statement cut on a link that turned slow at once: the server's late
    // answer is still to come; one that never comes makes it an outage.
    if (caida && (base_.EnlaceLento() || base_.SinRespuestaTrasCorte()))
        return Generico(QStringLiteral("MarcadorBaseLenta")) + Espera(pendientes);
    // Lost where the board did not see it (a settings read found it): the
    // driver's words are not known.
    if (caida && descripcion_.isEmpty())
        return Generico(QStringLiteral("MarcadorSinBaseSinDetalle")) + Espera(pendientes);
    // The first matching case wins: lost, then full disk, then busy, then any database failure,
    // then a failed step.
    const QString clave = caida                                         ? QStringLiteral("MarcadorSinBase")
                          : deLaBase_ && clase_ == ClaseFallo::SinEspacio ? QStringLiteral("MarcadorDiscoLleno")
                          : Ocupada()                                     ? QStringLiteral("MarcadorBaseOcupada")
                          : deLaBase_                                     ? QStringLiteral("MarcadorFalloBase")
                                                                          : QStringLiteral("MarcadorFalloPaso");
    return ReemplazarMarcas(Generico(clave), {descripcion_}) + Espera(pendientes);
}

QString VigiaBase::Espera(int pendientes) const
{
    if (pendientes <= 0)
        return {};
    const QString clave =
        pendientes == 1 ? QStringLiteral("MarcadorEntradasEnEsperaUna") : QStringLiteral("MarcadorEntradasEnEspera");
    // The leading space separates the count from the notice before it.
    return QLatin1Char(' ') + ReemplazarMarcas(Generico(clave), {QString::number(pendientes)});
}

} // namespace zeplar
