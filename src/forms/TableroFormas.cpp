#include "forms/TableroFormas.h"


#include "brackets/ColumnasCompetencia.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/GeneracionLlave.h"
#include "scoreboard/ActaMarcador.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/Sonidos.h"

#include <QtCore/QRandomGenerator>

namespace zeplar {

namespace {

constexpr qint16 kMaxCompetidoresLlave = 32;
const QString kVieneDeLlave = QStringLiteral("Viene de llave");
const QString kMensaje = QStringLiteral("mensaje");

const ColumnasCompetencia& Formas()
{
    return *ColumnasDe(QStringLiteral("F"));
}

} // namespace

FallaInicio VerificarOficialesFormas(const EstadoFormas& e)
{
    for (int j = 0; j <= e.Maxjueces && j < kJuecesFormas; ++j)
        if (e.MarcoJuez[j].isEmpty() || e.IdJue[j].isEmpty())
            return {QStringLiteral("FaltaDefinirJuez"), QLatin1Char(' ') + QString::number(j + 1)};
    if (e.NomPre.isEmpty() || e.IdJue[5].isEmpty())
        return {QStringLiteral("FaltaPresidente"), {}, 0};
    if (e.NomArb.isEmpty() || e.IdJue[6].isEmpty())
        return {QStringLiteral("FaltaArbitro"), {}, 0};
    return {};
}

FallaInicio VerificarCompetidoresFormas(const EstadoFormas& e)
{
    if (e.CompetidorRojo.isEmpty())
        return {QStringLiteral("MensajeLucha33"), {}, 1};
    if (e.CompetidorRojo.trimmed() == e.CompetidorAzul.trimmed())
        return {QStringLiteral("MensajeLucha34"), {}, 2};
    return {};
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

TableroFormas::TableroFormas(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                             const Sesion& sesion, const FuenteTiempo& tiempo)
    : base_(base), textos_(textos), mensajero_(mensajero), sonidos_(sonidos), sesion_(sesion),
      estacion_(base, sesion.UsuarioActual), area_(base, textos, sesion.UsuarioActual), diario_(base),
      acta_(base), cron_(tiempo)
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

Respuesta TableroFormas::Preguntar(const QString& clave, Botones botones, Icono icono, const QString& sufijo)
{
    ventanas_->Refrescar();
    ++preguntas_;
    const Respuesta respuesta =
        mensajero_.Mostrar(ReemplazarMarcas(Generico(clave)) + sufijo, sesion_.TituloMensajes, botones, icono);
    --preguntas_;
    return respuesta;
}

QString TableroFormas::Sonido(const char* archivo) const
{
    return e_.RutadelSistema + QStringLiteral("/Sonidos/") + QLatin1String(archivo);
}

// ---- Load, activation, idleness, unload ----

void TableroFormas::Cargar()
{
    const Cargando cargando(cargando_);
    e_.Modo = QStringLiteral("T");
    e_.CombateReanudado = false;
    e_.Start = e_.RondaIniciada = false;
    e_.Timer4Activo = false;
    CargarAreaFormas();
    e_.MarcoNivelVisible = false;
    RestaurarUltimaLlaveFormas();
    e_.Forma.clear();
    BorrarImagenesFormas();
    e_.Modo = QStringLiteral("I");
    e_.Boton3Nivel = false;
    if (e_.Ronda == 0)
        e_.Ronda = 1;
    ReiniciarPuntajesFormas();
    RotularCompetidoresFormas();
    diario_.BorrarAvisos(e_.Area);
    e_.Hayempate = 0;
    e_.TimeOff = estacion_.LeerMinutosInactividad();
    e_.TimerAActivo = e_.TimeOff != 0;
    e_.Kto = 0;
    GrabarNivelArea(0);
}

void TableroFormas::Activar()
{
    const qint16 estacion = sesion_.UsuarioActual;
    if (ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base_, estacion, kVieneDeLlave, 0)) != 1)
        return;
    if (e_.Cancelar == 0) {
        if (e_.Llave > 0)
            RestaurarUltimaLlaveFormas();
        if (e_.Ronda == 0)
            e_.Ronda = 1;
    }
    GrabarParametroUsuario(base_, estacion, kVieneDeLlave, 0);
}

