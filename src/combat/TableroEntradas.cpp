// The journal's inputs, their tally and the counter buttons of the combat scoreboard.

#include "combat/TableroLucha.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Textos.h"
#include "ui/Sonidos.h"

#include <QtCore/QRandomGenerator>

namespace zeplar {

namespace {

// Judge id written on rows entered from the table rather than by a judge: warnings, penalty points
// and the test warnings.
const QString kJuezLado = QStringLiteral("0");
// At this count neither counter button records anything.
constexpr qint32 kCuentaMaxima = 99;
// Test fills tried before giving up when the main scores stay equal.
constexpr int kIntentosLlenado = 100;

// What a counter button writes: the journal operation, the side (1 red, 2 blue), the question
// asked before reaching the limit, and the Descalificacion code set at the limit.
struct Contador {
    QString operacion;
    qint16 color;
    const char* pregunta;
    qint16 codigo;
};

// PuntosAzul, and any value outside the enum, falls through to blue points.
Contador Datos(ContadorLucha contador)
{
    switch (contador) {
    case ContadorLucha::AdvertenciasRojo: return {operacion::advertencia, 1, "MensajeLucha25", 1};
    case ContadorLucha::AdvertenciasAzul: return {operacion::advertencia, 2, "MensajeLucha25", 2};
    case ContadorLucha::PuntosRojo: return {operacion::punto, 1, "MensajeLucha26", 1};
    case ContadorLucha::PuntosAzul: break;
    }
    return {operacion::punto, 2, "MensajeLucha26", 2};
}

} // namespace

// The order here is the judge index that IndiceJuez and the counters use.
std::array<QString, kJuecesLucha> TableroLucha::Ids() const
{
    return {e_.IdJue[0], e_.IdJue[1], e_.IdJue[2], e_.IdJue[3]};
}

// ---- Journal ----

void TableroLucha::RegistrarFalloLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                       qint16 color, qint16 puntos)
{
    // Database waits are capped at kEsperaMaxima for the whole call. After writing, the tally and
    // decision are redone at once, unless a bout is being recovered or RecuentoAlLatido leaves the
    // recount to the heartbeat.
    const BaseDatos::EsperasAcotadas acotadas(base_, kEsperaMaxima);
    // A row the database refuses waits in the queue, in order; the lasting notice says so.
    if (!Anotar({operacion, juez, area, round, color, puntos}))
        return;
    if (e_.RecuperandoCombate || RecuentoAlLatido())
        return;
    try {
        RecalcularFallosLucha();
    } catch (const ErrorBase& error) {
        // The row is in: the next step of the heartbeat reads it.
        Fallo(error);
        return;
    }
    CalcularResultadoLucha();
}

void TableroLucha::LimpiarFallosLucha()
{
    // The running bout's own journal: its rows go, it stays the bout's.
    CambiarDiario({e_.Area, rondas_->RegistroEscrito()});
}

// Deletions of other areas are ignored. Clearing puntosPorBorrar_ lets DecidirPuntoDeLucha tally
// again, and Releer makes the reader read the journal afresh.
void TableroLucha::DiarioBorrado(qint16 area)
{
    if (area != e_.Area)
        return;
    ++borrados_;
    puntosPorBorrar_ = false;
    lector_.Releer();
}

void TableroLucha::LimpiarPuntosJuecesLucha()
{
    diario_.BorrarPuntosJueces(e_.Area);
    ++borrados_;
    puntosPorBorrar_ = false;
    lector_.Releer();
}

// On a database error this reports, returns false and leaves borrados_ and the reader untouched.
bool TableroLucha::GrabarPuntajeManualLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                            qint16 color, qint16 puntos)
{
    try {
        diario_.ReemplazarJuezColor(area, juez, color, {operacion, juez, area, round, color, puntos});
    } catch (const ErrorBase& error) {
        Fallo(error);
        return false;
    }
    ++borrados_;
    lector_.Releer();
    return true;
}

// Test-mode mouse scoring on a judge: left adds 1, right subtracts 1, and middle writes minus the
// current total so it returns to 0. Example: R1p 7 writes restar with -7. Other buttons and judges
// outside 0 to 3 do nothing.
void TableroLucha::PulsarPuntosJuez(int juez, qint16 color, qint16 boton)
{
    if (!e_.Start || !ModoPrueba() || juez < 0 || juez >= kJuecesLucha)
        return;
    const ContadoresJuez& c = e_.contadores.jueces[juez];
    const qint32 actuales = color == 1 ? c.R1p : c.A1p;
    QString operacion;
    qint16 puntos = 0;
    switch (boton) {
    case kIzquierdo:
        operacion = operacion::sumar;
        puntos = 1;
        break;
    case kDerecho:
        operacion = operacion::restar;
        puntos = -1;
        break;
    case kMedio:
        operacion = operacion::restar;
        puntos = EnteroOCero(-actuales);
        break;
    default:
        return;
    }
    RegistrarFalloLucha(operacion, e_.IdJue[juez], e_.Area, e_.Ronda, color, puntos);
}

bool TableroLucha::PuedePuntajeManual() const
{
    return e_.Start && ModoPrueba();
}

// After confirmation, every row of that colour in the area is deleted.
void TableroLucha::SoltarMarcador(qint16 color)
{
    if (!e_.Start || !ModoPrueba())
        return;
    if (!ConfirmarBorrado(QStringLiteral("BorrarColorLucha"), Icono::Pregunta))
        return;
    diario_.BorrarColor(e_.Area, color);
    ++borrados_;
    lector_.Releer();
}

void TableroLucha::MensajeJuez(int juez)
{
    if (juez < 0 || juez >= kJuecesLucha)
        return;
    RegistrarFalloLucha(operacion::mensaje, e_.IdJue[juez], e_.Area, e_.Ronda, 0, 0);
}

