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
    : MotorMarcador(base, textos, mensajero, sonidos, sesion, tiempo), estacion_(base, sesion.UsuarioActual),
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

void TableroFormas::Activar()
{
    if (e_.Ronda == 0)
        e_.Ronda = 1;
    // Each activation comes here: a database away is the lasting notice, never
    // a message that would activate the window again.
    const qint16 estacion = sesion_.UsuarioActual;
    bool deLaLlave = false;
    const auto leer = [&] {
        deLaLlave = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base_, estacion, kVieneDeLlave, 0)) == 1;
    };
    if (!Resguardar(leer) || !deLaLlave)
        return;
    Resguardar([&] {
        // A bout under way keeps its bracket: a hand-over left it interrupted
        // first, a board closed without one takes nothing.
        if (e_.Cancelar == 0 && e_.Llave > 0 && !CombateEnCurso())
            RestaurarUltimaLlaveFormas();
        GrabarParametroUsuario(base_, estacion, kVieneDeLlave, 0);
    });
}

void TableroFormas::DejarCombateInterrumpido()
{
    const bool enRonda = e_.Start;
    if (enRonda) {
        // The record as the journal stands now, the station's inputs included;
        // between rounds it is as the round left it.
        EscribirPendientes();
        CalcularPuntajesFormas();
        ContarVotosFormas();
        GrabarResultadoFormas();
        grabador_->DiferirFin();
    }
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
        if (enRonda)
            GrabarNivelArea(1);
    } catch (const ErrorBase& error) {
        // The area's rules and level are only where its next bout begins: the bout is left all the same.
        Fallo(error);
    }
    ReiniciarPuntajesFormas();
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
    // A reload while a round runs keeps the bout's number: its record goes on in one row.
    if (!e_.RondaIniciada)
        e_.Control = UltimoCombate(base_) + 1;
    e_.Tempj = e_.Maxjueces;
    e_.Maxjueces = r.maxjueces;
    e_.IdJue[5] = r.idPresidente;
    e_.NomPre = r.nombrePresidente;
    e_.IdJue[6] = r.idArbitro;
    e_.NomArb = r.nombreArbitro;
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        e_.IdJue[j] = r.ids[j];
        e_.MarcoJuez[j] = QStringLiteral("JUEZ %1").arg(j + 1);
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
    if (area <= 0 || cargando_ || (area != e_.Area && !PermitirOtroCombate()))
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

void TableroFormas::PonerRonda(qint16 ronda)
{
    e_.Ronda = ronda;
}

