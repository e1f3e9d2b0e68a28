#include "combat/RondasTablero.h"

#include "combat/PartidasEquipo.h"
#include "combat/TableroLucha.h"
#include "combat/VistaLucha.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "scoreboard/ActaMarcador.h"

#include <QtCore/QTime>

namespace zeplar {

namespace {

constexpr ColorBgr kSinColor = 0;
const QString kImagenRojo = QStringLiteral("Imagen rojo");
const QString kImagenAzul = QStringLiteral("Imagen azul");
const QString kTiempoMedico = QStringLiteral("Tiempo medico ");

QString Tiempo(qint16 minutos, qint16 segundos)
{
    return QStringLiteral("00:") + TextoMinutosSegundos(minutos, segundos);
}

// A film paused for medical time goes on with the round's clock.
void ReanudarGrabacion(Grabador& grabador, EstadoLucha& e)
{
    if (grabador.Grabando() && e.GrabacionPausada) {
        grabador.Reanudar();
        e.GrabacionPausada = false;
    }
}

} // namespace

// The stage a round's end leaves for the next start.
qint16 EtapaTrasRound(qint16 etapa, qint16 rondas, qint16 ronda, qint16 kontEmpate)
{
    if (rondas == 1)
        return 0;
    switch (etapa) {
    case 1: return ronda == rondas ? 2 : 1;
    // Tie-break rounds keep the stage, so each of them ends on the last regular round.
    case 2: return kontEmpate > 0 ? 2 : 1;
    default: return 1;
    }
}

qint16 RondaAlIniciar(qint16 etapa, qint16 ronda, qint16 kontEmpate)
{
    switch (etapa) {
    case 0: return 1;
    case 1: return qint16(ronda + 1);
    default: return kontEmpate == 0 ? 1 : ronda;
    }
}

RondasTablero::RondasTablero(TableroLucha& tablero, Sonidos& sonidos, const FuenteTextos& textos,
                             const Sesion& sesion, const FuenteTiempo& tiempo, EsperaLucha& espera)
    : t_(tablero), e_(tablero.EstadoEditable()), base_(tablero.base()), sonidos_(sonidos), textos_(textos),
      sesion_(sesion), espera_(espera),
      reloj_(tablero.EstadoEditable(), tiempo, sonidos, textos,
             [&tablero](const QString& texto, qint16 segundos) { tablero.MostrarMensajeLucha(texto, segundos); }),
      acta_(tablero.base())
{
}

QString RondasTablero::Generico(const char* clave) const
{
    return t_.Generico(QLatin1String(clave));
}

void RondasTablero::ArrancarReloj()
{
    reloj_.Arrancar();
}

void RondasTablero::DetenerReloj()
{
    reloj_.Detener();
}

void RondasTablero::MarcarArea(qint16 ocupada)
{
    t_.area().MarcarArea(e_.Area, ocupada);
}

void RondasTablero::OcuparArea()
{
    try {
        MarcarArea(1);
    } catch (const ErrorBase& error) {
        // The database that refused the save refuses this too: the mark the start set stays.
        t_.Fallo(error);
    }
}

void RondasTablero::LiberarArea()
{
    try {
        MarcarArea(0);
    } catch (const ErrorBase& error) {
        // Only the other stations' view of the area waits for it; the round ends.
        t_.Fallo(error);
    }
}

// ---- Start ----

void RondasTablero::PulsarBoton1()
{
    if (t_.Ocupado())
        return;
    if (e_.OfreceFin) {
        t_.FinalizarRoundLucha();
        // Unless the round stays open (an exhausted tie not ended).
        if (!e_.OfreceFin)
            e_.PdatosHabilitado = true;
        return;
    }
    IniciarRoundLucha();
}

void RondasTablero::VaciarDiario()
{
    if (!t_.ConfirmarBorrado(QStringLiteral("MensajeLucha01")))
        return;
    // Every bout under way keeps its journal, this board's included.
    t_.RehacerDiario();
}

bool RondasTablero::VerificarInicioLucha()
{
    static const char* const kJuezVacio[] = {"MensajeLucha27", "MensajeLucha28", "MensajeLucha29", "MensajeLucha30"};
    for (int i = 0; i <= e_.Maxjueces && i < kJuecesLucha; ++i)
        if (e_.NombreJuez[i].isEmpty() || e_.IdJue[i].isEmpty()) {
            t_.Preguntar(QLatin1String(kJuezVacio[i]), Botones::Aceptar, Icono::Critico);
            return false;
        }
    const bool sinNombres = e_.CompetidorRojo.isEmpty() && e_.CompetidorAzul.isEmpty();
    if (sinNombres) {
        const QVariant pregunta = BuscarValor(base_, QStringLiteral("parcsd"), QStringLiteral("maeparusu"),
                                              QStringLiteral("parcod = ?"), 0, {sesion_.UsuarioActual});
        if (EnteroOCero(pregunta) == 1 &&
            t_.Preguntar(QStringLiteral("MensajeLucha31"), Botones::SiNo, Icono::Exclamacion) != Respuesta::Si)
            return false;
        t_.PonerNombresPorDefectoLucha();
    }
    if (e_.CompetidorAzul.isEmpty()) {
        t_.Preguntar(QStringLiteral("MensajeLucha32"), Botones::Aceptar, Icono::Informacion);
        return false;
    }
    if (e_.CompetidorRojo.isEmpty()) {
        t_.Preguntar(QStringLiteral("MensajeLucha33"), Botones::Aceptar, Icono::Informacion);
        return false;
    }
    if (e_.CompetidorRojo.trimmed() == e_.CompetidorAzul.trimmed()) {
        t_.Preguntar(QStringLiteral("MensajeLucha34"), Botones::Aceptar, Icono::Informacion);
        return false;
    }
    return true;
}

void RondasTablero::IniciarRoundLucha()
{
    // The bout begins here: from its first read on, no statement holds the window.
    const BaseDatos::EsperasAcotadas acotadas(base_, MotorMarcador::kEsperaMaxima);
    // With the database away nothing is started (the record could not be written first).
    if (!t_.BaseAlMando()) {
        t_.RehusarSinBase();
        return;
    }
    if (CierreEnEspera() || !VerificarInicioLucha())
        return;
    // A refused start starts nothing: clock, recorder, displays and state stay
    // as they were, and only then is the operator told why.
    const EstadoLucha antes = e_;
    MotorMarcador::RehusoRetenido rehuso(t_);
    bool abierto = false;
    try {
        e_.Hora = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        abierto = AbrirRound();
    } catch (...) {
        e_ = antes;
        throw;
    }
    if (!abierto) {
        e_ = antes;
        rehuso.Decir();
        return;
    }
    t_.ArrancarRelojLucha();
    t_.grabador().IniciarRound();
    t_.pantallas().IniciarRound();
    t_.pantallas().Refrescar(-1);
}

bool RondasTablero::AbrirRound()
{
    const bool recuperando = e_.RecuperandoCombate;
    // Round 1 of a new bout: its first save adds its own record.
    const bool nuevo = !recuperando && e_.EtapaCombate == 0 && e_.KontEmpate == 0;
    e_.Resultado = 0;
    // A bout loaded back resumes the round it was cut in.
    if (!recuperando)
        e_.Ronda = RondaAlIniciar(e_.EtapaCombate, e_.Ronda, e_.KontEmpate);
    e_.ffalloVisible = false;
    e_.PdatosHabilitado = false;
    e_.Boton6Habilitado = false;
    e_.Boton6Reset = false;
    e_.RelojEnPausa = false;
    const bool limpiar = ((e_.Ronda == 1 && (e_.Final || e_.Rondas <= 2)) || e_.KontEmpate > 0) && !recuperando;
    if (limpiar)
        t_.PonerCerosLucha();
    if (e_.Ronda == 1 && e_.Final && !recuperando)
        t_.CargarAreaLucha();
    e_.Modo = QStringLiteral("C");
    t_.RestablecerJuecesLucha();
    t_.CalcularResultadoLucha();
    PresetReloj();
    if (e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha) {
        e_.Boton6Habilitado = true;
        e_.Boton6Reset = true;
        e_.lpRojo = e_.LpAzul = 0;
        e_.UltimoCastigoRojo = e_.UltimoCastigoAzul = 0;
        e_.MarcadorMostrado = false;
    }
    if (e_.SistemadeLucha == sistema_lucha::kEquipos) {
        e_.CombateNumero = EnteroOCero(
            LeerParametroUsuario(base_, sesion_.UsuarioActual, PartidasEquipo::kUltimoCombate, 1));
        t_.equipos().Preparar(true, e_.CombateNumero);
    }
    e_.OfreceDescalificacion = true;
    e_.OfreceAbandono = true;
    e_.Descalificacion = 0;
    e_.Start = true;
    e_.OfreceFin = true;
    e_.Boton7Habilitado = false;
    e_.Boton8Habilitado = false;
    QString anuncio;
    if (e_.KontEmpate < 1)
        anuncio = ReemplazarMarcas(Generico("AnuncioRound"), {QString::number(e_.Ronda)});
    else if (e_.KontEmpate == e_.RondasDesempate && e_.Puntodeoro == 1)
        anuncio = Generico("AnuncioPuntoDeOro");
    else
        anuncio = ReemplazarMarcas(Generico("AnuncioDesempate"), {QString::number(e_.KontEmpate)});
    t_.MostrarMensajeLucha(anuncio, 4);
    e_.RojaL0Visible = e_.RojaL1Visible = false;
    e_.CombateConcluido = false;
    e_.SegundosAviso = EnteroOCero(TraerCampo(base_, QStringLiteral("maeare"), QStringLiteral("areffa"),
                                              QStringLiteral("arenum"), e_.Area));
    if (recuperando) {
        e_.RecuperandoCombate = false;
        e_.Duracion = QStringLiteral("00:") + e_.Reloj;
    }
    // The area the round takes (its rules were read again above) may be one
    // whose journal a bout on the station's other board is using. Either
    // refusal is told by the caller, once the board is as it was.
    if (t_.RehusarPorOtroMarcador(e_.Area) || !GrabarInicio(limpiar, nuevo))
        return false;
    if (recuperando)
        reloj_.Poner(SegundosDeTexto(e_.Reloj));
    return true;
}

bool RondasTablero::GrabarInicio(bool limpiar, bool nuevo)
{
    // The journal becomes the bout's: emptied where the start clears it, and
    // wherever it is another bout's; the area busy and the record written in
    // the same transaction. A new bout has no record yet: its first save
    // adds its own, once nothing refuses the start.
    TableroLucha::CambioDiario cambio;
    cambio.area = e_.Area;
    cambio.propio = nuevo ? 0 : acta_.Escrita();
    cambio.vaciar = limpiar;
    cambio.antes = [this] { OlvidarTiemposMedicos(e_.Area); };
    cambio.dueno = [this, nuevo] {
        if (nuevo)
            acta_.Nuevo();
        MarcarArea(1);
        return acta_.Grabar(e_);
    };
    cambio.devolver = [this, area = e_.Area] { t_.area().MarcarArea(area, 0); };
    return t_.CambiarDiario(cambio);
}

void RondasTablero::PresetReloj()
{
    // A bout loaded back goes on from the clock it shows (set at the end of the start).
    const bool preset = !e_.RecuperandoCombate;
    if (e_.KontEmpate < 1) {
        if (e_.Ronda == 2 && e_.Final) {
            e_.Duracion = Tiempo(e_.Minf, e_.SegF);
        } else if (!e_.Final && preset) {
            t_.CargarAreaLucha();
            SeguirNombresAutomaticos();
        }
        // A final's third round goes on from the clock round 2 left.
        if (preset && !(e_.Final && e_.Ronda > 2))
            reloj_.Poner(e_.Cuenta == QLatin1String("R") ? SegundosDeTexto(e_.Duracion) : 0);
        return;
    }
    if (e_.KontEmpate == e_.RondasDesempate && e_.Cuenta == QLatin1String("R"))
        e_.Cuenta = QStringLiteral("P");
    if (e_.Cuenta == QLatin1String("P")) {
        e_.Duracion = QStringLiteral("00:00:00");
        e_.Boton6Habilitado = true;
        e_.Boton6Reset = true;
    } else {
        e_.Duracion = Tiempo(e_.MinE, e_.SegE);
    }
    if (preset)
        reloj_.Poner(SegundosDeTexto(e_.Duracion));
}

void RondasTablero::SeguirNombresAutomaticos()
{
    const auto seguir = [this](QString& nombre, const QString& palabra) {
        const QString propio = palabra + QLatin1Char(' ') + QString::number(e_.Control);
        const QString prefijo = palabra + QLatin1Char(' ');
        if (nombre != propio && nombre.startsWith(prefijo)) {
            bool numero = false;
            nombre.mid(prefijo.size()).toLong(&numero);
            if (numero)
                nombre = propio;
        }
    };
    seguir(e_.CompetidorRojo, e_.palabras.txtroj);
    seguir(e_.CompetidorAzul, e_.palabras.txtazu);
}

void RondasTablero::OlvidarTiemposMedicos(qint16 area)
{
    // What waits to be stored would bring them back.
    t_.OlvidarAjustes(area, kTiempoMedico.trimmed());
    BorrarParametrosUsuario(base_, area, EscaparLike(kTiempoMedico.trimmed()) + QLatin1Char('%'));
}

// ---- End ----

void RondasTablero::BarraInactiva()
{
    // The stored bouts are offered again, after a continued bout as after any other.
    e_.Boton7Estado = EstadoLucha::Recuperacion::Elegir;
    e_.OfreceFin = false;
    e_.RelojEnPausa = false;
    e_.OfreceDescalificacion = false;
    e_.OfreceAbandono = false;
    e_.Boton6Habilitado = true;
    e_.Boton6Reset = false;
    e_.Boton7Habilitado = true;
    e_.Boton8Habilitado = true;
    e_.Start = false;
    e_.Modo = QStringLiteral("I");
}

void RondasTablero::FinalizarRound()
{
    const qint16 etapa = EtapaTrasRound(e_.EtapaCombate, e_.Rondas, e_.Ronda, e_.KontEmpate);
    e_.OfreceFin = false;

    if (e_.Descalificacion > 0) {
        t_.grabador().DiferirFin();
        e_.EtapaCombate = etapa;
        LiberarArea();
        t_.AlternarSonidoFin();
        t_.DetenerRelojLucha();
        BarraInactiva();
        e_.CombateConcluido = false;
        t_.CalcularResultadoLucha();
        e_.CombateConcluido = true;
        e_.ffalloVisible = e_.Descalificacion != 3 && e_.Descalificacion != 13;
        CerrarCombate();
        return;
    }

    if (e_.Final && e_.Rondas > 1 && e_.Ronda == 1) {
        t_.grabador().DiferirFin();
        e_.EtapaCombate = etapa;
        LiberarArea();
        t_.DetenerRelojLucha();
        // Between rounds from here: the heartbeat no longer writes the round as running.
        e_.OfreceFin = false;
        e_.Boton1Habilitado = true;
        e_.RelojEnPausa = false;
        e_.OfreceDescalificacion = false;
        e_.OfreceAbandono = false;
        e_.Start = false;
        GrabarDescanso();
        Esperar(QStringLiteral("proximoround"), e_.MinD, e_.SegD, e_.MinD, e_.SegD);
        e_.Duracion = Tiempo(e_.MinR, e_.SegR);
        return;
    }

    t_.ActualizarFalloLucha();
    const bool empate = e_.ffallo == e_.palabras.txtemp;
    // Asked only after the last regular round: a tie after an earlier round just
    // leads to the rest before the next one.
    const bool empateAgotado = empate && e_.KontEmpate == e_.RondasDesempate && e_.Ronda == e_.Rondas;
    if (empateAgotado &&
        t_.Preguntar(QStringLiteral("MensajeLucha20"), Botones::SiNo, Icono::Exclamacion, {}, Respuesta::No) !=
            Respuesta::Si) {
        // The round stays open as it was.
        e_.OfreceFin = true;
        return;
    }
    t_.grabador().DiferirFin();
    e_.EtapaCombate = etapa;
    t_.DetenerRelojLucha();
    LiberarArea();

    const bool gana = !e_.palabras.txtgan.isEmpty() && e_.ffallo.contains(e_.palabras.txtgan);
    const bool puntoDeOro = e_.KontEmpate == e_.RondasDesempate && e_.Puntodeoro == 1;
    if (gana && (e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha || puntoDeOro))
        e_.TomVisible = false;
    else
        t_.CalcularResultadoLucha();
    BarraInactiva();

    if (!empateAgotado && e_.Descalificacion == 0 && e_.ffallo == e_.palabras.txtemp && e_.Ronda == e_.Rondas &&
        (e_.MinE > 0 || e_.SegE > 0)) {
        e_.ffalloVisible = true;
        const bool siguienteDeOro = e_.KontEmpate + 1 == e_.RondasDesempate && e_.Puntodeoro == 1;
        if (t_.Preguntar(QLatin1String(siguienteDeOro ? "MensajeLucha21" : "MensajeLucha22"), Botones::SiNo,
                         Icono::Pregunta) == Respuesta::Si) {
            ++e_.KontEmpate;
            GrabarDescanso();
            if (e_.MinD > 0 || e_.SegD > 0)
                Esperar(QStringLiteral("desempateen"), e_.MinD, e_.SegD, e_.MinE, e_.SegE);
            return;
        }
    }
    e_.KontEmpate = 0;
    if (e_.Ronda == e_.Rondas) {
        e_.ffalloVisible = true;
        CerrarCombate();
        return;
    }
    GrabarDescanso();
    Esperar(QStringLiteral("fallo"), e_.MinD, e_.SegD, e_.MinD, e_.SegD);
    e_.OfreceFin = false;
}

void RondasTablero::GrabarDescanso()
{
    try {
        acta_.Grabar(e_, true);
    } catch (const ErrorBase& error) {
        // The rest goes on; the record stays as the round's last step left it.
        t_.Fallo(error);
    }
}

void RondasTablero::CerrarCombate()
{
    for (;;) {
        try {
            // A lost connection is opened again first; with the database away
            // (or busy with another station's writing) nothing is asked: a
            // retry now could only fail again.
            if (!t_.BaseAlMando())
                break;
            GrabarCierre(true);
            CierreHecho();
            return;
        } catch (const ErrorBase& error) {
            t_.Fallo(error);
            if (FalloPasajero(error.clase()) ||
                t_.Preguntar(QStringLiteral("CombateNoGrabadoFinal"), Botones::SiNo, Icono::Critico) != Respuesta::Si)
                break;
        }
    }
    // Decided but not saved: nothing advanced, the stage kept; the heartbeat
    // tries again at every step, as the bout stands now. The area stays busy
    // until it is saved or left interrupted.
    cierre_ = Cierre{e_, t_.BorradosDiario()};
    OcuparArea();
}

void RondasTablero::GrabarCierre(bool releer)
{
    // What the station typed goes in first; then the whole journal is read in
    // the transaction that writes the record: rows that came after the
    // round's end count too, and so does a row committed late under a lower key.
    if (releer)
        t_.EscribirPendientes();
    const bool equipos = e_.SistemadeLucha == sistema_lucha::kEquipos && e_.Descalificacion == 0;
    QString particion;
    Transaccion transaccion(base_);
    if (releer)
        t_.ReleerAlCerrar();
    acta_.Grabar(e_);
    t_.llaves().AvanzarLlave();
    if (equipos)
        particion = PartidasEquipo(base_, textos_, sesion_.UsuarioActual)
                        .GrabarResultado(e_.CombateNumero, e_.ScoreRk, e_.ScoreAk, e_.Maxjueces);
    transaccion.Confirmar();
    if (equipos)
        e_.Temp = particion;
}

bool RondasTablero::CierreEnEspera()
{
    if (!cierre_)
        return false;
    // The last bout's result goes in first, tried again now: no round starts
    // before it is saved.
    try {
        ReintentarCierre();
        return false;
    } catch (const ErrorBase& error) {
        t_.Fallo(error);
    }
    // Away, or busy with another station's writing, the lasting notice says
    // it all; otherwise the reason is told.
    if (t_.vigia().Caida() || t_.vigia().Ocupada())
        t_.RehusarSinBase();
    else
        t_.Preguntar(QStringLiteral("CombateSinGrabar"), Botones::Aceptar, Icono::Exclamacion);
    return true;
}

void RondasTablero::CierreHecho()
{
    // The next start opens a new bout with a new number.
    e_.EtapaCombate = 0;
    e_.KontEmpate = 0;
}

void RondasTablero::ReintentarCierre()
{
    if (!cierre_)
        return;
    // The bout as it was decided, whatever the board shows now; its journal is
    // read again while nothing has been taken out of it since.
    const bool releer = cierre_->borrados == t_.BorradosDiario();
    std::swap(e_, cierre_->estado);
    try {
        GrabarCierre(releer);
    } catch (...) {
        std::swap(e_, cierre_->estado);
        throw;
    }
    std::swap(e_, cierre_->estado);
    cierre_.reset();
    CierreHecho();
    LiberarArea();
}

qint32 RondasTablero::GrabarDelDiario(ActaCombate& acta, bool descanso)
{
    Transaccion transaccion(base_);
    t_.ReleerAlCerrar();
    const qint32 registro = acta.Grabar(e_, descanso);
    transaccion.Confirmar();
    return registro;
}

void RondasTablero::GrabarDejado()
{
    const bool descanso = !e_.Start;
    if (t_.TomaSuDiario(descanso, e_.Area, acta_.Escrita()))
        GrabarDelDiario(acta_, descanso);
}

bool RondasTablero::AsentarActa(qint32 registro)
{
    const std::optional<QSqlRecord> fila = ActaMarcador(base_).Leer(registro);
    if (!fila)
        return true;
    // The board's state holds that bout's while its record is written, and is
    // its own again after.
    struct Vuelta {
        EstadoLucha& e;
        const EstadoLucha propio;
        ~Vuelta() { e = propio; }
    } vuelta{e_, e_};
    const MarcaCombate marca = LeerActa(*fila);
    e_.Area = EnteroOCero(fila->value(QStringLiteral("comare")));
    t_.JuecesDelArea(e_.Area);
    // Marked as it was: in a round, or between rounds.
    e_.Start = !marca.descanso;
    ActaCombate acta(base_);
    acta.Retomar(registro);
    GrabarDelDiario(acta, marca.descanso);
    return true;
}

void RondasTablero::Interrumpir()
{
    Detener(true);
}

void RondasTablero::Soltar()
{
    Detener(false);
}

void RondasTablero::Detener(bool liberarArea)
{
    // Its record stays running: the history continues it from there.
    if (e_.Start)
        t_.grabador().DiferirFin();
    t_.DetenerRelojLucha();
    BarraInactiva();
    e_.Boton1Habilitado = true;
    e_.PdatosHabilitado = true;
    e_.RecuperandoCombate = false;
    CierreHecho();
    if (liberarArea)
        LiberarArea();
    try {
        // The number the next bout takes.
        t_.CargarAreaLucha();
    } catch (const ErrorBase& error) {
        t_.Fallo(error);
    }
}

void RondasTablero::GrabarCombate()
{
    acta_.Grabar(e_);
}

QString RondasTablero::Esperar(const QString& modo, qint16 min, qint16 seg, qint16 minReset, qint16 segReset)
{
    DatosEspera datos;
    datos.modo = modo;
    datos.min = min;
    datos.seg = seg;
    datos.minReset = minReset;
    datos.segReset = segReset;
    // The station's bell, read with its parameters: a wait reads nothing.
    datos.sonido = e_.SndEsp.isEmpty() ? e_.RutadelSistema + QStringLiteral("/Sonidos/bell.mp3") : e_.SndEsp;
    if (t_.vista())
        t_.vista()->Refrescar();
    return espera_.Esperar(datos);
}

// ---- Clock ----

void RondasTablero::PulsarBoton2()
{
    if (!e_.Start)
        return;
    if (reloj_.Corriendo()) {
        reloj_.Detener();
        e_.RelojEnPausa = true;
        e_.Modo = QStringLiteral("P");
        return;
    }
    ReanudarGrabacion(t_.grabador(), e_);
    reloj_.Arrancar();
    e_.RelojEnPausa = false;
    e_.Modo = QStringLiteral("C");
}

void RondasTablero::UltimoSegundo()
{
    if (!e_.RoundEnCurso()) {
        if (t_.vista())
            t_.vista()->Pitar();
        return;
    }
    reloj_.Tic();
    reloj_.Poner(1, true);
}

void RondasTablero::PonerReloj(qint16 minutos, qint16 segundos)
{
    reloj_.Tic();
    reloj_.Poner(minutos * 60 + segundos, true);
}

void RondasTablero::PulsarBoton3()
{
    if (!e_.Start)
        return;
    e_.Respuesta = t_.vista() ? t_.vista()->PreguntarCompetidor(Generico("medico").toLower()) : QString();
    if (e_.Respuesta.isEmpty())
        return;
    if (t_.grabador().Grabando() &&
        t_.Preguntar(QStringLiteral("MensajeLucha02"), Botones::SiNo, Icono::Exclamacion) == Respuesta::Si) {
        t_.grabador().Pausar();
        e_.GrabacionPausada = true;
    }
    t_.DetenerRelojLucha();
    e_.RelojEnPausa = true;
    {
        // Nothing is decided, asked or restarted under the countdown.
        e_.TiempoMedico = true;
        struct Fin {
            bool& medico;
            ~Fin() { medico = false; }
        } fin{e_.TiempoMedico};
        ContarTiempoMedico();
    }
    // The film was paused for the medical time only: the round goes on filmed.
    ReanudarGrabacion(t_.grabador(), e_);
    if (!e_.Start)
        return;
    t_.ArrancarRelojLucha();
    e_.RelojEnPausa = false;
    // What the judges did meanwhile is decided now, once.
    t_.CalcularResultadoLucha();
}

void RondasTablero::ContarTiempoMedico()
{
    const QString clave = kTiempoMedico + e_.Respuesta;
    const QString completo = TextoMinutosSegundos(e_.Minm, e_.Segm);
    // What the station has not written yet is newer than what the database holds.
    QString resto = t_.AjusteEnEspera(e_.Area, clave).value_or(QString());
    if (resto.isEmpty()) {
        try {
            resto = ConvertirATexto(LeerParametroUsuario(base_, e_.Area, clave, completo));
        } catch (const ErrorBase& error) {
            // The competitor is counted all the same, from the full time; the
            // lasting notice says why.
            t_.Fallo(error);
            resto = completo;
        }
    }
    qint16 min = EnteroOCero(resto.left(2));
    qint16 seg = EnteroOCero(resto.right(2));
    if (min == 0 && seg == 0) {
        t_.Preguntar(QStringLiteral("MensajeLucha03"), Botones::Aceptar, Icono::Critico);
        return;
    }
    if (e_.ReiniciaMedico) {
        min = e_.Minm;
        seg = e_.Segm;
    }
    const QString queda = TextoReloj(SegundosDeTexto(Esperar(QStringLiteral("tiempomedico"), min, seg, e_.Minm, e_.Segm)));
    // Stored as the station's inputs are: kept on its disk until the database
    // takes it, in order with them, and once.
    AsientoDiario asiento{e_.Area, {}, {}};
    asiento.ajustes = {AjusteArea{clave, queda}};
    t_.Anotar(asiento);
}

void RondasTablero::PulsarBoton6()
{
    if (e_.Boton6Reset)
        t_.LimpiarPuntosJuecesLucha();
    else if (!t_.llaves().LlaveEnUso())
        t_.OtroCombate([this](CombateNuevo&) { t_.llaves().Categorias(); });
}

// ---- New bout and pictures ----

void RondasTablero::NuevoCombate(qint16 desdeLlave)
{
    // The journal of the area the station is on now (the other board may have
    // moved it) is emptied for the new bout, its medical times with it, unless
    // it is another bout's still running; the board is unchanged when that fails.
    const qint16 area = t_.AreaDeEstacion();
    t_.PrepararDiario(area, [this, area] { OlvidarTiemposMedicos(area); });
    e_.Ronda = 1;
    e_.Boton1Habilitado = true;
    e_.OfreceFin = false;
    e_.RelojEnPausa = false;
    e_.Boton5Habilitado = true;
    e_.Boton6Habilitado = true;
    e_.Boton6Reset = false;
    if (!e_.Sencom)
        e_.Final = false;
    e_.PdatosHabilitado = true;
    if (desdeLlave == 0)
        t_.PonerNombresPorDefectoLucha();
    e_.KontEmpate = 0;
    t_.PonerCerosLucha();
    e_.RojaL0Visible = e_.RojaL1Visible = false;
    e_.ffalloVisible = false;
    t_.CargarAreaLucha();
    reloj_.Detener();
    e_.Boton7Habilitado = true;
    e_.Boton8Habilitado = true;
    e_.Boton7Estado = EstadoLucha::Recuperacion::Elegir;
    if (desdeLlave == 0)
        t_.pantallas().Refrescar(0);
    // A display left open shows the new pair at once, not at its next activation.
    t_.pantallas().OtraPareja();
}

void RondasTablero::Cargar_Imagen(qint16 color)
{
    if (color != 1 && color != 2)
        return;
    QString& ruta = color == 1 ? e_.Logorojo : e_.LogoAzul;
    ruta = ConvertirATexto(LeerParametroUsuario(base_, 0, color == 1 ? kImagenRojo : kImagenAzul, QString()));
}

void RondasTablero::BorrarImagenes()
{
    for (qint16 color : {1, 2}) {
        GrabarParametroUsuario(base_, 0, color == 1 ? kImagenRojo : kImagenAzul, QString());
        Cargar_Imagen(color);
    }
}

void RondasTablero::ElegirImagen(qint16 color, const QString& archivo)
{
    if (color != 1 && color != 2)
        return;
    GrabarParametroUsuario(base_, 0, color == 1 ? kImagenRojo : kImagenAzul, archivo);
    Cargar_Imagen(color);
}

} // namespace zeplar