bool TableroFormas::PuedeCerrar()
{
    const bool inactiva = e_.TimeOff > 0 && e_.Kto >= e_.TimeOff * 60;
    if (inactiva || !e_.Start)
        return true;
    // A refusal keeps the bout, and the round's film goes on with it.
    if (Preguntar(QStringLiteral("MensajeLucha23"), Botones::SiNo, Icono::Critico) != Respuesta::Si)
        return false;
    e_.NivelA = 1;
    GrabarNivelArea(1);
    return true;
}

void TableroFormas::Descargar()
{
    pantalla_->Mostrar(0);
    e_.Timer4Activo = e_.TimerAActivo = e_.TcronActivo = false;
}

// ---- Area ----

void TableroFormas::CargarAreaFormas()
{
    const ParametrosMarcador p = estacion_.LeerParametros();
    e_.Area = p.area;
    e_.Tdd = p.tdd;
    e_.RutadelSistema = p.ruta;
    const std::optional<ReglasAreaFormas> reglas = area_.LeerReglas(e_.Area);
    if (!reglas)
        return;
    e_.reglas = *reglas;
    const ReglasAreaFormas& r = e_.reglas;
    e_.Duracion = QStringLiteral("00:00:00");
    e_.Reloj = QStringLiteral("00:00");
    if (r.rondas == 1 || r.rondas == 2)
        e_.Rondas = r.rondas;
    // A reload while a round runs keeps the bout's number: its record goes on in one row.
    if (!e_.RondaIniciada)
        e_.Control = UltimoCombate(base_) + 1;
    e_.Tempj = e_.Maxjueces;
    e_.Maxjueces = r.maxjueces;
    joysticks_->Preparar(e_.Tdd != 0, e_.Maxjueces);
    e_.IdJue[5] = r.idPresidente;
    e_.NomPre = r.nombrePresidente;
    e_.IdJue[6] = r.idArbitro;
    e_.NomArb = r.nombreArbitro;
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        e_.IdJue[j] = r.ids[j];
        e_.MarcoJuez[j] = QStringLiteral("JUEZ %1").arg(j + 1);
    }
    Terminologia();
    if (e_.Tempj != e_.Maxjueces)
        pantalla_->Mostrar(0);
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
    estacion_.GuardarArea(area);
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
    e_.NivelTexto = QStringLiteral("NIVEL %1").arg(e_.NivelA);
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
    e_.Logorojo.clear();
    e_.LogoAzul.clear();
    GrabarParametroUsuario(base_, 0, QStringLiteral("Imagen rojo"), e_.Logorojo);
    ventanas_->Cargar_Imagen(1);
    GrabarParametroUsuario(base_, 0, QStringLiteral("Imagen azul"), e_.LogoAzul);
    ventanas_->Cargar_Imagen(2);
}

void TableroFormas::RotularCompetidoresFormas()
{
    e_.CompetidorAzul = e_.palabras.txtazu + QLatin1Char(' ') + QString::number(e_.Control);
    e_.CompetidorRojo = e_.palabras.txtroj + QLatin1Char(' ') + QString::number(e_.Control);
}

// ---- Journal and tally ----

void TableroFormas::InsertarFalloFormas(const QString& operacion, const QString& juez, qint16 round, qint16 color,
                                        double puntos)
{
    pendientes_.append(FilaFallo{operacion, juez, e_.Area, round, color, PuntosDiario(puntos)});
    EscribirPendientes();
    if (!e_.CombateReanudado && pendientes_.isEmpty()) {
        CalcularPuntajesFormas();
        ContarVotosFormas();
    }
}

void TableroFormas::EscribirPendientes()
{
    try {
        while (!pendientes_.isEmpty()) {
            diario_.Registrar(pendientes_.first());
            pendientes_.removeFirst();
        }
    } catch (const ErrorBase&) {
        MostrarMensajeFormas(Generico(QStringLiteral("DiarioNoGrabado")), 5);
    }
}

void TableroFormas::LimpiarFallosFormas()
{
    pendientes_.clear();
    diario_.BorrarArea(e_.Area);
}