void TableroFormas::PonerControl(qint32 control)
{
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

// ---- Journal and tally ----

void TableroFormas::InsertarFalloFormas(const QString& operacion, const QString& juez, qint16 round, qint16 color,
                                        double puntos)
{
    if (Anotar(FilaFallo{operacion, juez, e_.Area, round, color, PuntosDiario(puntos)}))
        Seguir();
}

void TableroFormas::Seguir()
{
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    // Between rounds nothing is tallied: the journal may hold the last round's rows.
    if (e_.CombateReanudado || !e_.Recontando())
        return;
    try {
        CalcularPuntajesFormas();
        ContarVotosFormas();
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
}

void TableroFormas::LimpiarFallosFormas()
{
    DescartarPendientes(e_.Area);
    diario_.BorrarArea(e_.Area);
}

QList<int> TableroFormas::Recontar(EstadoFormas& e, const QList<FilaFallo>& filas) const
{
    DatosRecuento datos;
    for (int j = 0; j < kJuecesFormas; ++j)
        datos.ids[j] = e.IdJue[j];
    datos.maxjueces = e.Maxjueces;
    datos.ptf = e.reglas.ptf;
    datos.sistema = e.reglas.sistema;
    datos.ronda = e.Ronda;
    const ResultadoRecuento r = zeplar::CalcularPuntajesFormas(filas, datos, e.puntajes);
    for (int j = 0; j <= e.Maxjueces; ++j)
        e.puntajes[j] = r.puntajes[j];
    e.DescontadoNivel = r.descontadoNivel;
    if (e.reglas.falloDirecto == 1)
        for (int j = 0; j <= e.Maxjueces; ++j)
            e.ColorMarco[j] = ColorMarcoJuez(e.puntajes[j]);
    return r.avisos;
}

void TableroFormas::CalcularPuntajesFormas()
{
    const QList<FilaFallo> filas = diario_.Leer(e_.Area);
    NotarFilas(filas);
    for (int juez : Recontar(e_, filas))
        Alerta(juez);
}

void TableroFormas::NotarFilas(const QList<FilaFallo>& filas)
{
    // A row another device wrote (a judge's phone) is activity at the area.
    const qint32 ultima = filas.isEmpty() ? 0 : filas.last().registro;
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
    // The judge's rows of the colour go and the other colour loses a point, as one input.
    const QString& id = e_.IdJue[juez];
    const AsientoDiario voto{e_.Area,
                             {BorradoJuez{id, color, 0}},
                             {FilaFallo{operacion_formas::nivel3, id, e_.Area, e_.Ronda, color == 1 ? 2 : 1, -1}}};
    if (Anotar(voto))
        Seguir();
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
        {
            Transaccion transaccion(base_);
            diario_.BorrarArea(e_.Area);
            if (e_.reglas.puntuacion == 0 || e_.reglas.puntuacion == 1)
                for (int j = 0; j <= e_.Maxjueces; ++j)
                    for (qint16 color : {qint16(1), qint16(2)})
                        diario_.Registrar(FilaFallo{operacion_formas::nivel1, e_.IdJue[j], e_.Area, e_.Ronda, color,
                                                    double(-(azar->bounded(9) + 1))});
            transaccion.Confirmar();
        }
        CalcularPuntajesFormas();
        ContarVotosFormas();
        if (e_.ScoreRk != e_.ScoreAk)
            return;
    }
}

// ---- Commands ----

bool TableroFormas::RehusarSinGrabar()
{
    if (!sinGrabar_)
        return false;
    Preguntar(QStringLiteral("CombateSinGrabar"), Botones::Aceptar, Icono::Exclamacion);
    return true;
}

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
        ventanas_->EnfocarCompetidor(falla.foco);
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
    if (RehusarSinGrabar())
        return;
    const bool reanudado = e_.CombateReanudado;
    // The bout's first round or a tie-break: a new number and record; the
    // second round keeps the first one's scores.
    const bool nuevo = (e_.Hayempate > 0 || e_.Ronda == 1) && !reanudado;
    const bool limpiar = nuevo || (e_.Hayempate == 0 && e_.Ronda == 2 && !reanudado);
    bool sorteada = false;
    if (!reanudado) {
        QString forma;
        if (area_.LeerEntero(e_.Area, QStringLiteral("aresor")) == 1 &&
            Preguntar(QStringLiteral("RealizarSorteo"), Botones::SiNo, Icono::Pregunta) == Respuesta::Si) {
            if (!ventanas_->AbrirSorteo(forma)) {
                // A cancelled draw starts nothing.
                e_.Forma.clear();
                e_.LeyendaVisible = false;
                area_.GrabarFormaSorteada(e_.Area, 0);
                return;
            }
            e_.Forma = forma;
            sorteada = true;
        } else {
            e_.Forma.clear();
            e_.LeyendaForma.clear();
        }
    }
    const bool extendida = sesion_.parametros.PantallaExtendidaActiva == 1;
    const bool soloFallo = extendida && area_.LeerEntero(e_.Area, QStringLiteral("aremff")) != 0;

    // The round starts in the state and, in one transaction, in the database:
    // the area's level, the journal emptied where the start empties it and the
    // bout's record, so that no input counts before the record is there. A
    // refused start leaves all as it was.
    const EstadoFormas antes = e_;
    std::optional<bool> otrosJueces;
    try {
        EscribirPendientes();
        Transaccion transaccion(base_);
        GrabarNivelArea(1);
        if (!sorteada && !reanudado)
            area_.GrabarFormaSorteada(e_.Area, 0);
        e_.NivelA = 1;
        const ReglasAreaFormas& r = e_.reglas;
        if (r.sistema != sistema_formas::kSuma && r.sistema != sistema_formas::kPreestablecida &&
            r.falloDirecto != 1) {
            e_.Boton3Nivel = true;
            e_.Boton3Habilitado = true;
            e_.NivelTexto = QStringLiteral("NIVEL %1").arg(e_.NivelA);
        } else {
            e_.Boton3Habilitado = false;
            e_.NivelTexto = QStringLiteral("Round %1").arg(e_.Ronda);
        }
        e_.MarcoNivelVisible = true;
        if (nuevo) {
            ReiniciarPuntajesFormas();
            otrosJueces = LeerAreaFormas();
            const auto renumerar = [this](QString& nombre, const QString& palabra) {
                const QString prefijo = palabra + QLatin1Char(' ');
                if (nombre != prefijo + QString::number(e_.Control) && nombre.startsWith(prefijo) &&
                    ConvertirOCero(ConvertirALargo, QVariant(nombre.mid(prefijo.size()))) > 0)
                    nombre = prefijo + QString::number(e_.Control);
            };
            renumerar(e_.CompetidorRojo, e_.palabras.txtroj);
            renumerar(e_.CompetidorAzul, e_.palabras.txtazu);
        }
        if (limpiar)
            LimpiarFallosFormas();
        e_.Start = true;
        e_.RondaIniciada = true;
        e_.DatosBloqueados = true;
        e_.BotonesLlave = false;
        e_.Modo = QStringLiteral("C");
        e_.Boton2Habilitado = e_.Boton6Habilitado = e_.Boton7Habilitado = false;
        MostrarFalloFormas(false);
        MostrarAviso(e_.Hayempate > 0 ? QStringLiteral("Desempate %1").arg(e_.Hayempate)
                                      : QStringLiteral("Round %1").arg(e_.Ronda),
                     4);
        if (!e_.Forma.isEmpty()) {
            e_.LeyendaForma = e_.Forma;
            e_.LeyendaVisible = true;
        }
        if (e_.reglas.sistema == sistema_formas::kEquipos || e_.reglas.sistema == sistema_formas::kPreestablecida)
            e_.TurnoEquipo = 1;
        if (e_.reglas.sistema == sistema_formas::kPreestablecida) {
            e_.Boton3Habilitado = true;
            e_.CronPausado = false;
        }
        // From now on the area's journal is this bout's.
        ActaMarcador(base_).TomarDiario(e_.Area, acta_.Grabar(e_, sesion_.parametros.FechaTorneo));
        transaccion.Confirmar();
    } catch (...) {
        e_ = antes;
        throw;
    }

    // The round's own scores show from its start: a judge's figure pressed
    // at once acts on them, not on the round before.
    Seguir();

    // Started: the pads, the recorder, the clock and the displays follow.
    if (otrosJueces)
        AplicarAreaFormas(*otrosJueces);
    grabador_->IniciarRound();
    if (e_.reglas.sistema == sistema_formas::kPreestablecida)
        ArrancarCron(e_.reglas.minR * 60 + e_.reglas.segR);
    if (extendida)
        pantalla_->Mostrar(soloFallo ? 0 : -1);
}

