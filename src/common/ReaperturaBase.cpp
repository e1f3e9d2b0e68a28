#include "common/ReaperturaBase.h"

#include "common/BaseDatos.h"

#include <QtSql/QSqlDatabase>

#include <thread>

namespace zeplar {

void ReaperturaBase::Perdida()
{
    // What a probe of an earlier loss found, or is still finding, says
    // nothing of this one.
    if (!perdida_)
        sonda_.Olvidar();
    perdida_ = true;
}

SondaServidor::Resultado ReaperturaBase::Sondear(const QString& anfitrion, int puerto)
{
    using Reloj = std::chrono::steady_clock;
    // A statement cut since the last try says the network is silent: a probe
    // started now could not answer within the wait, so it is not waited for.
    const int cortadas = base_.SentenciasCortadas();
    const bool callada = cortadas != cortadasVistas_;
    cortadasVistas_ = cortadas;
    trasCorte_ = trasCorte_ || callada;
    // Unless the server answered since the cut: a slow link, not a silent
    // one, and nothing to ask before opening.
    if (trasCorte_ && base_.ServidorRespondeTrasCorte())
        return SondaServidor::Resultado::Responde;
    if (!sonda_.EnCurso())
        inicioSonda_ = Reloj::now();
    const Reloj::time_point hasta = callada ? Reloj::now() : inicioSonda_ + kEsperaSonda;
    SondaServidor::Resultado resultado;
    while ((resultado = sonda_.Probar(anfitrion, puerto)) == SondaServidor::Resultado::Pendiente &&
           Reloj::now() < hasta)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return resultado;
}

ReaperturaBase::Resultado ReaperturaBase::Intentar()
{
    if (!perdida_)
        return Resultado::Abierta;
    QString anfitrion;
    int puerto = 0;
    {
        const QSqlDatabase db = base_.conexion();
        anfitrion = db.hostName();
        puerto = db.port();
    }
    // An embedded file has no server to ask: it is opened at once.
    if (!anfitrion.isEmpty() && puerto > 0) {
        switch (Sondear(anfitrion, puerto)) {
        case SondaServidor::Resultado::Pendiente: return Resultado::Pendiente;
        case SondaServidor::Resultado::Calla: return Resultado::Fallida;
        case SondaServidor::Resultado::Responde: break;
        }
    }
    if (!base_.Reabrir())
        return Resultado::Fallida;
    perdida_ = false;
    trasCorte_ = false;
    return Resultado::Abierta;
}

} // namespace zeplar