bool TableroFormas::CalcularPuntajesFormas()
{
    QList<FilaFallo> filas;
    try {
        filas = diario_.Leer(e_.Area);
    } catch (const ErrorBase&) {
        return false;
    }
    DatosRecuento datos;
    for (int j = 0; j < kJuecesFormas; ++j)
        datos.ids[j] = e_.IdJue[j];
    datos.maxjueces = e_.Maxjueces;
    datos.ptf = e_.reglas.ptf;
    datos.sistema = e_.reglas.sistema;
    datos.ronda = e_.Ronda;
    const ResultadoRecuento r = zeplar::CalcularPuntajesFormas(filas, datos, e_.puntajes);
    for (int j = 0; j <= e_.Maxjueces; ++j)
        e_.puntajes[j] = r.puntajes[j];
    e_.DescontadoNivel = r.descontadoNivel;
    for (int juez : r.avisos)
        Alerta(juez);
    if (e_.reglas.falloDirecto == 1)
        for (int j = 0; j <= e_.Maxjueces; ++j)
            e_.ColorMarco[j] = ColorMarcoJuez(e_.puntajes[j]);
    return true;
}

void TableroFormas::Alerta(int juez)
{
    sonidos_.Reproducir(Sonido("ringout.wav"));
    MostrarMensajeFormas(QStringLiteral("Aviso juez %1").arg(juez + 1), 5);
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
    const double v = color == 1 ? (ronda == 1 ? p.rojo1 : p.rojo2) : (ronda == 1 ? p.azul1 : p.azul2);
    const std::optional<double> puntos = PuntosClicFormas(boton, e_.reglas.puntuacion, v,
                                                          e_.reglas.descuentos[e_.NivelA - 1], e_.reglas.pmf,
                                                          e_.reglas.ptf);
    if (puntos)
        InsertarFalloFormas(operacion_formas::Nivel(e_.NivelA), e_.IdJue[juez], e_.Ronda, color, *puntos);
}

void TableroFormas::VotarJuez(int juez, qint16 color)
{
    if (e_.reglas.falloDirecto != 1 || !e_.Start || juez < 0 || juez > e_.Maxjueces)
        return;
    diario_.BorrarJuezColor(e_.Area, e_.IdJue[juez], color);
    InsertarFalloFormas(operacion_formas::nivel3, e_.IdJue[juez], e_.Ronda, color == 1 ? 2 : 1, -1);
}

void TableroFormas::PulsarAsignar()
{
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
        LimpiarFallosFormas();
        if (e_.reglas.puntuacion == 0 || e_.reglas.puntuacion == 1)
            for (int j = 0; j <= e_.Maxjueces; ++j)
                for (qint16 color : {qint16(1), qint16(2)})
                    diario_.Registrar(FilaFallo{operacion_formas::nivel1, e_.IdJue[j], e_.Area, e_.Ronda, color,
                                                double(-(azar->bounded(9) + 1))});
        CalcularPuntajesFormas();
        ContarVotosFormas();
        if (e_.ScoreRk != e_.ScoreAk)
            return;
    }
}

// ---- Commands ----

bool TableroFormas::VerificarInicioFormas()
{
    FallaInicio falla = VerificarOficialesFormas(e_);
    if (!falla.clave.isEmpty()) {
        Preguntar(falla.clave, Botones::Aceptar, Icono::Critico, falla.sufijo);
        return false;
    }
    if (e_.CompetidorRojo.isEmpty() && e_.CompetidorAzul.isEmpty()) {
        const qint16 aviso = EnteroOCero(BuscarValor(base_, QStringLiteral("parcsd"), QStringLiteral("maeparusu"),
                                                     QStringLiteral("parcod = ?"), 0, {sesion_.UsuarioActual}));
        if (aviso == 1 &&
            Preguntar(QStringLiteral("FaltanCompetidores"), Botones::SiNo, Icono::Exclamacion) != Respuesta::Si)
            return false;
        RotularCompetidoresFormas();
    }
    falla = VerificarCompetidoresFormas(e_);
    if (!falla.clave.isEmpty()) {
        Preguntar(falla.clave, Botones::Aceptar, Icono::Informacion);
        return false;
    }
    return true;
}

void TableroFormas::PulsarBoton1()
{
    if (Ocupado() || !e_.Boton1Habilitado || !VerificarInicioFormas())
        return;
    if (e_.RondaIniciada)
        FinalizarRound();
    else
        IniciarRound();
}