void TableroFormas::FinalizarRound()
{
    // What waits is written and the journal tallied before anything is
    // decided; when the database refuses, the round goes on.
    EscribirPendientes();
    CalcularPuntajesFormas();
    ContarVotosFormas();

    e_.Boton3Nivel = false;
    e_.MarcoNivelVisible = false;
    grabador_->DiferirFin();
    e_.Start = false;
    e_.RondaIniciada = false;
    // Only the resumed round keeps the journal it found: the bout's next round
    // starts on a journal of its own.
    e_.CombateReanudado = false;
    const qint16 sistema = e_.reglas.sistema;
    if (sistema == sistema_formas::kEquipos || sistema == sistema_formas::kPreestablecida) {
        e_.Boton2Habilitado = true;
        e_.TurnoEquipo = 0;
    }
    try {
        if (e_.Ronda == 1 && e_.Rondas == 2) {
            e_.Ronda = 2;
            e_.Forma.clear();
            e_.essegunda = true;
            GrabarDescanso();
        } else {
            const DecisionFormas d = DefinirGanadorFormas(e_.ScoreRk, e_.ScoreAk, e_.palabras.txtgan,
                                                          e_.palabras.txtroj, e_.palabras.txtazu, e_.palabras.txtemp);
            bool decidido = true;
            if (d.resultado == 3) {
                MostrarFalloFormas(true);
                MostrarDecisionEnPantalla();
                if (Preguntar(QStringLiteral("DeseaDesempatar"), Botones::SiNo, Icono::Pregunta) == Respuesta::Si) {
                    ++e_.Hayempate;
                    e_.Forma.clear();
                    decidido = false;
                    GrabarDescanso();
                }
            }
            if (decidido) {
                MostrarFalloFormas(true);
                e_.essegunda = false;
                EstadoFormas cierre = e_;
                for (;;) {
                    try {
                        GrabarCierre(cierre);
                        CierreGrabado(cierre);
                        break;
                    } catch (const ErrorBase& error) {
                        Fallo(error);
                        if (Preguntar(QStringLiteral("CombateNoGrabadoFinal"), Botones::SiNo, Icono::Critico) !=
                            Respuesta::Si) {
                            // Decided, not saved: the heartbeat writes it when the database lets.
                            sinGrabar_ = cierre;
                            e_.CierrePendiente = true;
                            break;
                        }
                    }
                }
            }
        }
    } catch (...) {
        Cerrar();
        throw;
    }
    Cerrar();
    // Where the area's next bout begins: a failure here is the lasting notice,
    // never a second message after the round's end.
    try {
        GrabarNivelArea(0);
        area_.GrabarFormaSorteada(e_.Area, 0);
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
}

void TableroFormas::GrabarDescanso()
{
    try {
        acta_.Grabar(e_, sesion_.parametros.FechaTorneo, true);
    } catch (const ErrorBase& error) {
        // The record stays as the round's last beat left it.
        Fallo(error);
    }
}

void TableroFormas::GrabarCierre(EstadoFormas& c)
{
    Transaccion transaccion(base_);
    // Rows a judge sent up to now count as well: the record is the fold of the journal.
    Recontar(c, diario_.Leer(c.Area));
    const Votos v = zeplar::ContarVotosFormas(c.puntajes, c.Maxjueces);
    c.ScoreRk = v.rojo;
    c.ScoreAk = v.azul;
    const DecisionFormas d = DefinirGanadorFormas(c.ScoreRk, c.ScoreAk, c.palabras.txtgan, c.palabras.txtroj,
                                                  c.palabras.txtazu, c.palabras.txtemp);
    c.FalloTexto = d.texto;
    c.FalloColor = d.color;
    c.Resultado = d.resultado;
    c.FalloLado = d.resultado == 3 ? 0 : d.resultado;
    acta_.Grabar(c, sesion_.parametros.FechaTorneo);
    AvanzarGanadorFormas(c);
    transaccion.Confirmar();
}

void TableroFormas::GrabarCierrePendiente()
{
    if (!sinGrabar_)
        return;
    EstadoFormas cierre = *sinGrabar_;
    GrabarCierre(cierre);
    CierreGrabado(cierre);
}

void TableroFormas::CierreGrabado(const EstadoFormas& c)
{
    sinGrabar_.reset();
    e_.CierrePendiente = false;
    // The board shows what was saved.
    if (e_.Area == c.Area && e_.Control == c.Control) {
        e_.puntajes = c.puntajes;
        e_.ColorMarco = c.ColorMarco;
        e_.ScoreRk = c.ScoreRk;
        e_.ScoreAk = c.ScoreAk;
        e_.FalloTexto = c.FalloTexto;
        e_.FalloColor = c.FalloColor;
        e_.Resultado = c.Resultado;
        e_.FalloLado = c.FalloLado;
    }
    e_.Hayempate = 0;
    e_.Ronda = 1;
    if (e_.Ronda == e_.Rondas)
        MostrarDecisionEnPantalla();
}

void TableroFormas::MostrarDecisionEnPantalla()
{
    if (sesion_.parametros.PantallaExtendidaActiva != 1)
        return;
    try {
        if (area_.LeerEntero(e_.Area, QStringLiteral("aremff")) == 1)
            pantalla_->Mostrar(-1);
    } catch (const ErrorBase& error) {
        Fallo(error);
    }
    pantalla_->MostrarDatos();
}

void TableroFormas::Cerrar()
{
    e_.Boton2Habilitado = e_.Boton6Habilitado = e_.Boton7Habilitado = true;
    e_.BotonesLlave = true;
    e_.NivelA = 1;
    e_.DatosBloqueados = false;
    e_.TcronActivo = false;
    cron_.Detener();
    e_.Modo = QStringLiteral("I");
}

void TableroFormas::PulsarBoton2()
{
    if (Ocupado())
        return;
    // While it names the performing side, the press hands over to the other side.
    if (e_.TurnoEquipo != 0) {
        CambiarTurnoEquipo();
        return;
    }
    if (!e_.Boton2Habilitado)
        return;
    // Between the two rounds the button is refused.
    if (e_.essegunda) {
        Pitar();
        return;
    }
    if (!PermitirOtroCombate())
        return;
    e_.Recuperable = false;
    e_.CombateReanudado = false;
    NuevoCombate();
}

void TableroFormas::NuevoCombate()
{
    e_.Ronda = 1;
    e_.Forma.clear();
    e_.Final = false;
    e_.DatosBloqueados = false;
    e_.Boton1Habilitado = e_.BotonesLlave = e_.Boton6Habilitado = e_.Boton7Habilitado = true;
    e_.Boton3Habilitado = true;
    e_.Modo = QStringLiteral("I");
    MostrarFalloFormas(false);
    e_.LeyendaVisible = false;
    e_.ColorReloj = kColorRojo;
    for (ColorBgr& color : e_.ColorMarco)
        color = kColorMarcoNeutro;
    GrabarParametroUsuario(base_, e_.Area, QStringLiteral("areda"), 0);
    CargarAreaFormas();
    ReiniciarPuntajesFormas();
    RotularCompetidoresFormas();
    // Released before it is emptied: an interrupted bout never takes this bout's rows.
    ActaMarcador(base_).SoltarDiario(e_.Area);
    LimpiarFallosFormas();
    GrabarNivelArea(0);
    RestaurarUltimaLlaveFormas();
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
    if (Ocupado() || !e_.BotonesLlave || e_.Modo == QLatin1String("C") || !PermitirOtroCombate())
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
    if (Ocupado() || !e_.BotonesLlave || !PermitirOtroCombate())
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
    // The bracket board hands the next bout over: not in place of one under way unasked.
    if (!PermitirOtroCombate())
        return;
    e_.Temp = QStringLiteral("Forma");
    if (ContarCompetidoresLlave(base_, QStringLiteral("F"), e_.Llave, e_.Grupo) > kMaxCompetidoresLlave) {
        Pitar();
        return;
    }
    pantalla_->Mostrar(0);
    if (area_.LeerEntero(e_.Area, QStringLiteral("arelpp")) == 0)
        ventanas_->AbrirTableroLlave();
    else
        ventanas_->AbrirRanking();
    e_.Forma.clear();
}

void TableroFormas::NuevaLlave()
{
    if (e_.RondaIniciada || !PermitirOtroCombate())
        return;
    // The category text and the station's last bracket stay as they were
    // until the board hands a bout over.
    e_.Llave = qint16(PrepararLlaveNueva(base_, QStringLiteral("F")));
    e_.Grupo = 1;
    SiguienteCombateFormas();
}

void TableroFormas::BuscarLlave()
{
    if (!PermitirOtroCombate())
        return;
    ventanas_->BuscarLlave();
    if (e_.Cancelar == -1)
        return;
    e_.Llave = ConvertirOCero(ConvertirAEntero, QVariant(e_.Temp));
    NombrarCategoria();
    SiguienteCombateFormas();
}

void TableroFormas::PulsarBoton6()
{
    if (Ocupado() || !e_.Boton6Habilitado || !PermitirOtroCombate())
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
    // Cut between rounds, the next round starts as after the rest: with the
    // scores shown and the journal emptied for it. Cut in a round, that round
    // goes on with the journal when it is the bout's own (the rows the phones
    // sent since the last save count); otherwise the journal is written again
    // from the record, in one transaction.
    const bool enRound = !e_.CortadoEnDescanso;
    if (enRound && !ActaMarcador(base_).ConservaDiario(e_.Registro, e_.Area)) {
        // Each judge starts a round at Ptf; SUMA keeps its points with the sign turned.
        const double ptf = e_.reglas.ptf;
        const double signo = e_.reglas.sistema == sistema_formas::kSuma ? -1 : 1;
        DescartarPendientes(e_.Area);
        Transaccion transaccion(base_);
        diario_.BorrarArea(e_.Area);
        for (int j = 0; j <= e_.Maxjueces; ++j) {
            const PuntajesJuez& p = e_.puntajes[j];
            const double rojo = e_.Ronda == 2 ? p.rojo2 : p.rojo1;
            const double azul = e_.Ronda == 2 ? p.azul2 : p.azul1;
            for (const auto& [color, puntaje] : {std::pair<qint16, double>{1, rojo}, {2, azul}})
                diario_.Registrar(FilaFallo{operacion_formas::nivel3, e_.IdJue[j], e_.Area, e_.Ronda, color,
                                            PuntosDiario(signo * (puntaje - ptf))});
        }
        transaccion.Confirmar();
    }
    e_.Recuperable = false;
    e_.Boton6Habilitado = false;
    e_.CombateReanudado = enRound;
    e_.Start = enRound;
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
    ReiniciarPuntajesFormas();
}

void TableroFormas::EditarCompetidor(qint16 color)
{
    if (!e_.Start)
        ventanas_->EditarCompetidor(color);
}

// ---- Verdict, record ----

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
    return sinGrabar_ ? Generico(QStringLiteral("CombateSinGrabar")) : QString();
}

void TableroFormas::Pitar()
{
    if (vista())
        vista()->Pitar();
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
