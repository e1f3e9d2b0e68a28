// The journal's inputs, their tally and the counter buttons of the combat scoreboard.

#include "combat/TableroLucha.h"
#include "common/Conversiones.h"

#include "common/ErrorBase.h"
#include "common/Textos.h"
#include "ui/Sonidos.h"

#include <QtCore/QRandomGenerator>

namespace zeplar {

namespace {

const QString kJuezLado = QStringLiteral("0");
constexpr qint16 kPuntoDeLucha = 2;
constexpr qint32 kCuentaMaxima = 99;
// Test fills tried before giving up when the main scores stay equal.
constexpr int kIntentosLlenado = 100;

struct Contador {
    QString operacion;
    qint16 color;
    const char* pregunta;
    qint16 codigo;
};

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

std::array<QString, kJuecesLucha> TableroLucha::Ids() const
{
    return {e_.IdJue[0], e_.IdJue[1], e_.IdJue[2], e_.IdJue[3]};
}

// ---- Journal ----

bool TableroLucha::VaciarPendientes()
{
    while (!pendientes_.isEmpty()) {
        try {
            diario_.Registrar(pendientes_.first());
        } catch (const ErrorBase&) {
            return false;
        }
        pendientes_.removeFirst();
    }
    return true;
}

void TableroLucha::RegistrarFalloLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                       qint16 color, qint16 puntos)
{
    pendientes_.append({operacion, juez, area, round, color, puntos});
    if (!VaciarPendientes()) {
        Avisar(QStringLiteral("DiarioNoGrabado"));
        return;
    }
    if (e_.RecuperandoCombate)
        return;
    if (RecalcularFallosLucha())
        CalcularResultadoLucha();
}

void TableroLucha::LimpiarFallosLucha()
{
    diario_.BorrarArea(e_.Area);
    lector_.Releer();
}

bool TableroLucha::DiarioVacio()
{
    return diario_.Leer(e_.Area).isEmpty();
}

void TableroLucha::LimpiarPuntosJuecesLucha()
{
    diario_.BorrarPuntosJueces(e_.Area);
    lector_.Releer();
}

bool TableroLucha::GrabarPuntajeManualLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                            qint16 color, qint16 puntos)
{
    try {
        diario_.ReemplazarJuezColor(area, juez, color, {operacion, juez, area, round, color, puntos});
    } catch (const ErrorBase&) {
        Avisar(QStringLiteral("DiarioNoGrabado"));
        return false;
    }
    lector_.Releer();
    return true;
}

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

void TableroLucha::SoltarMarcador(qint16 color)
{
    if (!e_.Start || !ModoPrueba())
        return;
    if (Preguntar(QStringLiteral("BorrarColorLucha"), Botones::SiNo, Icono::Pregunta) != Respuesta::Si)
        return;
    diario_.BorrarColor(e_.Area, color);
    lector_.Releer();
}

void TableroLucha::MensajeJuez(int juez)
{
    if (juez < 0 || juez >= kJuecesLucha)
        return;
    RegistrarFalloLucha(operacion::mensaje, e_.IdJue[juez], e_.Area, e_.Ronda, 0, 0);
}

void TableroLucha::PulsarAsignar()
{
    if (!e_.Start) {
        dispositivos_->MostrarCodigosTelefonos(e_.Maxjueces);
        return;
    }
    if (!ModoPrueba() || e_.SistemadeLucha == kPuntoDeLucha)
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

bool TableroLucha::RecalcularFallosLucha()
{
    LectorDiario::Lectura lectura;
    try {
        lectura = lector_.Leer(e_.Area);
    } catch (const ErrorBase&) {
        Avisar(QStringLiteral("DiarioNoLeido"));
        return false;
    }
    if (lectura.completa)
        sumas_.Vaciar();
    QList<FilaFallo> avisos;
    for (const FilaFallo& fila : std::as_const(lectura.filas)) {
        sumas_.Sumar(fila);
        if (fila.operacion.trimmed() == operacion::aviso)
            avisos.append(fila);
    }
    e_.contadores = sumas_.Contadores(Ids());
    for (const FilaFallo& aviso : std::as_const(avisos))
        Alerta(aviso);
    if (e_.FalloDirecto)
        ColorearJuecesLucha();
    return true;
}

void TableroLucha::Alerta(const FilaFallo& fila)
{
    const int juez = IndiceJuez(Ids(), fila.juez);
    sonidos_.Reproducir(Sonido("ringout.wav"));
    MostrarMensajeLucha(ReemplazarMarcas(Generico(QStringLiteral("AvisoJuez")), {QString::number(std::max(juez, 0) + 1)}),
                        5);
    try {
        diario_.BorrarAvisos(e_.Area);
    } catch (const ErrorBase&) {
        Avisar(QStringLiteral("DiarioNoGrabado"));
    }
    lector_.Releer();
    e_.SndFin = Sonido("Bounce.wav");
}

void TableroLucha::MostrarMensajeLucha(const QString& texto, qint16 segundos)
{
    e_.tt = 0;
    e_.lap = segundos;
    e_.Tom = texto;
    e_.TomVisible = true;
    e_.TimerTActivo = true;
}

void TableroLucha::TicMensaje()
{
    ++e_.tt;
    if (e_.tt < e_.lap)
        return;
    e_.TimerTActivo = false;
    e_.TomVisible = false;
    e_.tt = 0;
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