void TableroFormas::IniciarRound()
{
    const bool timerA = e_.TimerAActivo;
    e_.TimerAActivo = false;
    if (!e_.CombateReanudado) {
        QString forma;
        if (area_.LeerEntero(e_.Area, QStringLiteral("aresor")) == 1 &&
            Preguntar(QStringLiteral("RealizarSorteo"), Botones::SiNo, Icono::Pregunta) == Respuesta::Si) {
            if (!ventanas_->AbrirSorteo(forma)) {
                // A cancelled draw starts nothing: the idle clock goes on as before.
                e_.Forma.clear();
                e_.LeyendaVisible = false;
                area_.GrabarFormaSorteada(e_.Area, 0);
                e_.TimerAActivo = timerA;
                return;
            }
            e_.Forma = forma;
        } else {
            e_.Forma.clear();
            e_.LeyendaForma.clear();
            area_.GrabarFormaSorteada(e_.Area, 0);
        }
    }
    grabador_->IniciarRound();
    e_.NivelA = 1;
    GrabarNivelArea(1);
    const ReglasAreaFormas& r = e_.reglas;
    if (r.sistema == sistema_formas::kPreestablecida)
        ArrancarCron(r.minR * 60 + r.segR);
    if (r.sistema != sistema_formas::kSuma && r.sistema != sistema_formas::kPreestablecida && r.falloDirecto != 1) {
        e_.Boton3Nivel = true;
        e_.Boton3Habilitado = true;
        e_.MarcoNivelVisible = true;
        CargarNivelArea();
    } else {
        e_.Boton3Habilitado = false;
        e_.MarcoNivelVisible = true;
        e_.NivelA = 1;
        e_.NivelTexto = QStringLiteral("Round %1").arg(e_.Ronda);
    }
    if ((e_.Hayempate > 0 || e_.Ronda == 1) && !e_.CombateReanudado) {
        ReiniciarPuntajesFormas();
        // The bout's first round or a tie-break: a new number and record.
        CargarAreaFormas();
        const auto renumerar = [this](QString& nombre, const QString& palabra) {
            const QString prefijo = palabra + QLatin1Char(' ');
            if (nombre != prefijo + QString::number(e_.Control) && nombre.startsWith(prefijo) &&
                ConvertirOCero(ConvertirALargo, QVariant(nombre.mid(prefijo.size()))) > 0)
                nombre = prefijo + QString::number(e_.Control);
        };
        renumerar(e_.CompetidorRojo, e_.palabras.txtroj);
        renumerar(e_.CompetidorAzul, e_.palabras.txtazu);
        LimpiarFallosFormas();
    } else if (e_.Hayempate == 0 && e_.Ronda == 2 && !e_.CombateReanudado) {
        LimpiarFallosFormas();
    }
    e_.Start = true;
    e_.RondaIniciada = true;
    e_.DatosBloqueados = true;
    e_.BotonesLlave = false;
    e_.Modo = QStringLiteral("C");
    e_.Timer4Activo = true;
    e_.Boton2Habilitado = e_.Boton6Habilitado = e_.Boton7Habilitado = false;
    MostrarFalloFormas(false);
    MostrarMensajeFormas(e_.Hayempate > 0 ? QStringLiteral("Desempate %1").arg(e_.Hayempate)
                                          : QStringLiteral("Round %1").arg(e_.Ronda),
                         4);
    if (sesion_.parametros.PantallaExtendidaActiva == 1) {
        if (area_.LeerEntero(e_.Area, QStringLiteral("aremff")) != 0)
            pantalla_->Mostrar(0);
        else
            pantalla_->Mostrar(-1);
    }
    if (!e_.Forma.isEmpty()) {
        e_.LeyendaForma = e_.Forma;
        e_.LeyendaVisible = true;
    }
    if (r.sistema == sistema_formas::kEquipos || r.sistema == sistema_formas::kPreestablecida)
        pantalla_->MostrarTurnoEquipo(1);
    if (r.sistema == sistema_formas::kPreestablecida) {
        e_.Boton3Habilitado = true;
        e_.CronPausado = false;
    }
}

