#include "scoreboard/VigiaBase.h"

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Textos.h"

#include <QtSql/QSqlDatabase>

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
    discoLleno_ = error.clase() == ClaseFallo::SinEspacio;
    if (descripcion_.isEmpty())
        descripcion_ = textos_.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("SinConexion"));
    if (error.clase() == ClaseFallo::General && !caida_) {
        caida_ = true;
        intentos_ = 0;
        proximoIntento_ = tiempo_.Milisegundos();
    }
}

void VigiaBase::Fallo(const QString& descripcion)
{
    ++fallos_;
    descripcion_ = descripcion.trimmed();
    deLaBase_ = false;
}

void VigiaBase::Exito()
{
    descripcion_.clear();
}

bool VigiaBase::Disponible()
{
    if (!caida_)
        return true;
    const qint64 ahora = tiempo_.Milisegundos();
    if (ahora < proximoIntento_)
        return false;
    // A server is opened again only once it answers: over a network gone
    // silent, opening would hold the window for the whole connect timeout.
    const QSqlDatabase db = base_.conexion();
    const bool enRed = !db.hostName().isEmpty() && db.port() > 0;
    const SondaServidor::Resultado sondeo =
        enRed ? sonda_.Probar(db.hostName(), db.port()) : SondaServidor::Resultado::Responde;
    if (sondeo == SondaServidor::Resultado::Pendiente)
        return false;
    const int ultima = int(std::size(kPausas)) - 1;
    proximoIntento_ = ahora + kPausas[std::min(intentos_, ultima)];
    ++intentos_;
    if (sondeo == SondaServidor::Resultado::Calla || !base_.Reabrir())
        return false;
    caida_ = false;
    intentos_ = 0;
    return true;
}

QString VigiaBase::Aviso(int pendientes) const
{
    if (descripcion_.isEmpty() && !caida_)
        return {};
    const QString clave = caida_                     ? QStringLiteral("MarcadorSinBase")
                          : deLaBase_ && discoLleno_ ? QStringLiteral("MarcadorDiscoLleno")
                          : deLaBase_                ? QStringLiteral("MarcadorFalloBase")
                                                     : QStringLiteral("MarcadorFalloPaso");
    QString aviso = ReemplazarMarcas(Generico(clave), {descripcion_});
    if (pendientes > 0)
        aviso += QLatin1Char(' ') + ReemplazarMarcas(Generico(QStringLiteral("MarcadorEntradasEnEspera")),
                                                    {QString::number(pendientes)});
    return aviso;
}

} // namespace zeplar