// Outside a round this shows the phone codes. In a test round of a judges system it fills 1 to 9
// points per judge and side and 1 or 2 warnings per side; bounded excludes its upper end. It
// refills up to kIntentosLlenado times until the two scores differ.
void TableroLucha::PulsarAsignar()
{
    if (!e_.Start) {
        dispositivos_->MostrarCodigosTelefonos(e_.Maxjueces);
        return;
    }
    if (!ModoPrueba() || e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha)
        return;
    QRandomGenerator* azar = QRandomGenerator::global();
    for (int intento = 0; intento < kIntentosLlenado; ++intento) {
        LimpiarFallosLucha();
        for (int k = 0; k <= e_.Maxjueces; ++k)
            for (qint16 color : {1, 2})
                RegistrarFalloLucha(operacion::sumar, e_.IdJue[k], e_.Area, e_.Ronda, color, qint16(azar->bounded(1, 10)));
        PonerCerosLucha();
        for (qint16 color : {1, 2})
            RegistrarFalloLucha(operacion::advertencia, kJuezLado, e_.Area, e_.Ronda, color,
                                qint16(azar->bounded(1, 3)));
        if (e_.ScoreRk != e_.ScoreAk)
            return;
    }
}

// ---- Tally ----

void TableroLucha::RecalcularFallosLucha()
{
    const LectorDiario::Lectura lectura = lector_.Leer(e_.Area);
    // A complete read restarts the sums and collected keys. A partial read adds only its new rows
    // to the earlier sums.
    if (lectura.completa) {
        sumas_.Vaciar();
        clavesPuntos_.clear();
    }
    QList<FilaFallo> avisos;
    for (const FilaFallo& fila : std::as_const(lectura.filas)) {
        sumas_.Sumar(fila);
        const QString operacion = fila.operacion.trimmed();
        if (operacion == operacion::aviso)
            avisos.append(fila);
        // Only sumar and restar rows become keys that the point fight deletes after each exchange.
        if (operacion == operacion::sumar || operacion == operacion::restar)
            clavesPuntos_.append(fila.registro);
    }
    const ContadoresLucha antes = e_.contadores;
    e_.contadores = sumas_.Contadores(Ids());
    // A judge's input keeps the station awake, as the operator's mouse does.
    if (e_.contadores != antes || !avisos.isEmpty())
        Actividad();
    for (const FilaFallo& aviso : std::as_const(avisos))
        Alerta(aviso);
    if (e_.FalloDirecto)
        ColorearJuecesLucha();
}

void TableroLucha::ReleerAlCerrar()
{
    lector_.Releer();
    RecalcularFallosLucha();
    if (e_.SistemadeLucha == sistema_lucha::kPuntoDeLucha)
        return;
    CifrasPorJueces();
    ActualizarFalloLucha();
}

// A judge id not found gives a negative index, shown as judge 1. All warning rows of the area are
// then deleted.
void TableroLucha::Alerta(const FilaFallo& fila)
{
    const int juez = IndiceJuez(Ids(), fila.juez);
    sonidos_.Reproducir(Sonido("ringout.wav"));
    MostrarMensajeLucha(ReemplazarMarcas(Generico(QStringLiteral("AvisoJuez")), {QString::number(std::max(juez, 0) + 1)}),
                        5);
    diario_.BorrarAvisos(e_.Area);
    lector_.Releer();
    e_.SndFin = Sonido("Bounce.wav");
}

// ---- Warnings and penalty points ----

qint32 TableroLucha::Cuenta(ContadorLucha contador) const
{
    const ContadoresLucha& c = e_.contadores;
    switch (contador) {
    case ContadorLucha::AdvertenciasRojo: return c.SumAdvRoj;
    case ContadorLucha::AdvertenciasAzul: return c.SumAdvAzu;
    case ContadorLucha::PuntosRojo: return c.SumPtoRoj;
    case ContadorLucha::PuntosAzul: break;
    }
    return c.SumPtoAzu;
}

void TableroLucha::PulsarContador(ContadorLucha contador, qint16 boton)
{
    const Contador datos = Datos(contador);
    // Example: Lda 3 and two red warnings, a left press asks first, and No stops here. Yes writes
    // the row; Cuenta reads 3, so Descalificacion becomes 1, the red label shows and the round
    // ends.
    const bool advertencias = contador == ContadorLucha::AdvertenciasRojo || contador == ContadorLucha::AdvertenciasAzul;
    const qint16 limite = advertencias ? e_.Lda : e_.Ldd;
    const qint32 antes = Cuenta(contador);
    if (boton == kDerecho && antes > 0 && antes < kCuentaMaxima && e_.Start)
        RegistrarFalloLucha(datos.operacion, kJuezLado, e_.Area, e_.Ronda, datos.color, -1);
    if (boton == kIzquierdo && antes < kCuentaMaxima && e_.Start) {
        if (limite > 0 && limite == antes + 1 &&
            Preguntar(QLatin1String(datos.pregunta), Botones::SiNo, Icono::Critico) != Respuesta::Si)
            return;
        RegistrarFalloLucha(datos.operacion, kJuezLado, e_.Area, e_.Ronda, datos.color, 1);
    }
    // A limit acts only while a round runs, and a limit of 0 or less is none.
    if (!e_.Start || limite <= 0 || Cuenta(contador) != limite)
        return;
    e_.Descalificacion = datos.codigo;
    (datos.color == 1 ? e_.RojaL0Visible : e_.RojaL1Visible) = true;
    AlternarSonidoFin();
    FinalizarRoundLucha();
}

} // namespace zeplar