void TableroFormas::FinalizarRound()
{
    e_.Boton3Nivel = false;
    e_.MarcoNivelVisible = false;
    e_.TimerAActivo = true;
    grabador_->DiferirFin();
    e_.Start = false;
    e_.RondaIniciada = false;
    e_.Timer4Activo = false;
    const qint16 sistema = e_.reglas.sistema;
    if (sistema == sistema_formas::kEquipos || sistema == sistema_formas::kPreestablecida) {
        e_.Boton2Habilitado = true;
        pantalla_->MostrarTurnoEquipo(0);
    }
    if (e_.Ronda == 1 && e_.Rondas == 2) {
        e_.Ronda = 2;
        e_.Forma.clear();
        e_.essegunda = true;
    } else {
        const DecisionFormas d = DefinirGanadorFormas(e_.ScoreRk, e_.ScoreAk, e_.palabras.txtgan, e_.palabras.txtroj,
                                                      e_.palabras.txtazu, e_.palabras.txtemp);
        bool decidido = true;
        if (d.resultado == 3) {
            MostrarFalloFormas(true);
            if (sesion_.parametros.PantallaExtendidaActiva == 1) {
                if (area_.LeerEntero(e_.Area, QStringLiteral("aremff")) == 1)
                    pantalla_->Mostrar(-1);
                pantalla_->MostrarDatos();
            }
            if (Preguntar(QStringLiteral("DeseaDesempatar"), Botones::SiNo, Icono::Pregunta) == Respuesta::Si) {
                ++e_.Hayempate;
                e_.Forma.clear();
                decidido = false;
            }
        }
        if (decidido) {
            MostrarFalloFormas(true);
            e_.essegunda = false;
            GrabarResultadoFormas();
            AvanzarGanadorFormas();
            e_.Hayempate = 0;
            e_.Ronda = 1;
            if (sesion_.parametros.PantallaExtendidaActiva == 1 && e_.Ronda == e_.Rondas) {
                if (area_.LeerEntero(e_.Area, QStringLiteral("aremff")) == 1)
                    pantalla_->Mostrar(-1);
                pantalla_->MostrarDatos();
            }
        }
    }
    Cerrar();
}

void TableroFormas::Cerrar()
{
    e_.Boton2Habilitado = e_.Boton6Habilitado = e_.Boton7Habilitado = true;
    e_.BotonesLlave = true;
    e_.NivelA = 1;
    GrabarNivelArea(0);
    e_.DatosBloqueados = false;
    e_.Timer4Activo = false;
    e_.TcronActivo = false;
    cron_.Detener();
    e_.Modo = QStringLiteral("I");
    area_.GrabarFormaSorteada(e_.Area, 0);
}

void TableroFormas::PulsarBoton2()
{
    if (Ocupado() || !e_.Boton2Habilitado)
        return;
    e_.Recuperable = false;
    e_.CombateReanudado = false;
    if (e_.essegunda) {
        ventanas_->Pitar();
        return;
    }
    NuevoCombate();
}

void TableroFormas::NuevoCombate()
{
    e_.Ronda = 1;
    e_.Forma.clear();
    GrabarParametroUsuario(base_, e_.Area, QStringLiteral("areda"), 0);
    CargarAreaFormas();
    ReiniciarPuntajesFormas();
    for (ColorBgr& color : e_.ColorMarco)
        color = kColorMarcoNeutro;
    RotularCompetidoresFormas();
    LimpiarFallosFormas();
    e_.Final = false;
    GrabarNivelArea(0);
    e_.DatosBloqueados = false;
    e_.Boton1Habilitado = e_.BotonesLlave = e_.Boton6Habilitado = e_.Boton7Habilitado = true;
    e_.Boton3Habilitado = true;
    e_.Modo = QStringLiteral("I");
    MostrarFalloFormas(false);
    e_.LeyendaVisible = false;
    RestaurarUltimaLlaveFormas();
    e_.ColorReloj = kColorRojo;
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
    if (Ocupado() || !e_.BotonesLlave || e_.Modo == QLatin1String("C"))
        return;
    if (ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo) == 0) {
        Preguntar(QStringLiteral("NoHayCompetidoresLlave"), Botones::Aceptar, Icono::Informacion);
        return;
    }
    PulsarBoton2();
    SiguienteCombateFormas();
}

void TableroFormas::PulsarBoton5()
{
    if (Ocupado() || !e_.BotonesLlave)
        return;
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
}

void TableroFormas::SiguienteCombateFormas()
{
    e_.Temp = QStringLiteral("Forma");
    if (ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo) > kMaxCompetidoresLlave) {
        ventanas_->Pitar();
        return;
    }
    pantalla_->Mostrar(0);
    if (area_.LeerEntero(e_.Area, QStringLiteral("arelpp")) == 0)
        ventanas_->AbrirTableroLlave();
    else
        ventanas_->AbrirRanking();
    e_.Forma.clear();
}

void TableroFormas::BuscarLlave()
{
    ventanas_->BuscarLlave();
    if (e_.Cancelar == -1)
        return;
    e_.Llave = ConvertirOCero(ConvertirAEntero, QVariant(e_.Temp));
    NombrarCategoria();
    SiguienteCombateFormas();
}

void TableroFormas::PulsarBoton6()
{
    if (Ocupado() || !e_.Boton6Habilitado)
        return;
    if (e_.Recuperable) {
        Reanudar();
        return;
    }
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
}

