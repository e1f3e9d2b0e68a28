#include "scoreboard/MotorMarcador.h"

#include "common/BaseDatos.h"
#include "common/CorteConsultas.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "common/Transaccion.h"
#include "schema/CombatesEnCurso.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/ArchivoEntradas.h"
#include "scoreboard/Inactividad.h"
#include "scoreboard/MarcadoresEstacion.h"
#include "scoreboard/VistaMarcador.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <exception>
#include <vector>

namespace zeplar {

namespace {

// How long the refusal for the other board's bout stays over the clock where
// no box may show it.
constexpr qint16 kSegundosOtroMarcador = 6;

// What the operator is told of a journal table made anew whose swap could
// not be made: "Generic" texts, the database's words as the value.
MotorMarcador::Rehuso TablaNoPuesta(const ErrorTablaNoPuesta& error)
{
    const QStringList valores{error.descripcion().trimmed()};
    switch (error.motivo()) {
    case ErrorTablaNoPuesta::Motivo::EnUso:
        return {QStringLiteral("TablaFallosEnUso"), valores, QStringLiteral("TablaFallosTrasInforme")};
    case ErrorTablaNoPuesta::Motivo::Rehusado:
        return {QStringLiteral("TablaFallosRehusada"), valores, QStringLiteral("TablaFallosSinPerdidas")};
    case ErrorTablaNoPuesta::Motivo::Incierto:
        break;
    }
    return {QStringLiteral("TablaFallosIncierta"), valores, QStringLiteral("TablaFallosAlVolver")};
}

} // namespace

MotorMarcador::MotorMarcador(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                             const Sesion& sesion, const FuenteTiempo& tiempo, const QString& tablero)
    : base_(base), textos_(textos), mensajero_(mensajero), sonidos_(sonidos), sesion_(sesion), tiempo_(tiempo),
      diario_(base), cola_(base, diario_, RutaEntradas(tablero, sesion.UsuarioActual), sesion.UsuarioActual),
      vigia_(base, textos, tiempo), latido_([this] { Latir(); }, tiempo)
{
    cola_.AlBorrar([this](qint16 area) { DiarioBorrado(area); });
    // The link is measured while the window loads: its first command finds
    // the round trip known.
    base_.SondearEnlace();
}

MotorMarcador::~MotorMarcador()
{
    marcadores_estacion::Salir(*this);
}

void MotorMarcador::Encender()
{
    latido_.Encender();
    marcadores_estacion::Entrar(*this);
    // What a journal table made anew left set aside, cut after its swap.
    Resguardar([this] { LlevarApartadas(); });
}

void MotorMarcador::Apagar()
{
    latido_.Apagar();
    acotadas_.reset();
    MarcarCombate(0);
    marcadores_estacion::Salir(*this);
}

QString MotorMarcador::Generico(const QString& clave) const
{
    return textos_.TraerTexto(QStringLiteral("Generic"), clave);
}

bool MotorMarcador::ConfirmarBorrado(const QString& clave, Icono icono)
{
    return Preguntar(clave, Botones::SiNo, icono, {}, Respuesta::No) == Respuesta::Si;
}

Respuesta MotorMarcador::Preguntar(const QString& clave, Botones botones, Icono icono, const QString& sufijo,
                                   std::optional<Respuesta> porDefecto, const QStringList& valores)
{
    if (vista_)
        vista_->Refrescar();
    ++preguntas_;
    struct Fin {
        int& preguntas;
        ~Fin() { --preguntas; }
    } fin{preguntas_};
    const QString texto = ReemplazarMarcas(Generico(clave), valores) + sufijo;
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
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    if (vigia_.Caida() || vigia_.Ocupada()) {
        // The database is away, or another station holds the file: the input
        // waits for the heartbeat, which writes it once the database lets,
        // rather than hold the window meanwhile.
        cola_.Guardar(asiento);
        ComunEditable().AvisoBase = Aviso();
        return false;
    }
    // Nothing goes into the journal of a bout that may no longer be the
    // board's: it waits for the mark, or goes aside with the bout.
    bool propio = false;
    try {
        propio = CombatePropio();
    } catch (const ErrorBase& error) {
        cola_.Guardar(asiento);
        Fallo(error);
        return false;
    }
    try {
        if (!propio) {
            cola_.Guardar(asiento);
            if (!CombateEnCurso())
                cola_.ApartarDiario(asiento.area);
            ComunEditable().AvisoBase = Aviso();
            return false;
        }
        if (!cola_.Anotar(asiento, ColaDiario::Reloj::now() + kTajada))
            return false;
    } catch (const ErrorBase& error) {
        Fallo(error);
        return false;
    }
    escrita_ = tiempo_.Milisegundos();
    return true;
}

bool MotorMarcador::RecuentoAlLatido() const
{
    return base_.EnlaceLento();
}

bool MotorMarcador::PrepararDiario(qint16 area, const std::function<void()>& alVaciar)
{
    EscribirPendientes();
    LlevarApartadas();
    {
        ActaMarcador acta(base_);
        Transaccion transaccion(base_);
        const qint32 dueno = acta.DiarioDe(area);
        // Another bout's, still running: its judges may still be sending it
        // rows. Its record takes what it holds now, where a board of the
        // station counts that kind of bout and none runs it.
        if (dueno > 0) {
            if (const std::optional<qint16> tipo = acta.TipoEnCurso(dueno)) {
                // Its own station writes the record of a bout it runs.
                MotorMarcador* asentador = AsentadorDe(*tipo);
                if (asentador && !marcadores_estacion::OtroConCombate(*this, area) && !CombateEnCursoEnOtra(base_, dueno))
                    asentador->AsentarActa(dueno);
                transaccion.Confirmar();
                return false;
            }
        }
        diario_.BorrarArea(area);
        acta.SoltarDiario(area);
        if (alVaciar)
            alVaciar();
        transaccion.Confirmar();
    }
    Vaciado(area, {});
    return true;
}

bool MotorMarcador::CambiarDiario(const CambioDiario& cambio)
{
    EscribirPendientes();
    LlevarApartadas();
    return Cambiar(cambio);
}

bool MotorMarcador::Cambiar(const CambioDiario& cambio)
{
    ActaMarcador acta(base_);
    bool vaciar = cambio.vaciar;
    DuenoDiario dueno;
    std::optional<Rehuso> rehuso;
    {
        // Nothing asks or tells inside the transaction: the boards' heartbeats
        // would run in it.
        Transaccion transaccion(base_);
        const qint32 antes = acta.DiarioDe(cambio.area);
        const bool deOtro = antes > 0 && antes != cambio.propio;
        vaciar = vaciar || deOtro;
        // Only another bout's rows have anywhere else to go.
        if (deOtro)
            rehuso = EntregarDiario(cambio.area, cambio.propio);
        // Refused: the transaction is undone as it ends.
        if (!rehuso) {
            if (vaciar) {
                if (cambio.antes)
                    cambio.antes();
                diario_.BorrarArea(cambio.area);
                for (const FilaFallo& fila : cambio.filas)
                    diario_.Registrar(fila);
            }
            const qint32 registro = cambio.dueno ? cambio.dueno() : cambio.propio;
            if (registro > 0) {
                acta.TomarDiario(cambio.area, registro);
                // Read before the commit: once it went in, nothing may fail.
                dueno = acta.Dueno(registro);
            } else {
                acta.SoltarDiario(cambio.area);
            }
            try {
                transaccion.Confirmar();
            } catch (const ErrorBase& error) {
                // The connection dropped at the commit: it may have gone in.
                // The record it added is found out once the database answers.
                if (error.clase() == ClaseFallo::General && registro > 0 && registro != cambio.propio)
                    inicioIncierto_ = InicioIncierto{cambio.area, dueno, vaciar, cambio.devolver};
                throw;
            }
        }
    }
    if (rehuso) {
        Rehusar(*rehuso, cambio.enCaja);
        return false;
    }
    if (vaciar)
        Vaciado(cambio.area, dueno);
    else
        cola_.PonerDiario(cambio.area, dueno);
    return true;
}

void MotorMarcador::RetirarInicioIncierto()
{
    if (!inicioIncierto_)
        return;
    const InicioIncierto inicio = *inicioIncierto_;
    const qint32 registro = inicio.dueno.registro;
    // Taken up since, from the history (here or on another station): that
    // bout runs now, and its record stays.
    bool tomado = CombateEnCursoEnOtra(base_, registro);
    for (const MotorMarcador* otro : marcadores_estacion::Otros(*this))
        tomado = tomado || (otro->CombateEnCurso() && otro->RegistroEnCurso() == registro);
    bool soltado = false;
    if (!tomado) {
        ActaMarcador acta(base_);
        Transaccion transaccion(base_);
        if (acta.Retirar(inicio.dueno, inicio.area) && acta.DiarioDe(inicio.area) == registro) {
            acta.SoltarDiario(inicio.area);
            if (inicio.devolver)
                inicio.devolver();
            soltado = true;
        }
        transaccion.Confirmar();
    }
    inicioIncierto_.reset();
    // The journal it emptied is no bout's: each board's tally reads it afresh.
    if (soltado && inicio.vaciado)
        Vaciado(inicio.area, {});
    else if (soltado)
        cola_.PonerDiario(inicio.area, {});
}

bool MotorMarcador::InicioResuelto()
{
    return !inicioIncierto_ || Resguardar([this] { RetirarInicioIncierto(); });
}

void MotorMarcador::RehacerDiario()
{
    EscribirPendientes();
    const DiarioFallos::CreadorTabla crear = [this](const QString& nombre) {
        Creacion creacion(base_, textos_, sesion_);
        CrearTablaFallosComo(creacion, nombre);
    };
    diario_.PrepararTablaNueva(crear);
    QList<qint16> conservadas;
    QList<qint16> soltadas;
    {
        // A journal whose bout is still marked running (under way here or on
        // another station, or left interrupted) stays that bout's, its rows
        // under their keys; every other area's journal goes, given to none.
        Transaccion transaccion(base_);
        ActaMarcador acta(base_);
        const QList<ActaMarcador::Diario> diarios = acta.Diarios();
        QList<qint32> duenos;
        for (const ActaMarcador::Diario& diario : diarios)
            duenos.append(diario.registro);
        const QSet<qint32> enCurso = acta.EnCurso(duenos);
        QList<ActaMarcador::Diario> sueltos;
        for (const ActaMarcador::Diario& diario : diarios) {
            if (enCurso.contains(diario.registro))
                conservadas.append(diario.area);
            else
                sueltos.append(diario);
        }
        TablaNuevaLeida();
        // A journal another station gave to a bout since the reading stays
        // that bout's, its rows with it.
        soltadas = acta.SoltarSiSiguen(sueltos);
        for (const ActaMarcador::Diario& diario : std::as_const(sueltos))
            if (!soltadas.contains(diario.area))
                conservadas.append(diario.area);
        diario_.RehacerTabla(crear, conservadas);
        transaccion.Confirmar();
    }
    // Committed: the journals kept are as they were, the others no bout's,
    // whether or not the new table takes its place afterwards; each board's
    // tally of an emptied one reads it afresh.
    for (const qint16 area : std::as_const(soltadas))
        cola_.PonerDiario(area, {});
    std::vector<MotorMarcador*> marcadores = marcadores_estacion::Otros(*this);
    marcadores.push_back(this);
    for (MotorMarcador* marcador : marcadores)
        if (!conservadas.contains(marcador->Comun().Area))
            marcador->DiarioBorrado(marcador->Comun().Area);
    tablaApartada_ = true;
    try {
        diario_.PonerTablaNueva();
    } catch (const ErrorTablaNoPuesta& error) {
        // The old table stays in its place, every row in it. Only a swap
        // whose answer was lost may have gone through: what it set aside is
        // carried over at the beats once the connection is back.
        tablaApartada_ = error.motivo() == ErrorTablaNoPuesta::Motivo::Incierto;
        if (tablaApartada_)
            Fallo(error);
        Rehusar(TablaNoPuesta(error), true);
        return;
    }
    tablaApartada_ = false;
}

void MotorMarcador::LlevarApartadas()
{
    diario_.TerminarTablaNueva();
    tablaApartada_ = false;
}

void MotorMarcador::TerminarTablaApartada()
{
    try {
        LlevarApartadas();
    } catch (const ErrorBase&) {
        // the next beat tries again
    }
}

void MotorMarcador::RehacerActas(const std::function<void()>& crear)
{
    EscribirPendientes();
    crear();
    // The keys the journals named are the old table's.
    ActaMarcador(base_).SoltarDiarios();
    cola_.SoltarDiarios();
}

void MotorMarcador::Vaciado(qint16 area, const DuenoDiario& dueno)
{
    cola_.PonerDiario(area, dueno);
    // Each board's tally of that journal reads it afresh.
    std::vector<MotorMarcador*> marcadores = marcadores_estacion::Otros(*this);
    marcadores.push_back(this);
    for (MotorMarcador* marcador : marcadores)
        marcador->DiarioBorrado(area);
}

bool MotorMarcador::SeguirConDiario(qint32 registro, qint16 area, const std::function<QList<FilaFallo>()>& rehacer)
{
    EscribirPendientes();
    LlevarApartadas();
    ActaMarcador acta(base_);
    // Another station runs it: one bout goes on at one station.
    if (CombateEnCursoEnOtra(base_, registro)) {
        Rehusar(RehusoDiarioDe(TipoActas(), area, acta.Dueno(registro).control, true), true);
        return false;
    }
    if (acta.ConservaDiario(registro, area))
        cola_.PonerDiario(area, acta.Dueno(registro));
    else if (!Cambiar({area, registro, true, rehacer()}))
        return false;
    // What was kept for that bout from before the program's end follows.
    EscribirPendientes();
    return true;
}

bool MotorMarcador::TomaSuDiario(bool descanso, qint16 area, qint32 registro)
{
    return !descanso || ActaMarcador(base_).DiarioDe(area) == registro;
}

MotorMarcador* MotorMarcador::AsentadorDe(qint16 tipo)
{
    if (TipoActas() == tipo)
        return this;
    for (MotorMarcador* otro : marcadores_estacion::Otros(*this))
        if (otro->TipoActas() == tipo)
            return otro;
    return nullptr;
}

std::optional<MotorMarcador::Rehuso> MotorMarcador::EntregarDiario(qint16 area, qint32 propio)
{
    ActaMarcador acta(base_);
    const qint32 dueno = acta.DiarioDe(area);
    if (dueno <= 0 || dueno == propio)
        return std::nullopt;
    const std::optional<qint16> tipo = acta.TipoEnCurso(dueno);
    if (!tipo)
        return std::nullopt;
    // Its bout runs on the station's other board: the journal is in use.
    if (const MotorMarcador* otro = marcadores_estacion::OtroConCombate(*this, area))
        return Rehuso{QStringLiteral("OtroMarcadorOcupado"), {QString::number(otro->Comun().Area)}};
    // It runs on another station: its journal is in use there.
    if (CombateEnCursoEnOtra(base_, dueno))
        return RehusoDiarioDe(*tipo, area, acta.Dueno(dueno).control, true);
    MotorMarcador* asentador = AsentadorDe(*tipo);
    if (!asentador || !asentador->AsentarActa(dueno))
        return RehusoDiarioDe(*tipo, area, acta.Dueno(dueno).control, false);
    return std::nullopt;
}

MotorMarcador::Rehuso MotorMarcador::RehusoDiarioDe(qint16 tipo, qint16 area, qint32 numero, bool enOtra)
{
    // Told with that bout's scoreboard named: the operator may be on the other one.
    const bool formas = tipo == ActaMarcador::kTipoFormas;
    const QString clave = formas ? QStringLiteral("DiarioDeCombateFormas") : QStringLiteral("DiarioDeCombateLucha");
    const QStringList valores{QString::number(area), QString::number(numero)};
    if (enOtra)
        return {clave + QStringLiteral("EnCurso"), valores, QStringLiteral("TermineloEnSuEstacion")};
    return {clave, valores, formas ? QStringLiteral("AbraMarcadorFormas") : QStringLiteral("AbraMarcadorLucha")};
}

void MotorMarcador::Rehusar(const Rehuso& rehuso, bool enCaja)
{
    if (retenido_) {
        // The first reason found is the one told.
        if (!retenido_->rehuso_) {
            retenido_->rehuso_ = rehuso;
            retenido_->enCaja_ = enCaja;
        }
        return;
    }
    DecirRehuso(rehuso, enCaja);
}

void MotorMarcador::DecirRehuso(const Rehuso& rehuso, bool enCaja)
{
    // On a line of its own, as "?#" breaks a text's line.
    const QString nota =
        rehuso.nota.isEmpty() ? QString() : ReemplazarMarcas(QStringLiteral("?#") + Generico(rehuso.nota), {});
    if (enCaja)
        Preguntar(rehuso.clave, Botones::Aceptar, Icono::Exclamacion, nota, {}, rehuso.valores);
    else
        MostrarAviso(ReemplazarMarcas(Generico(rehuso.clave), rehuso.valores) + nota, kSegundosOtroMarcador);
}

void MotorMarcador::MostrarAviso(const QString& texto, qint16 segundos)
{
    EstadoMotor& e = ComunEditable();
    e.TomHasta = tiempo_.Milisegundos() + qint64(segundos) * 1000;
    e.Tom = texto;
    e.TomVisible = true;
}

void MotorMarcador::ContarAviso(EstadoMotor& e)
{
    // Measured on the time source, not in beats: a notice shown just before a
    // beat stays its full seconds.
    if (e.TomVisible && tiempo_.Milisegundos() >= e.TomHasta)
        e.TomVisible = false;
}

void MotorMarcador::Actividad()
{
    inactividad::Actividad(ComunEditable());
}

void MotorMarcador::CambiarInactividad(qint16 minutos)
{
    inactividad::CambiarMinutos(ComunEditable(), minutos);
}

bool MotorMarcador::PuedeCerrar()
{
    // A lost connection is opened again before the retry (and a start whose
    // commit's answer was lost is found out: BaseAlMando).
    const bool pendiente = GrabacionFinalPendiente();
    if ((pendiente || inicioIncierto_) && BaseAlMando() && pendiente) {
        try {
            ReintentarGrabacionFinal();
        } catch (const ErrorBase& error) {
            Fallo(error);
        }
    }
    // Inputs that wait for the database go to the next run through the
    // station's disk; when the disk refuses them, the window would take them.
    if (!cola_.Conservar() && !ConfirmarBorrado(QStringLiteral("EntradasSinGuardarCerrar")))
        return false;
    if (!CombateEnCurso())
        return true;
    // A refusal keeps the bout, and the round's film goes on with it.
    if (Preguntar(QStringLiteral("MensajeLucha23"), Botones::SiNo, Icono::Critico, {}, Respuesta::No) != Respuesta::Si)
        return false;
    // The window closes all the same: a record that cannot be written now
    // stays as the last step left it, the journal with the bout's rows.
    DejarCombates({this});
    return true;
}

void MotorMarcador::GuardarAlTerminar()
{
    const auto callado = [](const std::function<void()>& paso) {
        try {
            paso();
        } catch (const ErrorBase&) {
            // the program is ending: nobody is left to tell
        }
    };
    // Nothing is written for a bout another station may have taken.
    bool propio = true;
    callado([this, &propio] { propio = CombatePropio(); });
    if (!propio) {
        cola_.Conservar();
        return;
    }
    callado([this] { EscribirPendientes(); });
    callado([this] { RetirarInicioIncierto(); });
    // What could not be written stays on the station's disk for the next run.
    cola_.Conservar();
    if (GrabacionFinalPendiente())
        callado([this] { ReintentarGrabacionFinal(); });
    if (!RoundEnCurso())
        return;
    callado([this] { ContarDiario(); });
    callado([this] { GrabarActaEnCurso(); });
}

// The writer of the new bout, over the board's state: handed to a step of the
// gate only.
class MotorMarcador::Escritura final : public CombateNuevo {
public:
    explicit Escritura(EstadoMotor& e) : e_(e) {}
    void PonerCompetidorRojo(const QString& nombre) override { e_.CompetidorRojo = nombre; }
    void PonerCompetidorAzul(const QString& nombre) override { e_.CompetidorAzul = nombre; }
    void PonerLlave(qint16 llave) override { e_.Llave = llave; }
    void PonerGrupo(qint16 grupo) override { e_.Grupo = grupo; }
    void PonerInstancia(qint16 instancia) override { e_.Instancia = instancia; }
    void PonerFinal(bool final) override { e_.Final = final; }
    void PonerTxtCat(const QString& texto) override { e_.TxtCat = texto; }
    void PonerRegistro(qint32 registro) override { e_.Registro = registro; }

private:
    EstadoMotor& e_;
};

bool MotorMarcador::OtroCombate(const std::function<void(CombateNuevo&)>& paso, const QString& pregunta,
                                qint16 destino)
{
    if (!PermitirOtroCombate(pregunta, destino))
        return false;
    Escritura escritura(ComunEditable());
    paso(escritura);
    return true;
}

bool MotorMarcador::PermitirOtroCombate(const QString& pregunta, qint16 destino)
{
    // Nothing takes the bout's place inside a question or a round's end.
    if (Ocupado())
        return false;
    // A lost connection is opened again before the retry.
    if (GrabacionFinalPendiente() && BaseAlMando())
        Resguardar([this] { ReintentarGrabacionFinal(); });
    if (GrabacionFinalPendiente()) {
        Preguntar(QStringLiteral("CombateSinGrabar"), Botones::Aceptar, Icono::Exclamacion);
        return false;
    }
    std::vector<MotorMarcador*> otros;
    if (!OtrosEnCurso(destino, otros))
        return false;
    // Every question first: a No leaves every bout as it was.
    const bool propio = CombateEnCurso();
    if (propio && Preguntar(pregunta, Botones::SiNo, Icono::Exclamacion, {}, Respuesta::No) != Respuesta::Si)
        return false;
    for (const MotorMarcador* otro : otros)
        if (Preguntar(QStringLiteral("OtroMarcadorEnCurso"), Botones::SiNo, Icono::Exclamacion, {}, Respuesta::No,
                      {QString::number(otro->Comun().Area)}) != Respuesta::Si)
            return false;
    // Then on the state as it is now: the heartbeats ran under the questions.
    // A bout decided and saved meanwhile stays as it is; one decided whose
    // save waits, or one asked nothing about, is not left.
    if (GrabacionFinalPendiente()) {
        Preguntar(QStringLiteral("CombateSinGrabar"), Botones::Aceptar, Icono::Exclamacion);
        return false;
    }
    std::vector<MotorMarcador*> ahora;
    if ((CombateEnCurso() && !propio) || !OtrosEnCurso(destino, ahora))
        return false;
    std::vector<MotorMarcador*> dejar;
    if (CombateEnCurso())
        dejar.push_back(this);
    for (MotorMarcador* otro : ahora) {
        if (std::find(otros.begin(), otros.end(), otro) == otros.end()) {
            RehusarPorOtroMarcador(otro->Comun().Area);
            return false;
        }
        dejar.push_back(otro);
    }
    return DejarCombates(dejar);
}

bool MotorMarcador::OtrosEnCurso(qint16 destino, std::vector<MotorMarcador*>& otros)
{
    // The station's other boards whose bout runs on this area, or on the one
    // the step moves the station to (the other board reads the station's area
    // at its next start). One inside a question, or whose decided bout waits
    // for its save, cannot be left now.
    for (const qint16 area : {Comun().Area, destino}) {
        MotorMarcador* otro = area > 0 ? marcadores_estacion::OtroConCombate(*this, area) : nullptr;
        if (!otro || std::find(otros.begin(), otros.end(), otro) != otros.end())
            continue;
        if (otro->Ocupado() || otro->GrabacionFinalPendiente()) {
            RehusarPorOtroMarcador(area);
            return false;
        }
        otros.push_back(otro);
    }
    return true;
}

bool MotorMarcador::DejarCombates(const std::vector<MotorMarcador*>& marcadores)
{
    if (marcadores.empty())
        return true;
    const bool grabados = Resguardar([&marcadores, this] {
        for (MotorMarcador* marcador : marcadores)
            marcador->EscribirPendientes();
        Transaccion transaccion(base_);
        for (MotorMarcador* marcador : marcadores)
            marcador->GrabarInterrumpido();
        transaccion.Confirmar();
    });
    if (!grabados)
        return false;
    for (MotorMarcador* marcador : marcadores) {
        marcador->Interrumpir();
        // Shown so on its window.
        if (marcador != this && marcador->vista_)
            marcador->vista_->Refrescar();
    }
    return true;
}

bool MotorMarcador::AreaDeOtroMarcador(qint16 area) const
{
    return marcadores_estacion::OtroConCombate(*this, area) != nullptr;
}

bool MotorMarcador::RehusarPorOtroMarcador(qint16 area, bool enCaja)
{
    const MotorMarcador* otro = marcadores_estacion::OtroConCombate(*this, area);
    if (!otro)
        return false;
    Rehusar({QStringLiteral("OtroMarcadorOcupado"), {QString::number(otro->Comun().Area)}}, enCaja);
    return true;
}

MotorMarcador::RehusoRetenido::RehusoRetenido(MotorMarcador& motor) : motor_(motor), antes_(motor.retenido_)
{
    motor_.retenido_ = this;
}

MotorMarcador::RehusoRetenido::~RehusoRetenido()
{
    motor_.retenido_ = antes_;
}

void MotorMarcador::RehusoRetenido::Decir()
{
    motor_.retenido_ = antes_;
    if (rehuso_)
        motor_.Rehusar(*rehuso_, enCaja_);
    rehuso_.reset();
}

void MotorMarcador::AvisarComandoEnRound()
{
    if (RoundEnCurso() && !Ocupado())
        Preguntar(QStringLiteral("ComandoEnRound"), Botones::Aceptar, Icono::Informacion);
}

bool MotorMarcador::TomarNumero(qint16 tipo, qint16 area, qint32 propio, qint32 numero)
{
    ActaMarcador acta(base_);
    if (acta.NumeroDeOtro(tipo, numero, area, propio)) {
        Preguntar(QStringLiteral("NumeroDeOtroCombate"), Botones::Aceptar, Icono::Exclamacion, {}, {},
                  {QString::number(numero)});
        return false;
    }
    if (propio > 0)
        acta.Renumerar(propio, numero, area);
    return true;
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

bool MotorMarcador::BaseAlMando()
{
    // A link not measured yet (the board just opened on it) is measured
    // first: its bounds then follow it, and its lateness cuts no statement.
    base_.MedirEnlace(CorteConsultas::kEsperaServidorOcupado);
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    bool disponible = false;
    if (!vigia_.Caida()) {
        try {
            base_.Ejecutar(QStringLiteral("SELECT 1"));
            disponible = true;
        } catch (const ErrorBase& error) {
            // Anything but a lost connection is for the command itself to meet.
            disponible = error.clase() != ClaseFallo::General;
            if (!disponible)
                Fallo(error);
        }
    }
    if (!disponible)
        disponible = vigia_.Disponible(true);
    // A connection opened again has its bout's mark taken anew: the command
    // writes nothing of a bout another station took meanwhile.
    if (disponible && !Resguardar([this, &disponible] { disponible = CombatePropio(); }))
        disponible = false;
    ComunEditable().AvisoBase = Aviso();
    return disponible && InicioResuelto();
}

void MotorMarcador::RehusarSinBase()
{
    ComunEditable().AvisoBase = Aviso();
    if (vista_)
        vista_->Pitar();
}

void MotorMarcador::SeguirCombate()
{
    if (!CombateEnCurso())
        acotadas_.reset();
    else if (!acotadas_)
        acotadas_.emplace(base_, kEsperaMaxima);
}

void MotorMarcador::MarcarCombate(qint32 registro)
{
    if (registro == combateMarcado_)
        return;
    if (combateMarcado_ > 0)
        base_.MarcarCombate(combateMarcado_, false);
    if (registro > 0)
        base_.MarcarCombate(registro, true);
    combateMarcado_ = registro;
    // Its first taking follows the start that just gave the bout its area's
    // journal: nothing to check but the engine's answer.
    const BaseDatos::EstadoMarca marca = base_.MarcaDe(registro);
    if (registro > 0 && marca.marca == Marca::Tomada)
        tomaVerificada_ = marca.toma;
}

bool MotorMarcador::CombatePropio(bool comprobar)
{
    if (combateMarcado_ <= 0 || !CombateEnCurso() || RegistroEnCurso() != combateMarcado_)
        return true;
    const BaseDatos::EstadoMarca marca = base_.MarcaDe(combateMarcado_);
    // A mark that could not be taken for the database's failure is that
    // failure, told and mended as any other.
    if (marca.fallo)
        throw *marca.fallo;
    if (marca.marca == Marca::Libre || marca.marca == Marca::Propia)
        return false;
    if (marca.marca == Marca::Tomada && marca.toma == tomaVerificada_)
        return true;
    // Taken anew after it was free for a while (or for the first time): the
    // bout is still this board's while the database gives its record the
    // area's journal and the record is still running.
    if (marca.marca == Marca::Tomada) {
        if (!comprobar)
            return false;
        // A decided bout whose final save's answer was lost may find its
        // record finished by that save.
        if (ActaMarcador(base_).DiarioEnCurso(Comun().Area, combateMarcado_, GrabacionFinalPendiente())) {
            tomaVerificada_ = marca.toma;
            return true;
        }
    }
    CombateTomado();
    return false;
}

void MotorMarcador::CombateTomado()
{
    const qint16 area = Comun().Area;
    const qint32 numero = NumeroEnCurso();
    cola_.ApartarDiario(area);
    SoltarCombate();
    MarcarCombate(0);
    SeguirCombate();
    if (vista_)
        vista_->Pitar();
    // Told once the beat or command that found it is over: a box inside it
    // would hold it.
    QTimer::singleShot(0, &latido_, [this, area, numero] {
        Preguntar(QStringLiteral("CombateTomadoPorOtra"), Botones::Aceptar, Icono::Exclamacion,
                  ReemplazarMarcas(QStringLiteral("?#") + Generico(QStringLiteral("MarcadorLoDejo")), {}), {},
                  {QString::number(area), QString::number(numero)});
    });
}

QString MotorMarcador::Aviso() const
{
    QString base = vigia_.Aviso(cola_.Pendientes());
    const QString disco = cola_.DiscoRehusa();
    if (!disco.isEmpty()) {
        const QString clave = cola_.Pendientes() == 1 ? QStringLiteral("MarcadorEntradasSinDiscoUna")
                                                      : QStringLiteral("MarcadorEntradasSinDisco");
        base += QLatin1Char(' ') + ReemplazarMarcas(Generico(clave), {disco});
    }
    const QString propio = AvisoTablero();
    if (base.isEmpty() || propio.isEmpty())
        return base + propio;
    return base + QLatin1Char(' ') + propio;
}

void MotorMarcador::CorregirCompetidor(qint16 color, const QString& nombre)
{
    if (RoundEnCurso())
        return;
    if (color == 1)
        ComunEditable().CompetidorRojo = nombre;
    else if (color == 2)
        ComunEditable().CompetidorAzul = nombre;
}

void MotorMarcador::Latir()
{
    EstadoMotor& e = ComunEditable();
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    const ColaDiario::Reloj::time_point hasta = ColaDiario::Reloj::now() + kTajada;
    const auto queda = [hasta] { return ColaDiario::Reloj::now() < hasta; };
    // On a slow link a beat that falls right after an input's write leaves
    // the database to the next one: the window runs between the two.
    const bool respirar = escrita_ >= 0 && tiempo_.Milisegundos() - escrita_ < kRespiro && base_.EnlaceLento();
    // The link's round trip is measured at every beat, whatever the board
    // does: a command finds it known, and the bounds follow a link that
    // turned slow even while nothing was written.
    base_.SondearEnlace();
    if (!respirar && vigia_.Disponible()) {
        try {
            // A start whose commit's answer was lost is found out first.
            RetirarInicioIncierto();
            // Once a beat: the bout this station runs is marked on the
            // engine from its start to its end (a mark lost with a session
            // or refused is taken again), and nothing of it is written or
            // tallied before its mark says it is still the board's.
            MarcarCombate(CombateEnCurso() ? RegistroEnCurso() : 0);
            base_.PonerMarcas();
            // What a reopening left of the beat's slice goes to the inputs
            // that wait; the board's step once none waits and time is left.
            // The rest is the next beat's.
            if (CombatePropio(queda()) && queda() && cola_.Vaciar(hasta) && queda())
                PasoLatido();
            // A bout that ended in the step lets its mark go; what a journal
            // table made anew here left set aside is carried over.
            MarcarCombate(CombateEnCurso() ? RegistroEnCurso() : 0);
            if (tablaApartada_ && queda())
                TerminarTablaApartada();
            vigia_.Exito();
        } catch (const ErrorBase& error) {
            vigia_.Fallo(error);
        } catch (const std::exception& error) {
            vigia_.Fallo(QString::fromLocal8Bit(error.what()));
        }
    }
    // What waits and is not on the station's disk yet (the disk refused it) is
    // tried again.
    cola_.Conservar();
    e.AvisoBase = Aviso();
    ContarAviso(e);
    SeguirCombate();
    const bool cerrar = inactividad::Latir(e, CombateEnCurso());
    if (vista_)
        vista_->Refrescar();
    if (cerrar && vista_)
        vista_->CerrarPorInactividad();
}

} // namespace zeplar
