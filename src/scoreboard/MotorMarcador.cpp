#include "scoreboard/MotorMarcador.h"

#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "scoreboard/Inactividad.h"
#include "scoreboard/VistaMarcador.h"

#include <exception>

namespace zeplar {

MotorMarcador::MotorMarcador(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                             const Sesion& sesion, const FuenteTiempo& tiempo)
    : base_(base), textos_(textos), mensajero_(mensajero), sonidos_(sonidos), sesion_(sesion), tiempo_(tiempo),
      diario_(base), cola_(diario_), vigia_(base, textos, tiempo), latido_([this] { Latir(); }, tiempo)
{
}

QString MotorMarcador::Generico(const QString& clave) const
{
    return textos_.TraerTexto(QStringLiteral("Generic"), clave);
}

Respuesta MotorMarcador::Preguntar(const QString& clave, Botones botones, Icono icono, const QString& sufijo,
                                   std::optional<Respuesta> porDefecto)
{
    if (vista_)
        vista_->Refrescar();
    ++preguntas_;
    struct Fin {
        int& preguntas;
        ~Fin() { --preguntas; }
    } fin{preguntas_};
    const QString texto = ReemplazarMarcas(Generico(clave)) + sufijo;
    if (porDefecto)
        return mensajero_.Mostrar(texto, sesion_.TituloMensajes, botones, icono, *porDefecto);
    return mensajero_.Mostrar(texto, sesion_.TituloMensajes, botones, icono);
}

bool MotorMarcador::Anotar(const FilaFallo& fila)
{
    return Anotar(AsientoDiario{fila.area, {}, {fila}});
}

bool MotorMarcador::Anotar(const AsientoDiario& asiento)
{
    Actividad();
    try {
        cola_.Anotar(asiento);
    } catch (const ErrorBase& error) {
        Fallo(error);
        return false;
    }
    return true;
}

void MotorMarcador::MostrarAviso(const QString& texto, qint16 segundos)
{
    EstadoMotor& e = ComunEditable();
    e.tt = 0;
    e.lap = segundos;
    e.Tom = texto;
    e.TomVisible = true;
}

void MotorMarcador::ContarAviso(EstadoMotor& e)
{
    if (!e.TomVisible)
        return;
    if (++e.tt >= e.lap) {
        e.TomVisible = false;
        e.tt = 0;
    }
}

void MotorMarcador::Actividad()
{
    inactividad::Actividad(ComunEditable());
}

void MotorMarcador::Fallo(const ErrorBase& error)
{
    vigia_.Fallo(error);
    ComunEditable().AvisoBase = Aviso();
}

bool MotorMarcador::Resguardar(const std::function<void()>& paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorBase& error) {
        Fallo(error);
        return false;
    }
}

QString MotorMarcador::Aviso() const
{
    const QString base = vigia_.Aviso(cola_.Pendientes());
    const QString propio = AvisoTablero();
    if (base.isEmpty() || propio.isEmpty())
        return base + propio;
    return base + QLatin1Char(' ') + propio;
}

void MotorMarcador::PonerCompetidor(qint16 color, const QString& nombre)
{
    if (color == 1)
        ComunEditable().CompetidorRojo = nombre;
    else if (color == 2)
        ComunEditable().CompetidorAzul = nombre;
}

void MotorMarcador::Latir()
{
    EstadoMotor& e = ComunEditable();
    if (vigia_.Disponible()) {
        try {
            cola_.Vaciar();
            PasoLatido();
            vigia_.Exito();
        } catch (const ErrorBase& error) {
            vigia_.Fallo(error);
        } catch (const std::exception& error) {
            vigia_.Fallo(QString::fromLocal8Bit(error.what()));
        }
    }
    e.AvisoBase = Aviso();
    ContarAviso(e);
    const bool cerrar = inactividad::Latir(e, CombateEnCurso());
    if (vista_)
        vista_->Refrescar();
    if (cerrar && vista_)
        vista_->CerrarPorInactividad();
}

} // namespace zeplar