void TableroFormas::Reanudar()
{
    e_.Recuperable = false;
    e_.Boton6Habilitado = false;
    // The journal is the bout's when this record is the area's latest running
    // one: the rows the phones sent since the last save are kept.
    const bool propio = ActaMarcador(base_).EsUltimoDelArea(e_.Registro, e_.Area, ActaFormas::kTipoFormas) &&
                        !diario_.Leer(e_.Area).isEmpty();
    e_.CombateReanudado = true;
    if (!propio) {
        LimpiarFallosFormas();
        // Each judge starts a round at Ptf; SUMA keeps its points with the sign turned.
        const double ptf = e_.reglas.ptf;
        const double signo = e_.reglas.sistema == sistema_formas::kSuma ? -1 : 1;
        for (int j = 0; j <= e_.Maxjueces; ++j) {
            const PuntajesJuez& p = e_.puntajes[j];
            const double rojo = e_.Ronda == 2 ? p.rojo2 : p.rojo1;
            const double azul = e_.Ronda == 2 ? p.azul2 : p.azul1;
            InsertarFalloFormas(operacion_formas::nivel3, e_.IdJue[j], e_.Ronda, 1, signo * (rojo - ptf));
            InsertarFalloFormas(operacion_formas::nivel3, e_.IdJue[j], e_.Ronda, 2, signo * (azul - ptf));
        }
    }
    e_.Start = true;
    e_.Timer4Activo = true;
    e_.Boton2Habilitado = false;
    e_.Boton1Habilitado = true;
    PulsarBoton1();
}

void TableroFormas::PulsarBoton7()
{
    if (Ocupado() || !e_.Boton7Habilitado)
        return;
    ventanas_->AjustesArea();
    CargarAreaFormas();
    joysticks_->Preparar(e_.Tdd != 0, e_.Maxjueces);
    ReiniciarPuntajesFormas();
}

void TableroFormas::EditarCompetidor(qint16 color)
{
    if (!e_.Start)
        ventanas_->EditarCompetidor(color);
}

// ---- Verdict, record, advance ----

void TableroFormas::MostrarFalloFormas(bool visible)
{
    e_.FalloVisible = visible;
    if (!visible)
        return;
    const DecisionFormas d = DefinirGanadorFormas(e_.ScoreRk, e_.ScoreAk, e_.palabras.txtgan, e_.palabras.txtroj,
                                                  e_.palabras.txtazu, e_.palabras.txtemp);
    e_.FalloTexto = d.texto;
    e_.FalloColor = d.color;
    e_.Resultado = d.resultado;
    e_.FalloLado = d.resultado == 3 ? 0 : d.resultado;
}

void TableroFormas::GrabarResultadoFormas()
{
    acta_.Grabar(e_, sesion_.parametros.FechaTorneo);
}

// ---- Ticks ----

bool TableroFormas::ContarInactividad(bool& activo)
{
    if (e_.TimeOff == 0)
        return false;
    ++e_.Kto;
    if (e_.Kto < e_.TimeOff * 60)
        return false;
    activo = false;
    return true;
}

bool TableroFormas::Tic()
{
    if (ContarInactividad(e_.Timer4Activo))
        return true;
    EscribirPendientes();
    if (!CalcularPuntajesFormas())
        return false;
    ContarVotosFormas();
    if (e_.Start)
        GrabarResultadoFormas();
    return false;
}

bool TableroFormas::TicInactividad()
{
    if (ContarInactividad(e_.TimerAActivo))
        return true;
    for (const FilaFallo& fila : diario_.Leer(e_.Area)) {
        if (fila.operacion != operacion::aviso)
            continue;
        int juez = -1;
        for (int j = 0; j <= e_.Maxjueces; ++j)
            if (e_.IdJue[j] == ConvertirATexto(fila.juez))
                juez = j;
        if (juez >= 0)
            Alerta(juez);
    }
    return false;
}

void TableroFormas::MostrarMensajeFormas(const QString& texto, qint16 segundos)
{
    e_.tt = 0;
    e_.lap = segundos;
    e_.Tom = texto;
    e_.TomVisible = true;
}

void TableroFormas::TicMensaje()
{
    if (!e_.TomVisible)
        return;
    ++e_.tt;
    if (e_.tt >= e_.lap) {
        e_.TomVisible = false;
        e_.tt = 0;
    }
}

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
