// The forms scoreboard's area, its settings and the bout's data on the board.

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

const ColumnasCompetencia& Formas()
{
    return *ColumnasDe(QStringLiteral("F"));
}

} // namespace

// ---- Area ----

std::optional<bool> TableroFormas::LeerAreaFormas()
{
    const ParametrosMarcador p = estacion_.LeerParametros();
    e_.Area = p.area;
    e_.Tdd = p.tdd;
    e_.RutadelSistema = p.ruta;
    const std::optional<ReglasAreaFormas> reglas = area_.LeerReglas(e_.Area);
    if (!reglas)
        return std::nullopt;
    e_.reglas = *reglas;
    const ReglasAreaFormas& r = e_.reglas;
    e_.Duracion = QStringLiteral("00:00:00");
    e_.Reloj = QStringLiteral("00:00");
    if (r.rondas == 1 || r.rondas == 2)
        e_.Rondas = r.rondas;
    // A reload while a round runs or the second round is due keeps the bout's
    // number: its record goes on in one row.
    if (!e_.RondaIniciada && !e_.essegunda)
        e_.Control = ActaMarcador(base_).NumeroLibre(ActaFormas::kTipoFormas, e_.Area);
    e_.Tempj = e_.Maxjueces;
    e_.Maxjueces = r.maxjueces;
    e_.IdJue[5] = r.idPresidente;
    e_.NomPre = r.nombrePresidente;
    e_.IdJue[6] = r.idArbitro;
    e_.NomArb = r.nombreArbitro;
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        e_.IdJue[j] = r.ids[j];
        // The sparring board's word for the judge ("Juez 1"), in capitals.
        e_.MarcoJuez[j] = Generico(QStringLiteral("Juez %1").arg(j + 1)).toUpper();
    }
    e_.EquipoRojo = true;
    Terminologia();
    return e_.Tempj != e_.Maxjueces;
}

void TableroFormas::AplicarAreaFormas(bool otrosJueces)
{
    joysticks_->Preparar(e_.Tdd != 0, e_.Maxjueces);
    // The displays are built again for the new number of judges.
    if (otrosJueces)
        pantalla_->Mostrar(0);
}

void TableroFormas::CargarAreaFormas()
{
    if (const std::optional<bool> otrosJueces = LeerAreaFormas())
        AplicarAreaFormas(*otrosJueces);
}

void TableroFormas::ReiniciarPuntajesFormas()
{
    e_.ScoreRk = e_.ScoreAk = 0;
    if (!e_.Start)
        for (int j = 0; j <= e_.Maxjueces; ++j)
            e_.puntajes[j] = PuntajesJuez{};
    const std::optional<PuntajesIniciales> inicio =
        CalcularPuntajesIniciales(e_.Rondas, e_.reglas.sistema, e_.reglas.pmf, e_.reglas.ptf);
    if (!inicio)
        return;
    for (int j = 0; j <= e_.Maxjueces; ++j)
        e_.puntajes[j] = {inicio->ronda1, inicio->ronda1, inicio->ronda2, inicio->ronda2, inicio->total, inicio->total};
}

void TableroFormas::Terminologia()
{
    e_.palabras = zeplar::Terminologia(base_, textos_, e_.Area);
}

void TableroFormas::ElegirArea(qint16 area)
{
    if (area <= 0 || cargando_)
        return;
    const auto elegir = [this, area] {
        estacion_.GuardarArea(area);
        CargarAreaFormas();
    };
    if (area == e_.Area)
        elegir();
    else
        OtroCombate([&elegir](CombateNuevo&) { elegir(); }, QStringLiteral("CombateEnCursoOtro"), area);
}

void TableroFormas::RecargarAreaFormas()
{
    // The settings may have moved the station to another area: that is the
    // selector's area change, through the gate; otherwise the area's settings
    // are read again.
    const qint16 antes = e_.Area;
    if (const std::optional<qint16> otra = estacion_.OtraAreaGuardada(e_.Area))
        ElegirArea(*otra);
    if (e_.Area == antes)
        CargarAreaFormas();
}

void TableroFormas::ElegirRondas(qint16 rondas)
{
    if (cargando_)
        return;
    estacion_.GuardarRondas(e_.Area, rondas);
    e_.Rondas = rondas;
    ReiniciarPuntajesFormas();
}

void TableroFormas::ElegirSistema(qint16 sistema)
{
    if (cargando_)
        return;
    area_.GrabarSistema(e_.Area, sistema);
    CargarAreaFormas();
}

void TableroFormas::ElegirDispositivo(qint16 dispositivo)
{
    if (cargando_)
        return;
    estacion_.GuardarDispositivo(dispositivo);
    CargarAreaFormas();
}

void TableroFormas::CargarNivelArea()
{
    e_.NivelA = area_.LeerNivel(e_.Area);
    e_.NivelTexto = TextoNivel();
}

void TableroFormas::GrabarNivelArea(qint16 nivel)
{
    area_.GrabarNivel(e_.Area, nivel);
}

