#include "combat/TableroLucha.h"

#include "combat/ActaCombate.h"
#include "combat/PartidasEquipo.h"
#include "combat/RelojLucha.h"
#include "combat/RondasTablero.h"
#include "combat/VistaLucha.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/Relleno.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "scoreboard/ActaMarcador.h"
#include "ui/Sonidos.h"

namespace zeplar {

namespace {

const QString kVieneDeLlave = QStringLiteral("Viene de llave");
const QString kGrabandoVideo = QStringLiteral("Grabando video");
constexpr qint16 kRondasMaximas = 6;
constexpr qint16 kJuezMaximo = kJuecesLucha - 1;
constexpr qint16 kSinTope = 9999;

} // namespace

TableroLucha::TableroLucha(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                           const Sesion& sesion, const FuenteTiempo& tiempo)
    : MotorMarcador(base, textos, mensajero, sonidos, sesion, tiempo, QStringLiteral("Lucha")),
      area_(base, textos, sesion.UsuarioActual),
      lector_(diario_, tiempo)
{
    e_.RutadelSistema = CarpetaPrograma();
}

void TableroLucha::PonerVista(VistaLucha* vista)
{
    MotorMarcador::PonerVista(vista);
    vistaLucha_ = vista;
}

bool TableroLucha::ModoPrueba() const
{
    return sesion_.parametros.ModoPruebaActivo == 1;
}

QString TableroLucha::Sonido(const char* archivo) const
{
    return e_.RutadelSistema + QLatin1String("/Sonidos/") + QLatin1String(archivo);
}

// ---- Load, activation, the heartbeat's step, unload ----

void TableroLucha::Cargar()
{
    e_.Modo.clear();
    e_.FormularioListo = false;
    e_.Firstime = true;
    e_.ffalloVisible = false;
    e_.KontEmpate = 0;
    e_.Resultado = 0;
    e_.Modo = QStringLiteral("I");
    e_.EtapaCombate = 0;
    e_.RecuperandoCombate = false;
    Resguardar([this] { CargarAreaLucha(); });
    DetenerRelojLucha();
    Resguardar([this] { e_.Modalidad = area_.LeerModalidad(); });
    Resguardar([this] { llaves_->CargarUltimaLlave(); });
    AsegurarRondaInicial();
    Resguardar([this] {
        diario_.BorrarAvisos(e_.Area);
        lector_.Releer();
    });
    PonerNombresPorDefectoLucha();
    PonerCerosLucha();
    Resguardar([this] { rondas_->BorrarImagenes(); });
    Resguardar([this] { e_.TimeOff = area_.LeerMinutosInactividad(); });
    Actividad();
    pantallas_->ColorearBotones();
    e_.FormularioListo = true;
    e_.Start = false;
    e_.Firstime = false;
    Resguardar([this] {
        if (EnteroOCero(LeerParametroUsuario(base_, e_.Area, kGrabandoVideo, 0)) == 1)
            grabador_->DiferirFin();
    });
    Resguardar([this] { area_.MarcarArea(e_.Area, 0); });
    Resguardar([this] {
        rondas_->Cargar_Imagen(1);
        rondas_->Cargar_Imagen(2);
    });
}

bool TableroLucha::Activar()
{
    // A database away is the lasting notice, never a message that would
    // activate the window again.
    const qint16 estacion = sesion_.UsuarioActual;
    bool deLaLlave = false;
    const auto leer = [&] { deLaLlave = EnteroOCero(LeerParametroUsuario(base_, estacion, kVieneDeLlave, 0)) == 1; };
    if (!Resguardar(leer))
        return false;
    if (!deLaLlave)
        return true;
    // A bout under way is never prepared over: a hand-over left it interrupted
    // first, a board closed without one takes nothing. Nor is the journal of a
    // bout that runs on the station's other board emptied: that is refused,
    // with the timed notice (a box here would activate the window again).
    if (e_.Cancelar == 0 && !CombateEnCurso() && !RehusarPorOtroMarcador(e_.Area, false)) {
        e_.Sencom = true;
        Resguardar([this] { rondas_->NuevoCombate(1); });
        e_.ffalloVisible = false;
        e_.Sencom = false;
        Resguardar([this] { CargarAreaLucha(); });
        Resguardar([this] { llaves_->CargarUltimaLlave(); });
    }
    Resguardar([&] { GrabarParametroUsuario(base_, estacion, kVieneDeLlave, 0); });
    return true;
}

void TableroLucha::AsegurarRondaInicial()
{
    if (e_.Ronda == 0)
        e_.Ronda = 1;
}

void TableroLucha::PasoLatido()
{
    // A decided bout that is not saved yet goes first: nothing else may take its place.
    rondas_->ReintentarCierre();
    if (finPendiente_) {
        FinalizarRoundLucha();
        return;
    }
    if (puntajeManual_ || (!e_.Start && !e_.Monitoreo))
        return;
    // The record follows the tally before anything may ask or end the bout.
    ContarDiario();
    if (e_.Start)
        rondas_->GrabarCombate();
    e_.EnTicSegundo = true;
    struct Fin {
        bool& enTic;
        ~Fin() { enTic = false; }
    } fin{e_.EnTicSegundo};
    CalcularResultadoLucha();
}

bool TableroLucha::CombateEnCurso() const
{
    // From its first round to its saved verdict, rests and tie-breaks included.
    return e_.Start || e_.EtapaCombate != 0 || e_.KontEmpate != 0 || finPendiente_ || rondas_->CierrePendiente();
}

QString TableroLucha::AvisoTablero() const
{
    return rondas_->CierrePendiente() ? Generico(QStringLiteral("CombateNoGrabado")) : QString();
}

bool TableroLucha::GrabacionFinalPendiente() const
{
    return rondas_->CierrePendiente();
}

void TableroLucha::ReintentarGrabacionFinal()
{
    rondas_->ReintentarCierre();
}

void TableroLucha::GrabarInterrumpido()
{
    // A decided bout whose save waits keeps that save, and a stored bout
    // loaded back and not continued its record as stored; any other takes
    // the journal as it stands into its record, in a round or between rounds.
    if (!rondas_->CierrePendiente() && e_.Boton7Estado != EstadoLucha::Recuperacion::Continuar)
        rondas_->GrabarDejado();
}

void TableroLucha::Interrumpir()
{
    finPendiente_ = false;
    rondas_->Interrumpir();
}

void TableroLucha::SoltarCombate()
{
    finPendiente_ = false;
    rondas_->Soltar();
}

qint16 TableroLucha::TipoActas() const
{
    return ActaCombate::kTipoLucha;
}

bool TableroLucha::AsentarActa(qint32 registro)
{
    // That bout's journal is read through the board's tally: the tally of the
    // bout on the board (one may run on another area) comes back as it was,
    // and its next reading reads its whole journal.
    struct Cuenta {
        TableroLucha& t;
        SumasLucha sumas;
        QList<qint32> claves;
        ~Cuenta()
        {
            t.sumas_ = std::move(sumas);
            t.clavesPuntos_ = std::move(claves);
            t.lector_.Releer();
        }
    } cuenta{*this, sumas_, clavesPuntos_};
    return rondas_->AsentarActa(registro);
}

void TableroLucha::JuecesDelArea(qint16 area)
{
    const std::optional<ReglasAreaLucha> reglas = area_.LeerReglas(area);
    if (!reglas)
        return;
    for (int k = 0; k < 3; ++k)
        e_.IdJue[k] = reglas->ids[k];
    if (e_.Maxjueces == kJuezMaximo)
        e_.IdJue[kJuezMaximo] = reglas->ids[kJuezMaximo];
}

qint16 TableroLucha::AreaDeEstacion()
{
    const ParametrosMarcador p = area_.LeerParametros();
    return p.existe ? p.area : qint16(1);
}

void TableroLucha::Descargar()
{
    pantallas_->Refrescar(0);
    area_.MarcarArea(e_.Area, 0);
}

bool TableroLucha::RoundEnCurso() const
{
    return e_.Start;
}

void TableroLucha::ContarDiario()
{
    RecalcularFallosLucha();
    if (e_.SistemadeLucha != sistema_lucha::kPuntoDeLucha)
        CifrasPorJueces();
}

void TableroLucha::GrabarActaEnCurso()
{
    rondas_->GrabarCombate();
}

void TableroLucha::SiguienteCombate()
{
    if (llaves_->LlaveEnUso())
        return;
    OtroCombate([this](CombateNuevo&) { llaves_->SiguienteCombate(); });
}

void TableroLucha::BuscarLlave()
{
    if (llaves_->LlaveEnUso())
        return;
    OtroCombate([this](CombateNuevo& nuevo) {
        llaves_->BuscarLlave();
        if (e_.Cancelar == -1)
            return;
        nuevo.PonerLlave(EnteroOCero(e_.Temp));
        NombrarCategoria();
        llaves_->SiguienteCombate();
    });
}

void TableroLucha::NombrarCategoria()
{
    e_.TxtCat = RellenarEspacios(e_.Llave, 3) + QLatin1Char('-') +
                TraerCampo(base_, QStringLiteral("maecdc"), QStringLiteral("cdcnom"), QStringLiteral("cdccod"), e_.Llave);
}

// ---- What the window's fields and dialogs change ----

void TableroLucha::PonerRonda(qint16 ronda)
{
    if (ronda == e_.Ronda)
        return;
    // A bout whose rounds run past its last one never comes to its end.
    const bool fuera =
        ronda < 1 || ronda > e_.Rondas || RondaAlIniciar(e_.EtapaCombate, ronda, e_.KontEmpate) > e_.Rondas;
    if (fuera || e_.Start) {
        if (vistaLucha_)
            vistaLucha_->Pitar();
        return;
    }
    e_.Ronda = ronda;
}

void TableroLucha::PonerControl(qint32 control)
{
    if (control == e_.Control)
        return;
    // The record of the bout on the board: a stored bout loaded back, or the
    // one a bout under way wrote at its start (a decided bout whose save waits
    // is saved under the number it was decided with: a number typed now is
    // the next bout's).
    qint32 propio = 0;
    if (e_.Boton7Estado == EstadoLucha::Recuperacion::Continuar)
        propio = e_.Registro;
    else if (CombateEnCurso() && !rondas_->CierrePendiente())
        propio = rondas_->RegistroEscrito();
    if (TomarNumero(ActaCombate::kTipoLucha, e_.Area, propio, control))
        e_.Control = control;
}

void TableroLucha::EscribirLlave(qint16 llave)
{
    e_.Llave = llave;
    llaves_->SalirLlave();
}

void TableroLucha::EscribirGrupo(qint16 grupo)
{
    e_.Grupo = grupo;
    llaves_->SalirGrupo();
}

void TableroLucha::ElegirCombateEquipo(qint16 combate)
{
    e_.CombateNumero = combate;
    PartidasEquipo(base_, textos_, sesion_.UsuarioActual).ElegirCombate(combate);
}

bool TableroLucha::ReiniciarEquipos()
{
    if (!ConfirmarBorrado(QStringLiteral("MensajeLucha14"), Icono::Critico))
        return false;
    PartidasEquipo(base_, textos_, sesion_.UsuarioActual).Reiniciar();
    // Bout 1 is the one in progress, as a click on it makes it.
    ElegirCombateEquipo(1);
    return true;
}

void TableroLucha::AbrirPuntajeManual()
{
    puntajeManual_ = true;
}

void TableroLucha::CerrarPuntajeManual()
{
    puntajeManual_ = false;
    CalcularResultadoLucha();
}

// ---- Area rules ----

void TableroLucha::SeleccionarRondas(qint16 rondas)
{
    if (rondas >= 1 && rondas <= kRondasMaximas)
        e_.Rondas = rondas;
}

void TableroLucha::CargarAreaLucha()
{
    const ParametrosMarcador p = area_.LeerParametros();
    if (p.existe) {
        e_.Area = p.area;
        e_.Cuenta = p.cuenta;
        e_.SndFin = p.sndFin;
        e_.SndEsp = p.sndEspera;
        e_.Tdd = p.tdd;
        if (!p.ruta.isEmpty())
            e_.RutadelSistema = p.ruta;
    } else {
        e_.Area = 1;
        e_.Cuenta = QStringLiteral("R");
        e_.SndFin = Sonido("Bounce.wav");
        e_.SndEsp.clear();
        e_.Tdd = 0;
    }
    const std::optional<ReglasAreaLucha> reglas = area_.LeerReglas(e_.Area);
    if (!reglas)
        return;
    const ReglasAreaLucha& r = *reglas;
    // The selectors that a reload moves run their handlers once it is done, as a
    // choice of the operator would.
    const qint16 rondasAntes = e_.Rondas;
    const qint16 sistemaAntes = e_.SistemadeLucha;

    SeleccionarRondas(r.rondas);
    // A new number only between bouts: a final's tie-break or a bout loaded back keeps its own.
    if (!e_.Start && e_.EtapaCombate == 0 && e_.KontEmpate == 0 && !e_.RecuperandoCombate)
        e_.Control = ActaMarcador(base_).NumeroLibre(ActaCombate::kTipoLucha, e_.Area);
    e_.MinR = r.minR;
    e_.SegR = r.segR;
    e_.Duracion = QStringLiteral("00:") + TextoMinutosSegundos(e_.MinR, e_.SegR);
    e_.MinD = r.minD;
    e_.SegD = r.segD;
    e_.MinE = r.minE;
    e_.SegE = r.segE;
    e_.Minm = r.minM;
    e_.Segm = r.segM;
    e_.ReiniciaMedico = r.reiniciaMedico == 1;
    e_.Parpadeo = r.parpadeo;
    e_.Minf = r.minF;
    e_.SegF = r.segF;
    e_.Maxjueces = qint16(r.jueces - 1);
    for (int k = 0; k < 3; ++k) {
        e_.IdJue[k] = r.ids[k];
        e_.NombreJuez[k] = r.nombres[k];
    }
    e_.IdJue[4] = r.idPresidente;
    e_.IdJue[5] = r.idArbitro;
    e_.Nom_Pre = r.nombrePresidente;
    e_.Nom_Arb = r.nombreArbitro;
    if (e_.Maxjueces == kJuezMaximo) {
        e_.IdJue[kJuezMaximo] = r.ids[kJuezMaximo];
        e_.NombreJuez[kJuezMaximo] = r.nombres[kJuezMaximo];
    }
    dispositivos_->PrepararJoysticks(e_.Tdd == 1, e_.Maxjueces);
    if (e_.Final) {
        SeleccionarRondas(r.rondasFinal);
        e_.Duracion = QStringLiteral("00:") + TextoMinutosSegundos(e_.Minf, e_.SegF);
    }
    e_.SistemadeLucha = r.sistema;
    if (e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha)
        e_.Cuenta = QStringLiteral("R");
    if (e_.SistemadeLucha == sistema_lucha::kEquipos)
        e_.CombateNumero = EnteroOCero(
            LeerParametroUsuario(base_, sesion_.UsuarioActual, PartidasEquipo::kUltimoCombate, 1));
    equipos_->Preparar(e_.SistemadeLucha == sistema_lucha::kEquipos, e_.CombateNumero);
    if (e_.Cuenta == QLatin1String("R")) {
        const QStringList partes = e_.Duracion.split(QLatin1Char(':'));
        e_.Cronometro = partes.value(1).toInt() * 60 + partes.value(2).toInt();
        e_.Reloj = e_.Duracion.mid(3, 5);
    } else if (e_.Cuenta == QLatin1String("P")) {
        e_.Cronometro = 0;
        e_.Reloj = QStringLiteral("00:00");
    }
    e_.Puntodeoro = r.puntoDeOro;
    e_.RondasDesempate = r.rondasDesempate;
    e_.TopeLp = r.topePuntos == 0 ? kSinTope : r.topePuntos;
    e_.TopeLe = r.topeEquipos;
    e_.FalloDirecto = r.falloDirecto != 0;
    e_.Ldd = r.limitePuntos;
    e_.Lda = r.limiteAdvertencias;
    e_.SegundosEspera = r.espera;
    Terminologia();

    if (!e_.Firstime && e_.Rondas != rondasAntes)
        ElegirRondas(e_.Rondas);
    if (!e_.Firstime && r.sistema >= 1 && r.sistema <= sistema_lucha::kEquipos && r.sistema != sistemaAntes)
        ElegirSistema(r.sistema);
}

void TableroLucha::Terminologia()
{
    e_.palabras = zeplar::Terminologia(base_, textos_, e_.Area);
}

void TableroLucha::CambiarArea(qint16 area)
{
    if (area > 0 && area != e_.Area && !e_.CargandoArea)
        OtroCombate([this, area](CombateNuevo&) { ElegirArea(area); }, QStringLiteral("CombateEnCursoOtro"), area);
    else
        ElegirArea(area);
}

void TableroLucha::ElegirArea(qint16 area)
{
    if (area <= 0 || e_.CargandoArea)
        return;
    area_.GuardarArea(area);
    CargarAreaLucha();
}

void TableroLucha::ElegirModalidad(qint32 modalidad)
{
    if (!e_.FormularioListo || e_.Modo != QLatin1String("I"))
        return;
    area_.GuardarModalidad(modalidad);
    e_.Modalidad = modalidad;
    if (modalidad == 0)
        return;
    if (area_.CopiarModalidad(modalidad, e_.Area))
        CargarAreaLucha();
}

void TableroLucha::ElegirRondas(qint16 rondas)
{
    if (e_.Final || e_.Firstime)
        return;
    area_.GuardarRondas(e_.Area, rondas);
    CargarAreaLucha();
}

void TableroLucha::ElegirSistema(qint16 sistema)
{
    if (e_.Firstime)
        return;
    area_.GuardarSistema(e_.Area, sistema);
    CargarAreaLucha();
}

void TableroLucha::ElegirDispositivo(qint16 dispositivo)
{
    if (e_.Firstime || dispositivo == e_.Tdd)
        return;
    area_.GuardarDispositivo(dispositivo);
    CargarAreaLucha();
}

void TableroLucha::CambiarFinal(bool final)
{
    e_.Final = final;
    CargarAreaLucha();
    AsegurarRondaInicial();
}

void TableroLucha::AjustesArea()
{
    pantallas_->Refrescar(0);
    dispositivos_->MostrarAjustesArea();
    // The settings may have moved the station to another area: that is the
    // selector's area change, through the gate; otherwise the area's settings
    // are read again.
    const qint16 antes = e_.Area;
    if (const std::optional<qint16> otra = area_.OtraAreaGuardada(e_.Area))
        CambiarArea(*otra);
    if (e_.Area == antes)
        CargarAreaLucha();
}

// ---- Shared steps ----

void TableroLucha::PonerCerosLucha()
{
    for (int i = 0; i <= e_.Maxjueces; ++i)
        e_.contadores.jueces[i] = {};
    ContadoresLucha& c = e_.contadores;
    c.SumAdvAzu = c.SumAdvRoj = c.SumPtoAzu = c.SumPtoRoj = c.TotPtoRoj = c.TotPtoAzu = 0;
    e_.ScoreAk = e_.ScoreRk = 0;
}

void TableroLucha::PonerNombresPorDefectoLucha()
{
    e_.CompetidorAzul = e_.palabras.txtazu + QLatin1Char(' ') + QString::number(e_.Control);
    e_.CompetidorRojo = e_.palabras.txtroj + QLatin1Char(' ') + QString::number(e_.Control);
}

void TableroLucha::ArrancarRelojLucha()
{
    rondas_->ArrancarReloj();
}

void TableroLucha::DetenerRelojLucha()
{
    rondas_->DetenerReloj();
}

void TableroLucha::AlternarSonidoFin()
{
    AlternarSonido(sonidos_, e_.SndFin);
}

void TableroLucha::FinalizarRoundLucha()
{
    if (finalizando_)
        return;
    finalizando_ = true;
    struct Fin {
        bool& finalizando;
        ~Fin() { finalizando = false; }
    } fin{finalizando_};
    // Not on old figures: the round ends once the journal can be read. With the
    // database away (or busy with another station's writing) the end is taken
    // all the same: the clock stops now, the lasting notice shows, and the end
    // is done at the first step that reads.
    const auto esperar = [this] {
        finPendiente_ = true;
        DetenerRelojLucha();
    };
    if (!BaseAlMando()) {
        esperar();
        return;
    }
    try {
        EscribirPendientes();
        // The whole journal, as the bout's record reads it: a row committed
        // late under a key the running tally had already settled counts in
        // the round's verdict too (a tie is asked about on every row).
        lector_.Releer();
        RecalcularFallosLucha();
    } catch (const ErrorBase& error) {
        esperar();
        if (!FalloPasajero(error.clase()))
            throw;
        Fallo(error);
        return;
    }
    finPendiente_ = false;
    if (e_.SistemadeLucha != sistema_lucha::kPuntoDeLucha)
        CifrasPorJueces();
    rondas_->FinalizarRound();
}

} // namespace zeplar
