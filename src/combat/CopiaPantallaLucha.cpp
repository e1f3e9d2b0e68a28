/*
 * Turns a snapshot of the scoreboard into what the extended display shows and where.
 * CopiarMarcadorPantalla starts from the previous copy, so any field it does not set keeps its old
 * value. The caption, blink step and judge visibility are pure functions of their inputs.
 * CierrePantallaLucha holds the only counter that lives across ticks. DisponerPantallaLucha edits
 * a name-to-rectangle map in place after the proportional re-scale.
 */
#include "combat/CopiaPantallaLucha.h"

#include "scoreboard/ColoresMarcador.h"
#include "ui/VentanaPantalla.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

constexpr ColorBgr kVerdeFallo = 0x00C000;
constexpr ColorBgr kNegroMarco = 0;
constexpr int kMargenPantalla = 60;
constexpr int kSobreElFondo = 600;

// A judge's total as the display writes it: the number, 0 when it is none.
QString Total(const QString& texto)
{
    // Goes through float and QString::number's default format, so a whole total such as 7 prints
    // as "7" with no decimals.
    return QString::number(float(ValorMostrado(texto)));
}

} // namespace

ColorBgr ColorearFalloPantalla(const QString& fallo, const InstantaneaLucha& m)
{
    // The banner is matched against the win words, a space and the side's name: with txtgan
    // "Winner" and txtroj "Red", "Winner Red" is red. Any other text is green.
    if (fallo == m.txtgan + QLatin1Char(' ') + m.txtroj)
        return kColorRojo;
    if (fallo == m.txtgan + QLatin1Char(' ') + m.txtazu)
        return kColorAzul;
    return kVerdeFallo;
}

CopiaPantallaLucha CopiarMarcadorPantalla(const InstantaneaLucha& m, qint16 parpadeoArea,
                                         const CopiaPantallaLucha& antes)
{
    // Copied whole, so judges above the last, the notice texts and a running blink all survive
    // into this copy.
    CopiaPantallaLucha c = antes;
    c.ScoreRk = m.ScoreRk;
    c.ScoreAk = m.ScoreAk;
    c.SumAdvRoj = m.SumAdvRoj;
    c.SumPtoRoj = m.SumPtoRoj;
    c.SumAdvAzu = m.SumAdvAzu;
    c.SumPtoAzu = m.SumPtoAzu;
    c.Reloj = m.Reloj;
    if (m.ffalloVisible) {
        c.ffallo = m.ffallo;
        c.colorFallo = ColorearFalloPantalla(m.ffallo, m);
        c.ffalloVisible = true;
        // A visible banner only switches blinking on, when the area blinks; blinking stops only
        // once the banner is hidden.
        if (parpadeoArea == 1)
            c.parpadeo = true;
    } else {
        c.parpadeo = false;
        c.ffalloVisible = false;
    }
    // The notices hide only when a round starts after a copy with no round running. A notice the
    // snapshot shows is set visible again just below.
    if (m.Start && !antes.enRound)
        c.RojaL0Visible = c.RojaL1Visible = false;
    c.enRound = m.Start;
    if (m.RojaL0Visible) {
        c.RojaL0 = m.RojaL0;
        c.RojaL0Visible = true;
    }
    if (m.RojaL1Visible) {
        c.RojaL1 = m.RojaL1;
        c.RojaL1Visible = true;
    }
    // Clamped so the loop stays inside the judge arrays whatever Maxjueces holds.
    c.UltimoJuez = std::clamp<qint16>(m.Maxjueces, 0, kJuecesLucha - 1);
    for (int i = 0; i <= c.UltimoJuez; ++i) {
        c.Rtp[i] = Total(m.Rtp[i]);
        c.Atp[i] = Total(m.Atp[i]);
        // Equal texts give black. If the texts differ but EnteroMostrado gives the same value for
        // both, no branch runs and the frame keeps its previous colour.
        if (c.Rtp[i] == c.Atp[i])
            c.colorMarco[i] = kNegroMarco;
        else if (EnteroMostrado(c.Rtp[i]) > EnteroMostrado(c.Atp[i]))
            c.colorMarco[i] = kColorRojo;
        else if (EnteroMostrado(c.Atp[i]) > EnteroMostrado(c.Rtp[i]))
            c.colorMarco[i] = kColorAzul;
    }
    c.TiempoVisible = m.cuenta.Vercrono;
    if (c.TiempoVisible)
        c.Tiempo = m.cuenta.MedL + QLatin1Char(' ') + m.cuenta.Reloj;
    return c;
}

QString TextoRondaPantalla(const InstantaneaLucha& m, const QString& ronda, const QString& puntoDeOro)
{
    // The golden point shows only in the last tie-break round, and only with Puntodeoro 1. With
    // RondasDesempate 2, a KontEmpate of 2 shows the golden point, a KontEmpate of 1 shows "round
    // 1", and with no tie-break the plain round number shows.
    if (m.KontEmpate > 0 && m.KontEmpate == m.RondasDesempate && m.Puntodeoro == 1)
        return puntoDeOro;
    return ronda + QLatin1Char(' ') + QString::number(m.KontEmpate > 0 ? m.KontEmpate : m.Ronda);
}

VisibilidadPuntajes PasoParpadeo(qint16 resultado, bool faseOculta)
{
    VisibilidadPuntajes v;
    // Result 3 changes both sides and 0 changes neither.
    v.cambiaRojo = resultado == 1 || resultado == 3;
    v.cambiaAzul = resultado == 2 || resultado == 3;
    // The step flips the phase: a hidden phase is made visible.
    v.visibles = faseOculta;
    return v;
}