void TableroFormas::ElegirNivel(qint16 nivel)
{
    if (nivel < 1 || nivel > 3)
        return;
    e_.NivelA = nivel;
    GrabarNivelArea(nivel);
    CargarNivelArea();
}

void TableroFormas::SiguienteNivel()
{
    ElegirNivel(qint16(e_.NivelA % 3 + 1));
}

void TableroFormas::RestaurarUltimaLlaveFormas()
{
    const qint16 estacion = sesion_.UsuarioActual;
    e_.Llave = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base_, estacion, Formas().claveUltimaLlave, 1));
    NombrarCategoria();
    e_.Grupo = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base_, estacion, Formas().claveUltimoGrupo, 1));
}

void TableroFormas::NombrarCategoria()
{
    e_.TxtCat = QStringLiteral("%1").arg(e_.Llave, 3) + QLatin1Char('-') +
                TraerCampo(base_, QStringLiteral("maecdf"), QStringLiteral("cdfnom"), QStringLiteral("cdfcod"), e_.Llave);
}

void TableroFormas::CambiarLlave(qint16 llave)
{
    e_.Llave = llave;
    NombrarCategoria();
    GrabarParametroUsuario(base_, sesion_.UsuarioActual, Formas().claveUltimaLlave, llave);
}

void TableroFormas::CambiarGrupo(qint16 grupo)
{
    e_.Grupo = grupo;
    if (grupo != 0)
        GrabarParametroUsuario(base_, sesion_.UsuarioActual, Formas().claveUltimoGrupo, grupo);
}

void TableroFormas::BorrarImagenesFormas()
{
    GrabarParametroUsuario(base_, 0, QStringLiteral("Imagen rojo"), QString());
    CargarImagen(1);
    GrabarParametroUsuario(base_, 0, QStringLiteral("Imagen azul"), QString());
    CargarImagen(2);
}

void TableroFormas::RotularCompetidoresFormas()
{
    e_.CompetidorAzul = e_.palabras.txtazu + QLatin1Char(' ') + QString::number(e_.Control);
    e_.CompetidorRojo = e_.palabras.txtroj + QLatin1Char(' ') + QString::number(e_.Control);
}

// ---- The bout's data on the board ----

void TableroFormas::CambiarFinal(bool final)
{
    e_.Final = final;
}

void TableroFormas::PonerRonda(qint16 ronda)
{
    if (ronda == e_.Ronda)
        return;
    // A round the bout does not have would be tallied into no round at all.
    if (ronda < 1 || ronda > e_.Rondas || e_.RondaIniciada) {
        Pitar();
        return;
    }
    e_.Ronda = ronda;
}

void TableroFormas::PonerControl(qint32 control)
{
    if (control == e_.Control)
        return;
    // The record of the bout on the board: a stored bout loaded back, or the
    // one a bout under way wrote at its start (a decided bout whose save waits
    // is saved under the number it was decided with: a number typed now is
    // the next bout's).
    qint32 propio = 0;
    if (e_.Recuperable)
        propio = e_.Registro;
    else if (CombateEnCurso() && !sinGrabar_)
        propio = acta_.Escrita();
    if (TomarNumero(ActaFormas::kTipoFormas, e_.Area, propio, control))
        e_.Control = control;
}

void TableroFormas::PonerForma(const QString& forma)
{
    e_.Forma = forma;
}

void TableroFormas::PonerVideo(const QString& video)
{
    e_.Video = video;
}

void TableroFormas::CargarImagen(qint16 color)
{
    if (color != 1 && color != 2)
        return;
    (color == 1 ? e_.Logorojo : e_.LogoAzul) = RutaImagenCompetidor(base_, color);
    ventanas_->MostrarImagen(color);
}

void TableroFormas::ElegirImagen(qint16 color, const QString& archivo)
{
    if (color != 1 && color != 2)
        return;
    GrabarParametroUsuario(base_, 0, color == 1 ? QStringLiteral("Imagen rojo") : QStringLiteral("Imagen azul"),
                           archivo);
    CargarImagen(color);
}

bool TableroFormas::AlternarMonitoreo()
{
    // A round keeps its own tally; the presses of a test would count in a bout not saved yet.
    if (e_.Start || (!e_.Monitoreo && RehusarSinGrabar()))
        return false;
    e_.Monitoreo = !e_.Monitoreo;
    e_.LeyendaForma = e_.Monitoreo ? Generico(QStringLiteral("Monitoreando")) : QString();
    e_.LeyendaVisible = e_.Monitoreo;
    return true;
}

void TableroFormas::CambiarTurnoEquipo()
{
    if (e_.TurnoEquipo == 0)
        return;
    e_.TurnoEquipo = e_.TurnoEquipo == 1 ? 2 : 1;
    if (e_.reglas.sistema != sistema_formas::kPreestablecida || !e_.Start)
        return;
    // The other side's performance is timed from 00:00, running or paused as the clock was.
    cronInicio_ = 0;
    cron_.Reiniciar();
    e_.Duracion = QStringLiteral("00:00:00");
    e_.Reloj = QStringLiteral("00:00");
    e_.EquipoRojo = !e_.EquipoRojo;
}

} // namespace zeplar