bool CierrePantallaLucha::Tic(const InstantaneaLucha& m, qint32 segundosCierre)
{
    // The count is not reset when these conditions fail, so the seconds of separate pauses add up.
    if (!m.Start || segundosCierre <= 0 || m.TcronActivo)
        return false;
    // With 60 seconds the 61st counted tick closes the display, and the count starts over.
    if (++segundos_ <= segundosCierre)
        return false;
    segundos_ = 0;
    return true;
}

JuecesVisibles VisibilidadJuecesPantalla(qint16 ultimoJuez, bool falloDirecto, bool ocultar)
{
    JuecesVisibles v;
    for (int i = 0; i < kJuecesLucha; ++i) {
        // The last frame shows only when ultimoJuez is the last index; hiding turns both kinds of
        // frame off.
        const bool enUso = !ocultar && (i < kJuecesLucha - 1 || ultimoJuez == kJuecesLucha - 1);
        v.marcos[i] = enUso && !falloDirecto;
        v.imagenes[i] = enUso && falloDirecto;
    }
    return v;
}

void DisponerPantallaLucha(const QSize& cliente, QHash<QString, QRect>& l, qint16 ultimoJuez,
                           const QString& izquierda, const std::function<void(QList<int>&)>& mezclar)
{
    const int W = cliente.width();
    const int H = cliente.height();
    // The separations shrink with a window smaller than its design (the
    // operator's screen alone gives it a small one), never grow.
    const double fx = std::clamp(double(W) / kAnchoPantallaDiseno, 0.0, 1.0);
    const double fy = std::clamp(double(H) / kAltoPantallaDiseno, 0.0, 1.0);
    const auto mx = [fx](int twips) { return int(std::lround(twips * fx)); };
    const int margen = mx(kMargenPantalla);
    const auto juez = [](int i) { return QStringLiteral("MarcoJuez%1").arg(i); };
    const auto imagen = [](int i) { return QStringLiteral("Bj%1").arg(i); };
    const int ultimo = std::clamp<int>(ultimoJuez, 0, kJuecesLucha - 1);
    // With an empty client the judge row is left as it is, but the band and side elements are
    // still placed.
    if (W > 0 && H > 0) {
        QRect primero = l.value(juez(0));
        // The row is (width + margin) per judge, centred; for example W 12000, width 2000, margin
        // 60 and three judges gives (12000 − 6180) / 2 = 2910. qint64 keeps the product from
        // overflowing.
        primero.moveLeft(int((qint64(W) - qint64(primero.width() + margen) * (ultimo + 1)) / 2));
        primero.moveTop(H - primero.height() - int(std::lround(kSobreElFondo * fy)));
        l[juez(0)] = primero;
        for (int i = 1; i <= ultimo; ++i) {
            QRect marco = l.value(juez(i));
            const QRect anterior = l.value(juez(i - 1));
            // Each frame stands one margin to the right of the one before it, on the same top.
            marco.moveTopLeft(QPoint(anterior.left() + anterior.width() + margen, anterior.top()));
            l[juez(i)] = marco;
        }
        QList<int> lefts;
        for (int i = 0; i <= ultimo; ++i)
            lefts.append(l.value(juez(i)).left());
        // mezclar reorders the lefts so the judges swap places; each picture follows its frame.
        if (mezclar)
            mezclar(lefts);
        // The size check covers a mezclar that returns fewer lefts.
        for (int i = 0; i <= ultimo && i < lefts.size(); ++i) {
            l[juez(i)].moveLeft(lefts.at(i));
            l[imagen(i)].moveLeft(lefts.at(i));
        }
    }
    const QRect fallo = l.value(QStringLiteral("ffallo"));
    // The time band runs from the banner's bottom to the window's bottom; it is zero when the
    // banner reaches that bottom.
    const int altoBanda = std::max(0, H - (fallo.top() + fallo.height()));
    l[QStringLiteral("Tiempo")] = QRect(0, H - altoBanda, W, altoBanda);
    l[QStringLiteral("Ronda")].moveLeft(W - l.value(QStringLiteral("Ronda")).width() - mx(240));
    l[QStringLiteral("Area")].moveLeft(mx(240));
    const QRect nombreAzul = l.value(QStringLiteral("CompetidorAzul"));
    QRect imagenAzul = l.value(QStringLiteral("ImagenAzul"));
    imagenAzul.moveTopLeft(QPoint(mx(120), nombreAzul.top() + nombreAzul.height()));
    l[QStringLiteral("ImagenAzul")] = imagenAzul;
    // The red picture mirrors the blue one: the blue width plus one margin in from the right edge,
    // on the blue one's top.
    l[QStringLiteral("ImagenRojo")].moveTopLeft(QPoint(W - imagenAzul.width() - margen, imagenAzul.top()));
    // Only the lefts of each blue/red pair are exchanged; tops and sizes stay.
    if (izquierda == QLatin1String("rojo")) {
        const std::pair<const char*, const char*> pares[] = {{"CompetidorAzul", "CompetidorRojo"},
                                                             {"ScoreAk", "ScoreRk"},
                                                             {"SumPtoAzu", "SumPtoRoj"},
                                                             {"SumAdvAzu", "SumAdvRoj"},
                                                             {"ImagenAzul", "ImagenRojo"}};
        for (const auto& [azul, rojo] : pares) {
            const int izquierdaAzul = l.value(QLatin1String(azul)).left();
            l[QLatin1String(azul)].moveLeft(l.value(QLatin1String(rojo)).left());
            l[QLatin1String(rojo)].moveLeft(izquierdaAzul);
        }
    }
}

} // namespace zeplar
